#pragma once
// The exchange frame of the 14-bit flash engine: the opening the module's sheet gives (input
// dropped, the mode letter, input dropped again), then the letters and parameter bytes one
// output each with 1 ms after it. The rows here are the frame's shared exchanges, made with
// the sheet's letters; the engine's procedures run them and read the bytes.

#include "families/midrange14/Profile.h"
#include "link/wire/Exchange.h"
#include "link/wire/ExchangeRun.h"

#include <chrono>
#include <cstddef>
#include <string_view>

namespace corvex {
class App;
}

namespace corvex::families::midrange14 {

// The wait for data and for the board's requests.
inline constexpr link::Bound kDataBound = link::Bound::total(std::chrono::seconds(10));

// Runs a row on the main window's port with the mode letter mode asks for.
link::Outcome runExchange(App& app, ModeLetter mode, const link::Exchange& row,
                          link::Call call = {});
// The same with the mode letter the sheet's opening asks for.
link::Outcome runExchange(App& app, const Profile& sheet, const link::Exchange& row,
                          link::Call call = {});

// The first `words` words of configuration space: 2 x words data bytes and the end mark,
// released by the program's "@" as ack says.
constexpr link::Exchange configSpaceRead(const Profile& sheet, std::size_t words,
                                         link::AckPolicy ack) {
    return {
        .opening = sheet.opening.frame,
        .letters = sheet.letters.configRead,
        .fields = {link::Field::fixed(0x00), link::Field::fixed(static_cast<std::uint32_t>(words))},
        .reply = link::ReplyForm::Bytes,
        .length = link::Count::fixed(2 * words + 1),
        .ack = ack,
        .bound = kDataBound,
        .endMark = true,
    };
}

// The sheet's erase letters, the code (argument 0) right after the letter's pause; 3 s for the
// board's "@".
constexpr link::Exchange eraseRow(const Profile& sheet) {
    return {
        .opening = sheet.opening.frame,
        .letters = sheet.letters.erase,
        .fields = {link::Field::arg(0).pause(0)},
        .reply = link::ReplyForm::Bytes,
        .length = link::Count::fixed(1),
        .bound = link::Bound::total(std::chrono::seconds(3)),
        .endMark = true,
    };
}

// A paced bulk read of the area the letters name: the count given as argument 0 (two bytes),
// two bytes a word or location and the end mark. The whole reply with the program's "@" at
// each new 16 bytes, bound as given; or 16-byte chunks, each answered as it is taken, the
// bound holding for each chunk.
constexpr link::Exchange areaRead(std::string_view letters, link::Opening opening, ReadFrame frame,
                                  link::Bound bound) {
    const bool chunks = frame == ReadFrame::Chunks;
    return {
        .opening = opening,
        .letters = letters,
        .fields = {link::Field::arg(0, 2)},
        .reply = link::ReplyForm::Bytes,
        .length = chunks ? link::Count::of(0, 2) : link::Count::of(0, 2, 1),
        .ack = chunks ? link::AckPolicy::chunksKeepingRest(16) : link::AckPolicy::newMultiple(16),
        .bound = bound,
        .endMark = true,
    };
}

// The data EEPROM, the location count as argument 0, with the sheet's EEPROM opening; 10 s
// for the whole reply.
constexpr link::Exchange eepromRead(const Profile& sheet) {
    return areaRead(sheet.letters.eepromRead, sheet.opening.eeprom, ReadFrame::WholeReply,
                    kDataBound);
}

// Configuration words from 0x2000 on, the count given as argument 0, each on the board's
// request (four bytes in place of a request stop the stream) or, paced, each 30 ms after the
// one before; "@" closes it.
constexpr link::Exchange configSpaceWrite(const Profile& sheet) {
    const bool paced = sheet.layout.writePacing == ConfigWritePacing::Every30Ms;
    return {
        .opening = sheet.opening.frame,
        .letters = sheet.letters.configWrite,
        .fields = {link::Field::fixed(0x00), link::Field::arg(0)},
        .reply = link::ReplyForm::Stream,
        .length = link::Count::of(0),
        .bound = kDataBound,
        .unitSize = 2,
        .requests = paced ? link::RequestRule::Timed : link::RequestRule::FourBytesStop,
        .unitLeadPauseMs = static_cast<std::uint8_t>(paced ? 30 : 0),
        .endBound = kDataBound,
    };
}

} // namespace corvex::families::midrange14
