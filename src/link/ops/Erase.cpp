#include "link/ops/Erase.h"

#include "app/App.h"
#include "core/ops/DeviceSelectCheck.h"
#include "core/ops/StatusLine.h"
#include "link/ops/DeviceExchange.h"
#include "link/ops/EraseCodes.h"
#include "link/ops/MainPort.h"
#include "link/ops/Mod_MCU.h"

namespace corvex::Mod_MCU {

namespace {

using Kind = link::EraseStep::Kind;

// The erases keep what is waiting; the board has 3 s to erase and answer "@".
constexpr link::Opening kEraseOpening{.discardBefore = false};

// The letters, then the code byte (argument 0) without a pause after it.
constexpr link::Exchange codedErase(std::string_view letters) {
    return {
        .opening = kEraseOpening,
        .letters = letters,
        .fields = {link::Field::arg(0).pause(0)},
        .reply = link::ReplyForm::Bytes,
        .length = link::Count::fixed(1),
        .endMark = true,
    };
}

// The PIC18FXX2 chip erase: "X" "b" "d", no pause after the last letter.
constexpr link::Exchange kPic18ChipErase{
    .opening = kEraseOpening,
    .letters = "Xbd",
    .lastLetterPauseMs = 0,
    .reply = link::ReplyForm::Bytes,
    .length = link::Count::fixed(1),
    .endMark = true,
};

// Without a case only the mode letter goes out, and the wait for "@" is the same.
constexpr link::Exchange kModeLetterOnly{
    .opening = kEraseOpening,
    .reply = link::ReplyForm::Bytes,
    .length = link::Count::fixed(1),
    .endMark = true,
};

struct Texts {
    std::string_view start, success, failure;
};

constexpr Texts kProgramTexts{"Ｆｌａｓｈプログラムメモリ消去中.........",
                              "プログラムメモリを消去ました。",
                              "プログラムメモリを消去に失敗しました。"};
constexpr Texts kEepromTexts{"ＥＥＰＲＯＭデータメモリ消去中.........", "成功。", "失敗。"};
constexpr Texts kChipTexts{"チップイレース(コードプロテクト解除)中.....", "成功。", "失敗。"};

std::string erase(App& app, std::string_view letters, link::EraseStep step) {
    switch (step.kind) {
    case Kind::Code:
        return link::runDeviceExchange(app, codedErase(letters), {.args = {step.code}}).result;
    case Kind::Pic18Chip:
        return link::runDeviceExchange(app, kPic18ChipErase).result;
    case Kind::NoCase:
    case Kind::Skipped:
        break;
    }
    return link::runDeviceExchange(app, kModeLetterOnly).result;
}

void eraseWithTexts(App& app, std::string_view letters, link::EraseStep step, const Texts& texts,
                    std::string& result) {
    result = erase(app, letters, step) == "OK" ? "OK" : "ER";
    Module1::msgCmt(app, result == "OK" ? texts.success : texts.failure, "");
}

} // namespace

void Erase_PGM(App& app, std::string& result) {
    Module1::msgCmt(app, kProgramTexts.start, "");
    link::DoEvents(app);
    const link::EraseCommand command = link::eraseCommandOf(app.device.Device_Name);
    eraseWithTexts(app, command.letters, command.program, kProgramTexts, result);
}

void Erase_EE(App& app, std::string& result) {
    const link::EraseCommand command = link::eraseCommandOf(app.device.Device_Name);
    if (command.eeprom.kind == Kind::Skipped)
        return;
    Module1::msgCmt(app, kEepromTexts.start, "");
    link::DoEvents(app);
    eraseWithTexts(app, command.letters, command.eeprom, kEepromTexts, result);
}

void Chip_Erase(App& app, std::string& result) {
    auto& main = app.frmMain();
    main.CmbInit.Visible = false;
    main.TxtInit.Visible = false;
    result = Module1::Device_Select_Check(app);
    if (result == "NG")
        return;
    Board_Check(app, result);
    if (result == "NG")
        return;
    Board_Search(app);
    if (!app.link.Board_Connected) {
        result = "NG";
        return;
    }
    Module1::msgCmt(app, kChipTexts.start, "");
    const link::EraseCommand command = link::eraseCommandOf(app.device.Device_Name);
    eraseWithTexts(app, command.letters, command.chip, kChipTexts, result);
}

} // namespace corvex::Mod_MCU
