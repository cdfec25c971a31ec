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

std::string eraseWithTexts(App& app, std::string_view letters, link::EraseStep step,
                           const Texts& texts) {
    const bool erased = erase(app, letters, step) == "OK";
    Module1::msgCmt(app, erased ? texts.success : texts.failure, "");
    return erased ? "OK" : "ER";
}

} // namespace

std::string Erase_PGM(App& app) {
    Module1::msgCmt(app, kProgramTexts.start, "");
    link::DoEvents(app);
    const link::EraseCommand command = link::eraseCommandOf(app.device.Device_Name);
    return eraseWithTexts(app, command.letters, command.program, kProgramTexts);
}

link::StepResult Erase_EE(App& app) {
    const link::EraseCommand command = link::eraseCommandOf(app.device.Device_Name);
    if (command.eeprom.kind == Kind::Skipped)
        return std::nullopt;
    Module1::msgCmt(app, kEepromTexts.start, "");
    link::DoEvents(app);
    return eraseWithTexts(app, command.letters, command.eeprom, kEepromTexts);
}

std::string Chip_Erase(App& app) {
    auto& main = app.frmMain();
    main.CmbInit.Visible = false;
    main.TxtInit.Visible = false;
    if (Module1::Device_Select_Check(app) == "NG" || Board_Check(app) == "NG")
        return "NG";
    Board_Search(app);
    if (!app.link.Board_Connected)
        return "NG";
    Module1::msgCmt(app, kChipTexts.start, "");
    const link::EraseCommand command = link::eraseCommandOf(app.device.Device_Name);
    return eraseWithTexts(app, command.letters, command.chip, kChipTexts);
}

} // namespace corvex::Mod_MCU
