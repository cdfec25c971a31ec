#include "families/pic18/older/ProgramMemory.h"

#include "core/model/HexDigits.h"
#include "core/model/PcBuffers.h"
#include "core/ops/BufferViews.h"
#include "core/ops/PIC18_MODULE_Progress.h"
#include "core/ops/SelectedDevice.h"
#include "core/ops/StatusLine.h"
#include "families/pic18/ProgramReadDone.h"
#include "families/pic18/Replies.h"
#include "families/pic18/SecondsShown.h"
#include "families/pic18/older/Exchanges.h"
#include "link/ops/DeviceExchange.h"
#include "link/ops/VerifyDifferences.h"
#include "link/ops/WriteDetails.h"

#include <algorithm>
#include <vector>

namespace corvex::families::pic18::older {

namespace {

constexpr std::size_t kBlockBytes = 0x2000;
constexpr std::size_t kGroupBytes = 8;

std::size_t deviceWords(App& app) {
    return programWords(bufferDevice(app));
}

// What a read of program memory brought: the bytes in chip order (the low byte of each word
// first) as far as they came, and whether all came.
struct ProgramBytes {
    std::vector<std::uint8_t> bytes;
    bool whole = false;
};

// The first 2 x words bytes of program memory in the sheet's frame.
ProgramBytes readProgram(App& app, const Profile& profile, std::size_t words) {
    const auto count = static_cast<std::uint32_t>(2 * words);
    if (profile.frame->chunked) {
        link::Outcome reply =
            programReply(app, profile.engine, count, count, static_cast<double>(count));
        return {std::move(reply.bytes), reply.ok()};
    }
    ProgramBytes read;
    read.bytes.reserve(count);
    const std::size_t blocks = programBlocks(words);
    const double progressMax = static_cast<double>(blocks * kBlockBytes);
    for (std::size_t k = 0; k < blocks; ++k) {
        const std::size_t first = k * kBlockBytes;
        const std::size_t bytes = std::min<std::size_t>(kBlockBytes, count - first);
        const link::Outcome reply = link::runDeviceExchange(
            app, k == 0 ? profile.rows.blockRead : profile.rows.nextBlockRead,
            {.args = {static_cast<std::uint32_t>(first + 1), static_cast<std::uint32_t>(bytes)},
             .progress = [&app, first, progressMax](std::size_t n) {
                 PIC18_MODULE::msgProgressBar(app, "ON", 0, progressMax,
                                              static_cast<double>(first + n));
             }});
        if (!reply.ok()) {
            PIC18_MODULE::msgProgressBar_Off(app);
            return read;
        }
        read.bytes.insert(read.bytes.end(), reply.bytes.begin(),
                          reply.bytes.begin() + static_cast<std::ptrdiff_t>(bytes));
    }
    PIC18_MODULE::msgProgressBar_Off(app);
    read.whole = true;
    return read;
}

// The word at byte address 2w of a chip-order image, high byte first.
std::uint32_t chipWord(const std::vector<std::uint8_t>& chip, std::size_t w) {
    return static_cast<std::uint32_t>(chip[2 * w + 1] << 8 | chip[2 * w]);
}

// The groups of Write_PGM in the order they go out: for each offset in a block, the eight
// bytes at that offset of every block in turn, in chip order; bytes past the device erased.
std::vector<std::uint8_t> writeGroups(App& app, std::size_t words, std::size_t blocks) {
    std::vector<std::uint8_t> groups;
    groups.reserve(blocks * kBlockBytes);
    const auto& buffer = app.buffers.PGM_Buffer;
    for (std::size_t offset = 0; offset < kBlockBytes; offset += kGroupBytes)
        for (std::size_t block = 0; block < blocks; ++block)
            for (std::size_t i = 0; i < kGroupBytes; ++i) {
                const std::size_t a = block * kBlockBytes + offset + i;
                groups.push_back(a < 2 * words ? buffer[pic18ImageIndex(a)] : 0xFF);
            }
    return groups;
}

} // namespace

std::size_t programBlocks(std::size_t words) {
    constexpr std::size_t kBlockWords = kBlockBytes / 2;
    return (words + kBlockWords - 1) / kBlockWords;
}

std::string Read_PGM(App& app, const Profile& profile) {
    Module1::msgCmt(app, "リード..........ＦＬＡＳＨプログラムメモリーのリード中..........");
    app.host().DoEvents();
    const std::size_t words = deviceWords(app);
    const ProgramBytes read = readProgram(app, profile, words);
    storePic18Program(app.buffers.PGM_Buffer, 0, read.bytes);
    Module1::PGM_Display(app);
    if (!read.whole) {
        Module1::msgCmt(app, profile.frame->readFailed);
        return "NG";
    }
    programReadDone(app, words);
    return "OK";
}

std::string Verify_PGM(App& app, const Profile& profile) {
    const ProgramFrame& frame = *profile.frame;
    if (!frame.verifyStarts.empty())
        announceStep(app, frame.verifyStarts);
    const std::size_t words = deviceWords(app);
    const ProgramBytes read = readProgram(app, profile, words);
    if (!read.whole) {
        Module1::msgCmt(app, frame.verifyFailed);
        return "NG";
    }
    const auto& buffer = app.buffers.PGM_Buffer;
    link::ProgramDifferences differences(app, link::NoteBreaks::TwoAfter);
    // Every word is compared, the last included; the note follows the 101st line also when
    // that line is the last word's.
    for (std::size_t w = 0; w < words; ++w) {
        const auto expected = static_cast<std::uint32_t>(buffer[2 * w] << 8 | buffer[2 * w + 1]);
        const std::uint32_t chip = chipWord(read.bytes, w);
        if (expected != chip)
            differences.add(static_cast<std::uint32_t>(w), expected, chip);
        if (differences.full())
            break;
    }
    if (differences.any()) {
        if (!frame.verifyDiffers.empty())
            Module1::msgCmt(app, frame.verifyDiffers);
        return "NG";
    }
    if (!frame.verifyDone.empty()) {
        Module1::msgCmt(app, frame.verifyDone);
        Module1::PGM_Display(app);
    }
    return "OK";
}

std::string Blank_PGM(App& app, const Profile& profile) {
    Module1::msgCmt(app, profile.programBlankText);
    const auto words = static_cast<std::uint32_t>(deviceWords(app));
    link::Call call{.args = {words}};
    if (profile.blankCountsSeconds)
        call.progress = SecondsShown(app, profile.programBlankText);
    const link::Outcome reply =
        link::runDeviceExchange(app, profile.engine.exchanges.programBlank, call);
    if (!reply.ok()) {
        Module1::msgCmt(
            app, "プログラムメモリブランクチェック失敗。　　終了コードを受信できませんでした。");
        return "ER";
    }
    return reply.bytes[0] == 0xFF && reply.bytes[1] == 0xFF ? "OK" : "NG";
}

std::string Write_PGM(App& app, const Profile& profile) {
    Module1::msgCmt(
        app, "プログラミング..........ＦＬＡＳＨプログラムメモリーのプログラミング中..........");
    app.host().DoEvents();
    const std::size_t words = deviceWords(app);
    const std::size_t blocks = programBlocks(words);
    const std::vector<std::uint8_t> groups = writeGroups(app, words, blocks);
    const link::Outcome outcome = link::runDeviceExchange(
        app, profile.rows.groupWrite,
        {.args = {static_cast<std::uint32_t>(blocks + 1),
                  static_cast<std::uint32_t>(groups.size() / kGroupBytes)},
         .units = groups,
         .progress = [&app, blocks](std::size_t group) {
             if (group % blocks != 0)
                 return;
             PIC18_MODULE::msgProgressBar(app, "ON", 0, kBlockBytes - 1,
                                          static_cast<double>(group / blocks * kGroupBytes));
             app.host().DoEvents();
         }});
    PIC18_MODULE::msgProgressBar_Off(app);
    constexpr std::string_view kFailed = "プログラムメモリのプログラミングに失敗しました。";
    switch (outcome.why) {
    case link::Why::Done:
        Module1::msgCmt(app, "プログラムメモリのプログラミングに成功しました。");
        return "OK";
    case link::Why::Aborted:
        Module1::msgCmt(app, std::string(kFailed) + "  中断コードが返信されました。");
        return "NG";
    case link::Why::Unexpected:
        Module1::msgCmt(app, std::string(kFailed) + std::string(link::kUnexpectedReply),
                        link::unexpectedReplyDetail(outcome));
        return "NG";
    case link::Why::TimedOut:
        if (outcome.awaited == 0) {
            Module1::msgCmt(app,
                            std::string(kFailed) + " コマンド送信後、タイムアウトが発生しました。");
            return "NG";
        }
        // The reply to a group did not come: the group's offset inside its block.
        Module1::msgCmt(app, std::string(kFailed) + " ",
                        "0x" +
                            hex4Digits(static_cast<std::uint32_t>((outcome.awaited - 1) / blocks *
                                                                  kGroupBytes)) +
                            "アドレスでタイムアウトが発生しました。");
        return "NG";
    default:
        Module1::msgCmt(app, std::string(kFailed) + "  終了コードを受信できませんでした。");
        return "NG";
    }
}

} // namespace corvex::families::pic18::older
