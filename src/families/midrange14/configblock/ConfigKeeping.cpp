// The configuration-block design's configuration write around the chip's own words: the block is
// the image's ID words (bits 11-4 set) and configuration word with the chip's words 4 to 6 between
// them, read just before; eight words go out, never the calibration word 8 after them.
#include "families/midrange14/configblock/ConfigBlock.h"

#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "families/midrange14/ConfigSpaceReply.h"
#include "families/midrange14/Exchanges.h"
#include "families/midrange14/configblock/Replies.h"

#include <algorithm>

namespace corvex::families::midrange14::configblock {

namespace {

constexpr ReplyTexts kFixedTexts{
    "コンフィギュレーションワードの固定データ抽出..........読み出しデータが不足しています。",
    "コンフィギュレーションワードの固定データ抽出..........終了コードを受信できませんでした。"};

// The block's words 0 to 8 from the image and the chip's reply.
void buildBlock(App& app, std::span<const std::uint8_t> reply) {
    const auto& image = app.buffers.CFG_Image;
    auto& block = app.run.stream.CFG_Block;
    for (std::size_t k = 0; k < kIdWords; ++k) {
        block[2 * k] = image[2 * k] | 0x0F;
        block[2 * k + 1] = image[2 * k + 1] | 0xF0;
    }
    // Words 4 and 5 and the device ID word as the chip holds them.
    std::copy(reply.begin() + 2 * kIdWords, reply.begin() + 2 * kConfigWord,
              block.begin() + 2 * kIdWords);
    // The configuration word and the calibration word of the image.
    std::copy_n(image.begin() + 2 * kConfigWord, 4, block.begin() + 2 * kConfigWord);
}

} // namespace

std::string Read_CFG_Fixed(App& app, const Profile& sheet) {
    announceStep(app, "コンフィギュレーションワードの固定データ抽出..........");
    const link::Outcome reply = readConfigSpace(app, sheet);
    if (!cameWhole(app, reply, kFixedTexts))
        return "ER";
    showSilicon(app, sheet, reply.bytes);
    buildBlock(app, reply.bytes);
    return "OK";
}

std::string Write_CFG(App& app, const Profile& sheet) {
    Module1::msgCmt(
        app, "プログラミング..........コンフィギュレーションワードのプログラミング中..........",
        "");
    const std::size_t words = sheet.layout.wordsWritten.keep;
    const auto units = std::span<const std::uint8_t>(app.run.stream.CFG_Block).first(2 * words);
    const link::Outcome outcome =
        runExchange(app, sheet, configSpaceWrite(sheet),
                    {.args = {static_cast<std::uint32_t>(words)}, .units = units});
    if (outcome.ok()) {
        Module1::msgCmt(
            app,
            "プログラミング..........コンフィグレーションワードのプログラミングに成功しました。",
            "");
        return "OK";
    }
    Module1::msgCmt(
        app, "プログラミング..........コンフィグレーションワードのプログラミングに失敗しました。",
        "");
    return "NG";
}

} // namespace corvex::families::midrange14::configblock
