#include "core/model/EnhancedMidrange.h"

#include "device/model/DeviceTable.h"

namespace corvex {

bool isEnhancedMidrange(std::string_view name) {
    return deviceHas(name, DeviceTrait::EnhancedMidrange);
}

} // namespace corvex
