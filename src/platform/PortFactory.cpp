#include "platform/PortFactory.h"

#include "platform/TtyTransport.h"

namespace corvex::platform {

PortFactory ttyPortFactory(ComPortMap map) {
    return [map = std::move(map)](int comNo) {
        const auto mapping = map.resolve(comNo);
        if (mapping.path.empty())
            return PortOpening{nullptr, PortError::NoSuchDevice};
        return TtyTransport::open(mapping.path);
    };
}

} // namespace corvex::platform
