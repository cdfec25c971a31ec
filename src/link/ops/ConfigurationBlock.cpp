#include "app/App.h"
#include "core/model/HexDigits.h"
#include "core/model/Parity.h"
#include "core/ops/StatusLine.h"
#include "link/ops/CalibrationKeeping.h"
#include "link/ops/ConfigurationRows.h"
#include "link/ops/DeviceExchange.h"
#include "link/ops/ReadTexts.h"

#include <algorithm>

namespace corvex::Mod_MCU {

namespace {

using pgmtype::Key;

constexpr std::size_t kBlockWords = 8;

// "w" "e" "c", from word 0, 8 words: each word goes out in one write on the board's request;
// four bytes in place of a request are the board giving up.
constexpr link::Exchange kConfigurationBlockWrite{
    .letters = "wec",
    .fields = {link::Field::fixed(0x00), link::Field::fixed(kBlockWords)},
    .reply = link::ReplyForm::Stream,
    .length = link::Count::fixed(kBlockWords),
    .unitSize = 2,
    .requests = link::RequestRule::FourBytesStop,
};

// The configuration preparation reads without dropping what is waiting.
constexpr link::Opening kKeepInput{.discardBefore = false};

// The failure line of the block write: the index of the last word sent (with the leading blank
// of a non-negative number) and that word; "????" where the chip's word was not read back, or
// where no word went out at all.
std::string blockWriteFailure(std::span<const std::uint8_t> units, std::size_t sent) {
    if (sent == 0)
        return "\r\n( Address =  0  Read = ????  Write = ???? )";
    const std::size_t last = sent - 1;
    std::string word;
    appendHexByte(word, units[2 * last]);
    appendHexByte(word, units[2 * last + 1]);
    return "\r\n( Address =  " + std::to_string(last) + "  Read = ????  Write = " + word + " )";
}

// How many words went out before the stream stopped: awaited is the unit whose request did not
// come (or that the board gave up at), or the unit count once all went out.
std::size_t wordsSent(const link::Outcome& outcome) {
    return std::min(outcome.awaited, kBlockWords);
}

} // namespace

std::string CFG_Word_Read(App& app) {
    const link::Outcome block = link::runDeviceExchange(app, link::configurationBlockRead("rsc"));
    if (!block.ok()) {
        Module1::msgCmt(
            app, link::dataMissing(block) ? link::kConfigReadShort : link::kConfigReadNoEndMark,
            "");
        return "NG";
    }
    app.run.kept.CFG_Work = block.bytes;
    app.run.kept.BG_Bits = static_cast<std::uint8_t>((block.bytes[14] & 0x30) >> 4);
    return "OK";
}

std::string CFG_Word_Write(App& app) {
    std::array<std::uint8_t, 2 * kBlockWords> units{};
    const auto& work = app.run.kept.CFG_Work;
    std::copy_n(work.begin(), std::min(work.size(), units.size()), units.begin());
    const link::Outcome written =
        work.size() < units.size()
            ? link::Outcome{"NG", {}, 0, link::Why::BadCall}
            : link::runDeviceExchange(app, kConfigurationBlockWrite, {.units = units});
    if (written.ok()) {
        Module1::msgCmt(app, "コンフィギュレーションワードのプログラミングに成功しました。", "");
        return "OK";
    }
    Module1::msgCmt(app, "コンフィギュレーションワードのプログラミングに失敗しました。　　",
                    blockWriteFailure(units, wordsSent(written)));
    return "NG";
}

std::string CFG_Modify(App& app) {
    const Key key = pgmtype::keyOf(app.device.values.PGM_TYPE);
    const link::Outcome block = link::runDeviceExchange(
        app, link::configurationBlockRead(link::configurationLetters(key), kKeepInput));
    if (!block.ok()) {
        Module1::msgCmt(
            app, "コンフィギュレーションワード修正失敗。　　終了コードを受信できませんでした。",
            "");
        return "NG";
    }
    auto& image = app.buffers.CFG_Image;
    auto& out = app.run.stream.CFG_Block;
    std::copy_n(image.begin(), 8, out.begin());
    std::copy_n(block.bytes.begin() + 8, 6, out.begin() + 8);
    std::copy_n(image.begin() + 14, 14, out.begin() + 14);
    if (key == Key::EPROM2) {
        for (std::size_t id = 0; id < 8; id += 2)
            image[id] = Parity_Set(image[id], image[id + 1]);
        image[14] |= 0xC0;
    }
    return "OK";
}

} // namespace corvex::Mod_MCU
