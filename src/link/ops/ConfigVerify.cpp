/*
 * Reads the ID and configuration words back from the board, compares them with what the program
 * holds and reports code protection alongside. Verify_CFG and Verify_CFG_Word choose a path by the
 * device's board group: the 12-bit word alone, the 14-bit configuration space through
 * readConfiguration and differences, or two PIC18 reads compared byte by byte and within word
 * masks. Each path returns a protection mark ("--", "CP" or empty) and a result, and writes the
 * status line when it fails. The None group returns an empty check after opening the device
 * exchange, and so does PIC18 under Verify_CFG_Word.
 */
#include "link/ops/ConfigVerify.h"

#include "core/model/HexDigits.h"
#include "core/ops/ProgressDisplay.h"
#include "core/ops/StatusLine.h"
#include "link/ops/BoardLetters.h"
#include "link/ops/ConfigVerifyExchanges.h"
#include "link/ops/DeviceExchange.h"

#include <optional>
#include <span>
#include <vector>

namespace corvex::Mod_MCU {

namespace {

using pgmtype::BoardGroup;

constexpr std::string_view kProtected = "このデバイスはコードプロテクトされています。";
constexpr std::string_view kNoEndMark =
    "コンフィギュレーションワードのベリファイに失敗しました。  終了コードを受信できませんでした。";
constexpr std::string_view kShort =
    "コンフィギュレーションワードベリファイ失敗。　　読み出しデータ不足。";
constexpr std::string_view kDiffers = "コンフィギュレーションワードのベリファイエラー";
constexpr std::string_view kDataLine =
    "\r\nデバイスにプログラミングされているデータ。ＣＯＮＦＩＧ：";
constexpr std::string_view kIdNoEndMark =
    "ＩＤワードのベリファイに失敗しました。  終了コードを受信できませんでした。";
constexpr std::string_view kIdDiffers = "ＩＤワードのベリファイエラー";

std::string hex2(std::uint8_t b) {
    std::string text;
    appendHexByte(text, b);
    return text;
}

// What is compared of a configuration-space reply: the ID words' bytes (whole or only the
// low four bits of their low bytes), the configuration word (the calibrated parts' bits
// 12-15 left out) and the second configuration word.
struct Comparison {
    // True compares all eight ID bytes whole; false compares only the low four bits of the odd
    // bytes 1, 3, 5 and 7.
    bool wholeIds = false;
    // False masks byte 14 with 0x0F, so its high four bits never count.
    bool calibrationBits = true;
    bool secondWord = false;
};

// Counts differing bytes, not words. With the default Comparison six bytes are tested: 1, 3, 5 and
// 7 under 0x0F, then 14 and 15 whole. Bytes 8 to 13 are never compared. For example, reply[14] =
// 0x3F against 0x0F differs with calibrationBits set, but matches once it is cleared.
int differences(std::span<const std::uint8_t> reply, std::span<const std::uint8_t> expected,
                Comparison what) {
    int count = 0;
    const auto differ = [&](std::size_t k, std::uint8_t mask) {
        count += (reply[k] & mask) != (expected[k] & mask) ? 1 : 0;
    };
    for (std::size_t k = 0; k < 8; ++k)
        if (what.wholeIds)
            differ(k, 0xFF);
        else if (k % 2 == 1)
            differ(k, 0x0F);
    differ(14, what.calibrationBits ? 0xFF : 0x0F);
    differ(15, 0xFF);
    if (what.secondWord) {
        differ(16, 0xFF);
        differ(17, 0xFF);
    }
    return count;
}

// The word read and the protection test, which runs before the end mark is looked at.
std::string protectionTest(App& app, std::uint32_t word) {
    // All bits of CP must be set in the word. With CP = 0x3000, the word 0x3FF4 gives "--" and
    // 0x0FF4 gives "CP"; a CP of zero always gives "--".
    const auto cp = static_cast<std::uint32_t>(app.device.values.CP);
    if ((word & cp) == cp)
        return "--";
    Module1::msgCmt(app, kProtected, "");
    return "CP";
}

// A configuration read under the common rules: the protection it found ("" when the reply
// never came whole) and the reply when it is complete and closed by "@".
struct ConfigurationRead {
    std::string protection;
    std::optional<std::vector<std::uint8_t>> bytes;
};

// Runs row and applies the common rules: a reply that never came whole ends with the time-out
// line; the protection test on the word at byte wordAt; the end mark. Without the reply's bytes
// the verification's result is "NG".
ConfigurationRead readConfiguration(App& app, const link::Exchange& row, std::size_t wordAt) {
    const link::Outcome reply = link::runDeviceExchange(app, row);
    // Done and NoEndMark are the only outcomes in which the data came whole. Any other outcome
    // returns an empty protection and no bytes.
    if (reply.why != link::Why::Done && reply.why != link::Why::NoEndMark) {
        Module1::msgCmt(app, kShort, "");
        return {};
    }
    // The word is taken high byte first. The test runs before the end mark is checked, so the
    // protection line can come before the no-end-mark line.
    std::string protection = protectionTest(app, link::byteAt(reply.bytes, wordAt) << 8 |
                                                     link::byteAt(reply.bytes, wordAt + 1));
    // Without "@" the protection found is kept but the bytes are dropped, so the caller reports
    // "NG".
    if (!reply.ok()) {
        Module1::msgCmt(app, kNoEndMark, "");
        return {std::move(protection), std::nullopt};
    }
    return {std::move(protection), reply.bytes};
}

// 12-bit: the configuration word alone, compared with CFG_Image bytes 14-15; the word read is
// kept and shown with a difference.
link::ConfigCheck verifyWord12(App& app, std::string_view letters) {
    // The shared row is copied so that this key's letters can be set on it.
    link::Exchange row = link::kConfigWord12;
    row.letters = letters;
    const ConfigurationRead read = readConfiguration(app, row, 0);
    if (!read.bytes)
        return {read.protection, "NG"};
    const auto& reply = *read.bytes;
    // Four hexadecimal digits, reply[0] first. They are stored before the comparison, so they are
    // kept on a match and on a difference.
    const std::string text = hex2(reply[0]) + hex2(reply[1]);
    app.run.report.Verify_CFG_Text = text;
    const auto& image = app.buffers.CFG_Image;
    if (reply[0] == image[14] && reply[1] == image[15])
        return {read.protection, "OK"};
    Module1::msgCmt(app, std::string(kDiffers) + std::string(kDataLine) + "0x" + text, "");
    return {read.protection, "NG"};
}

link::ConfigCheck verifyWords14(App& app, const link::Exchange& row, BoardGroup group,
                                pgmtype::Key key) {
    const bool twoWords = key == pgmtype::Key::FLASH4_9;
    // The configuration word sits at bytes 14-15 of the reply, which is the eighth word.
    const ConfigurationRead read = readConfiguration(app, row, 14);
    if (!read.bytes)
        return {read.protection, "NG"};
    const auto& r = *read.bytes;
    const bool calibrated = group == BoardGroup::Calibrated14;
    // Calibrated parts compare their IDs whole and drop the high four bits of byte 14; the other
    // groups do the reverse.
    const Comparison what{
        .wholeIds = calibrated, .calibrationBits = !calibrated, .secondWord = twoWords};
    auto& run = app.run;
    if (differences(r, app.buffers.CFG_Image, what) == 0) {
        run.report.Verify_CFG_Text = "OK";
        run.report.Verify_ID_Text = "OK";
        // Only the calibrated parts keep the word that was read on success.
        if (calibrated)
            run.report.CFG_Read_Text = hex2(r[14]) + hex2(r[15]);
        return {read.protection, "OK"};
    }
    run.report.Verify_ID_Text.clear();
    // One digit per odd ID byte, so odd bytes 0x01, 0x02, 0x03, 0x04 give "1234".
    for (const std::size_t k : {1u, 3u, 5u, 7u})
        run.report.Verify_ID_Text.push_back(hexDigitChar(r[k]));
    // With two words the text takes the form "CF1:xxxx,CF2:yyyy"; otherwise it is the single
    // four-digit word.
    run.report.Verify_CFG_Text =
        twoWords ? "CF1:" + hex2(r[14]) + hex2(r[15]) + ",CF2:" + hex2(r[16]) + hex2(r[17])
                 : hex2(r[14]) + hex2(r[15]);
    Module1::msgCmt(app,
                    std::string(kDiffers) + std::string(kDataLine) + run.report.Verify_CFG_Text +
                        "ＩＤ：" + run.report.Verify_ID_Text,
                    "");
    return {read.protection, "NG"};
}

// One PIC18 read with its progress display.
link::Outcome readPic18(App& app, std::uint32_t addressValue, std::uint32_t count) {
    const link::Outcome reply = link::runDeviceExchange(
        app, link::kConfigRead18,
        {.args = {addressValue, count}, .progress = [&app, count](std::size_t c) {
             // The bar's maximum is count + 1, so the bar is not full while bytes are still
             // arriving.
             Module1::msgProgressBar(app, "ON", 0, count + 1.0, static_cast<double>(c));
         }});
    // The bar is switched off whatever the outcome.
    Module1::msgProgressBar(app, "OFF", 0, 0, 0);
    return reply;
}

link::ConfigCheck verifyPic18(App& app) {
    auto& run = app.run;
    const link::Outcome ids = readPic18(app, 0x200001, 8);
    // Set to "OK" first and overwritten on each failure below.
    run.report.Verify_ID_Text = "OK";
    if (!ids.ok()) {
        Module1::msgCmt(app, ids.why == link::Why::NoEndMark ? kIdNoEndMark : kShort, "");
        run.report.Verify_ID_Text = "NG";
        return {.protection = "", .result = "NG"};
    }
    int count = 0;
    for (std::size_t k = 0; k < 8; ++k)
        if ((ids.bytes[k] & 0x0F) != (app.buffers.ID_Buffer[k] & 0x0F)) {
            Module1::msgCmt(app, kIdDiffers, "");
            run.report.Verify_ID_Text = "NG";
            ++count;
        }
    // The configuration read runs even when the IDs differed, so count sums both kinds of
    // difference.
    const link::Outcome config = readPic18(app, 0x300001, 0x100);
    if (!config.ok()) {
        Module1::msgCmt(app, config.why == link::Why::NoEndMark ? kNoEndMark : kShort, "");
        return {.protection = "", .result = "NG"};
    }
    // Word n is built from bytes 2n-2 (low) and 2n-1 (high). n = 1 uses bytes 0 and 1, and n = 128
    // uses bytes 254 and 255, the last of the 0x100 read.
    const auto word = [&](std::size_t n) {
        return static_cast<std::int32_t>(config.bytes[2 * n - 1] << 8 | config.bytes[2 * n - 2]);
    };
    // The words are compared within their masks: the option bits that CFG_Value also holds
    // would otherwise make every word with options differ.
    const auto& words = app.device.values.config;
    // Indexes 1 to 128, so CFG_Value and CFG_Mask need at least 129 entries.
    for (std::size_t n = 1; n <= 128; ++n) {
        const std::int32_t mask = words.CFG_Mask[n];
        if ((words.CFG_Value[n] & mask) != (word(n) & mask)) {
            run.report.Verify_CFG_Text = "NG";
            ++count;
        }
    }
    std::string protection = "--";
    // Bit 15 of the mask is dropped. The chip counts as protected unless word 5 holds every
    // remaining mask bit; a mask of zero gives "--".
    const std::int32_t m = app.device.values.CP_MASK_CF5 & 0x7FFF;
    if ((word(5) & m) != m) {
        protection = "CP";
        Module1::msgCmt(app, kProtected, "");
    }
    if (count == 0) {
        run.report.Verify_CFG_Text = "OK";
        run.report.Verify_ID_Text = "OK";
        return {protection, "OK"};
    }
    // Verify_CFG_Text stays as it was set above; Verify_ID_Text is "NG" only if an ID byte
    // differed.
    Module1::msgCmt(app, kDiffers, "");
    return {protection, "NG"};
}

link::Exchange configRow(pgmtype::Key key, std::string_view letters) {
    // FLASH4_9 needs the 16-word read to reach its second configuration word.
    link::Exchange row = key == pgmtype::Key::FLASH4_9 ? link::kConfigWords16 : link::kConfigWords8;
    row.letters = letters;
    return row;
}

} // namespace

link::ConfigCheck Verify_CFG(App& app) {
    const std::string& type = app.device.values.PGM_TYPE;
    const pgmtype::Key key = pgmtype::keyOf(type);
    const BoardGroup group = pgmtype::traitsOf(type).group;
    const std::string_view letters = link::lettersOf(key).readConfig;
    switch (group) {
    case BoardGroup::Baseline12:
        return verifyWord12(app, letters);
    case BoardGroup::Calibrated14:
    case BoardGroup::Midrange14:
    case BoardGroup::Midrange14NoEeprom:
        return verifyWords14(app, configRow(key, letters), group, key);
    case BoardGroup::Pic18:
        // The PIC18 reads are declared without their own mode letter, so the exchange is opened
        // here first.
        link::openDeviceExchange(app, "");
        return verifyPic18(app);
    case BoardGroup::None:
        break;
    }
    // Only the None group reaches this point; it returns a check with neither protection nor
    // result.
    link::openDeviceExchange(app, "");
    return {};
}

link::ConfigCheck Verify_CFG_Word(App& app) {
    const std::string& type = app.device.values.PGM_TYPE;
    const pgmtype::Key key = pgmtype::keyOf(type);
    const BoardGroup group = pgmtype::traitsOf(type).group;
    const std::string_view letters = link::lettersOf(key).readConfig;
    if (group == BoardGroup::Baseline12)
        return verifyWord12(app, letters);
    if (group == BoardGroup::None || group == BoardGroup::Pic18) {
        link::openDeviceExchange(app, "");
        return {};
    }
    const ConfigurationRead read = readConfiguration(app, configRow(key, letters), 14);
    if (!read.bytes)
        return {read.protection, "NG"};
    // Default comparison: the low four bits of the odd ID bytes and bytes 14-15 whole, checked
    // against CFG_Block rather than CFG_Image.
    const Comparison what{.secondWord = key == pgmtype::Key::FLASH4_9};
    if (differences(*read.bytes, app.run.stream.CFG_Block, what) == 0)
        return {read.protection, "OK"};
    Module1::msgCmt(app, kDiffers, "");
    return {read.protection, "NG"};
}

} // namespace corvex::Mod_MCU
