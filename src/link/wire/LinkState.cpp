#include "link/wire/LinkState.h"

namespace corvex {

platform::PortFactory portsAt(const platform::PortFactory& ports) {
    return [&ports](int comNo) {
        return ports ? ports(comNo)
                     : platform::PortOpening{nullptr, platform::PortError::NoSuchDevice};
    };
}

LinkState::LinkState(platform::PortFactory ports) : MSCom(std::move(ports)) {
    MSCom.setSettings("57600,n,8,1");
}

} // namespace corvex
