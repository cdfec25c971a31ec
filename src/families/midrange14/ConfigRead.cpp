#include "app/App.h"
#include "core/model/HexDigits.h"
#include "core/ops/SelectedDeviceChecksum.h"
#include "core/ops/StatusLine.h"
#include "device/ops/ConfigGrid.h"
#include "families/midrange14/CalibrationPanel.h"
#include "families/midrange14/ConfigSpace.h"
#include "families/midrange14/ConfigSpaceReply.h"
#include "families/midrange14/Exchanges.h"
#include "link/ops/ReadTexts.h"

namespace corvex::families::midrange14 {

namespace {

constexpr std::string_view kReading = "コンフィギュレーションワード読み出し中.....";
constexpr std::string_view kProtected =
    "リード..........このデバイスはコードプロテクトされています。";
constexpr std::string_view kDone = "コンフィギュレーションワード読み出し終了";

// The first 16 bytes come at once; "@" on every look that finds them, and once more when
// the data is complete, before the end mark.
constexpr std::size_t kFirstPortion = 16;

std::string threeDigits(unsigned value) {
    return {hexDigitChar(value >> 8), hexDigitChar(value >> 4), hexDigitChar(value)};
}

std::string wordDigits(std::uint8_t high, std::uint8_t low) {
    std::string text;
    appendHexByte(text, high & 0x3F);
    appendHexByte(text, low);
    return text;
}

// The ID boxes, the device ID and revision as the sheet's identity reads them, the
// configuration words and the checksum.
void showWords(App& app, const Profile& sheet, std::span<const std::uint8_t> r) {
    const Identity& identity = sheet.identity;
    auto& main = app.frmMain();
    main.Lbl_ID_Rev.Caption = "";
    main.Lbl_ID_Dev.Caption = "";
    main.Lbl_ID_Rev.Caption = threeDigits(r[2 * kDeviceIdWord + 1] & identity.revisionMask);
    main.Lbl_ID_Dev.Caption =
        threeDigits(identity.labelOf(r[2 * kDeviceIdWord], r[2 * kDeviceIdWord + 1]));
    std::string digits;
    for (std::size_t n = 0; n < kIdWords; ++n)
        digits.push_back(hexDigitChar(r[2 * n + 1]));
    main.Text_ID.MaxLength = 4;
    main.Text_ID.Text = digits;
    // A panel without the ID-word boxes keeps their texts.
    forms::TextBox* boxes[] = {&main.Text_ID1, &main.Text_ID2, &main.Text_ID3, &main.Text_ID4};
    if (sheet.calibration.setUp == PanelSetUp::Calibration)
        for (std::size_t n = 0; n < kIdWords; ++n)
            boxes[n]->Text = wordDigits(r[2 * n], r[2 * n + 1]);
    main.Text_Config1.Caption = wordDigits(r[2 * kConfigWord], r[2 * kConfigWord + 1]);
    if (sheet.layout.configWords > 1)
        main.Text_Config2.Caption = wordDigits(r[2 * kConfigWord + 2], r[2 * kConfigWord + 3]);
    main.LblCheckSUM.Caption = Mod_MCU::CheckSUM_Calc(app);
}

// Configuration words 1 to 7 of the grids are configuration-space words 7 to 13; only those
// the read took are set, the others keep their values.
void takeConfigValues(App& app, std::size_t wordsRead) {
    auto& config = app.device.values.config;
    const auto& image = app.buffers.CFG_Image;
    for (std::size_t n = 1; n <= 7 && kConfigWord + n - 1 < wordsRead; ++n)
        if (app.device.values.CONFIG_Present[n] != 0)
            config.CFG_Value[n] = (image[2 * n + 12] & 0x3F) << 8 | image[2 * n + 13];
}

} // namespace

std::string Read_CFG(App& app, const Profile& profile) {
    app.device.values.config.CFG_Read_Flag = true;
    announceStep(app, kReading);
    const std::size_t words = profile.layout.wordsRead;
    const link::AckPolicy ack =
        profile.layout.acksEachPortionOnce
            ? link::AckPolicy::newMultiple(kFirstPortion)
            : link::AckPolicy::everyPollAtThenOnceAt(kFirstPortion, 2 * words);
    const link::Outcome reply = runExchange(app, profile, configSpaceRead(profile, words, ack));
    if (!reply.ok()) {
        // Answering each portion once, the wait does not tell the data from the end mark: a
        // reply that did not come whole is short.
        const bool timedOutShort =
            reply.why == link::Why::TimedOut &&
            (reply.awaited == 2 * words || profile.layout.acksEachPortionOnce);
        const bool dataMissing =
            reply.why == link::Why::PortLost || reply.why == link::Why::BadCall || timedOutShort;
        Module1::msgCmt(app, dataMissing ? link::kConfigReadShort : link::kConfigReadNoEndMark, "");
        return "NG";
    }
    const std::span<const std::uint8_t> r(reply.bytes.data(), 2 * words);
    std::copy(r.begin(), r.end(), app.buffers.CFG_Image.begin());
    // The read's erased test ANDs the words the blank check ANDs: the factory calibration words
    // stay out of it, so that a new chip reads as erased as its blank check finds it.
    const WordAnds ands = andsOf(r, profile.layout.blankWords);
    app.run.boardAnds.CFG_And_Hi = ands.high;
    app.run.boardAnds.CFG_And_Lo = ands.low;
    app.run.protect.CP_Status = "";
    if (codeProtected(r, app.device.values.CP)) {
        app.run.protect.CP_Status = "CP";
        Module1::msgCmt(app, kProtected, "");
    }
    showWords(app, profile, r);
    showCalibration(app, profile);
    Module1::msgCmt(app, kDone, "");
    takeConfigValues(app, words);
    Mod_HFGrid::HFGrid_Refresh(app);
    return "OK";
}

} // namespace corvex::families::midrange14
