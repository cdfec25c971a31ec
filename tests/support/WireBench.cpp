#include "support/WireBench.h"

namespace corvex::test {

WireBench::WireBench(sim::BoardConfig config)
    : SimBoardLine(std::move(config)), link_(ports(clock_, kComNo)) {
    link_.MSCom.setCommPort(kComNo);
}

} // namespace corvex::test
