#include "fwupdate/ops/UpdateExchanges.h"

#include "link/wire/WireSend.h"

#include <chrono>

namespace corvex::fwupdate {

namespace {

using namespace std::chrono_literals;

constexpr std::size_t kVersionLength = 17;
constexpr int kVersionPause = 10;
constexpr int kAcknowledgePause = 10;
constexpr link::Bound kVersionBound = link::Bound::total(1s);
constexpr link::Bound kEntryBound = link::Bound::total(5s);
constexpr link::Bound kAcknowledgeBound = link::Bound::total(2s);

Answer awaitAnswer(const link::Wire& wire, std::size_t count, link::Bound bound) {
    const link::Reply reply = link::receive(wire, count, bound);
    Answer answer{reply.end, {}};
    if (reply.complete())
        answer.bytes = wire.state.Rx_Buffer;
    return answer;
}

} // namespace

Answer askVersion(const link::Wire& wire) {
    link::discardInput(wire);
    const std::uint8_t hello[] = {'?'};
    wire.port.Output(hello);
    wire.clock.sleep(kVersionPause);
    return awaitAnswer(wire, kVersionLength, kVersionBound);
}

void sendEntry(const link::Wire& wire, int pause) {
    link::discardInput(wire);
    wire.port.Output(std::string_view("U"));
    wire.clock.sleep(pause);
}

Answer awaitEntry(const link::Wire& wire) {
    return awaitAnswer(wire, 1, kEntryBound);
}

void sendPacket(const link::Wire& wire, const Packet& packet, int pause) {
    link::discardInput(wire);
    wire.port.Output(packet);
    wire.clock.sleep(pause);
}

Answer awaitAcknowledge(const link::Wire& wire) {
    wire.clock.sleep(kAcknowledgePause);
    return awaitAnswer(wire, 1, kAcknowledgeBound);
}

void sendEndPacket(const link::Wire& wire, int pause) {
    link::discardInput(wire);
    wire.port.Output(kEndPacket);
    wire.clock.sleep(pause);
}

} // namespace corvex::fwupdate
