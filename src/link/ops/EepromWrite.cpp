#include "core/model/HexDigits.h"
#include "core/ops/ProgressDisplay.h"
#include "core/ops/StatusLine.h"
#include "link/ops/BoardLetters.h"
#include "link/ops/DeviceExchange.h"
#include "link/ops/SmallAreaWriteExchanges.h"
#include "link/ops/SmallAreaWrites.h"
#include "link/ops/WriteDetails.h"

#include <vector>

namespace corvex::Mod_MCU {

namespace {

constexpr std::string_view kNoEeprom =
    "このデバイスは、ＥＥＰＲＯＭデータメモリを内蔵していません。";
constexpr std::string_view kFailedPlain =
    "ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。";
constexpr std::string_view kFailed = "ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。　　";
constexpr std::string_view kNoEndMark =
    "ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。  終了コードを受信できませんでした。";
constexpr std::string_view kDone = "ＥＥＰＲＯＭデータメモリのプログラミングに成功しました。";

// The PIC18 report names the location whose request carried it and the byte sent last.
std::string report18(const link::Outcome& outcome, std::span<const std::uint8_t> units) {
    std::string address;
    const auto k = static_cast<std::uint32_t>(outcome.awaited);
    for (const int shift : {8, 0})
        appendHexByte(address, static_cast<std::uint8_t>(k >> shift));
    return "( Address = " + address + "  Write = " + link::unitDigits(units, 1, k) + " )";
}

std::string finish(App& app, const link::Outcome& outcome, bool pic18,
                   std::span<const std::uint8_t> units) {
    Module1::msgProgressBar(app, "OFF", 0, 0, 0);
    if (outcome.ok()) {
        Module1::msgCmt(app, kDone, "");
        return "OK";
    }
    if (outcome.why == link::Why::Failed)
        Module1::msgCmt(app, kFailed,
                        pic18 ? report18(outcome, units) : link::eepromWordReport(outcome, units));
    else if (outcome.why == link::Why::Unexpected)
        Module1::msgCmt(app, std::string(kFailedPlain) + std::string(link::kUnexpectedReply),
                        link::unexpectedReplyDetail(outcome));
    else
        Module1::msgCmt(app, kNoEndMark, "");
    return "NG";
}

} // namespace

link::StepResult Write_EE(App& app) {
    const auto& v = app.device.values;
    const pgmtype::Key key = pgmtype::keyOf(v.PGM_TYPE);
    if (key == pgmtype::Key::k10F2 || v.EEPROM_BYTE <= 0) {
        Module1::msgCmt(app, kNoEeprom, "");
        return "--";
    }
    const std::string_view letters = link::lettersOf(key).writeEeprom;
    if (letters.empty()) {
        link::openDeviceExchange(app, "", {.discardBefore = false});
        return std::nullopt;
    }
    const bool pic18 = key == pgmtype::Key::k18F_00;
    const auto& buffer = app.buffers.EE_Buffer;
    const auto locations = static_cast<std::size_t>(v.EEPROM_BYTE);
    const std::size_t unitSize = pic18 ? 1 : 2;
    // A description larger than the buffer cannot be served: nothing is sent.
    if (locations * unitSize > buffer.size()) {
        Module1::msgCmt(app, kFailed, "( EEPROM_BYTE )");
        return "NG";
    }
    const std::span<const std::uint8_t> units(buffer.data(), locations * unitSize);
    link::Exchange row = pic18 ? link::kEepromWrite18 : link::kEepromWrite14;
    row.letters = letters;
    const double maximum = pic18 ? static_cast<double>(locations) : 2.0 * locations + 1;
    const link::Call call{.args = pic18 ? link::Args{static_cast<std::uint32_t>(locations)}
                                        : link::Args{static_cast<std::uint32_t>(v.EE_Size_Hi),
                                                     static_cast<std::uint32_t>(v.EE_Size_Lo),
                                                     static_cast<std::uint32_t>(locations)},
                          .units = units,
                          .progress = [&app, maximum, unitSize](std::size_t k) {
                              Module1::msgProgressBar(app, "ON", 0, maximum,
                                                      static_cast<double>(k * unitSize));
                          }};
    return finish(app, link::runDeviceExchange(app, row, call), pic18, units);
}

} // namespace corvex::Mod_MCU
