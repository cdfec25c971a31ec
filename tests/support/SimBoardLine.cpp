#include "support/SimBoardLine.h"

#include "sim/Transcript.h"

namespace corvex::test {

sim::BoardConfig withIdentity(std::string identity) {
    sim::BoardConfig config;
    config.identity = std::move(identity);
    return config;
}

std::string SimBoardLine::transcript() const {
    return sim::render(board_.transcript());
}

std::string SimBoardLine::sent() const {
    const sim::Bytes bytes = board_.transcript().bytes(sim::Direction::ToBoard);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace corvex::test
