#include "families/midrange14/ConfigSpace.h"

namespace corvex::families::midrange14 {

std::string Device_ID_Check(App& app, const Profile& profile) {
    return deviceIdCheck(app, profile.deviceIds);
}

} // namespace corvex::families::midrange14
