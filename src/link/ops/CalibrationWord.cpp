#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "device/model/PgmTypeTraits.h"
#include "link/ops/CalibrationKeeping.h"
#include "link/ops/DeviceExchange.h"

namespace corvex::Mod_MCU {

namespace {

using pgmtype::Key;

// The word of RETLW k: the calibration value goes back as the instruction that returns it.
constexpr std::uint8_t kRetlw = 0x34;

// "b" "r" and the word's position (the program size, argument 0): the word and the end mark.
constexpr link::Exchange kWordRead{
    .letters = "br",
    .fields = {link::Field::arg(0, 2)},
    .reply = link::ReplyForm::Bytes,
    .length = link::Count::fixed(3),
    .endMark = true,
};

// "b" "w", the position (argument 0), RETLW and the value (argument 1): the end mark once the
// word is programmed.
constexpr link::Exchange kWordWrite{
    .letters = "bw",
    .fields = {link::Field::arg(0, 2), link::Field::fixed(kRetlw), link::Field::arg(1)},
    .reply = link::ReplyForm::Bytes,
    .length = link::Count::fixed(1),
    .endMark = true,
};

// For the keys without the word only the letters go out.
constexpr link::Exchange kWordReadLettersOnly{.letters = "br"};
constexpr link::Exchange kWordWriteLettersOnly{.letters = "bw"};

bool hasCalibrationRead(Key key) {
    return key == Key::k12F6 || key == Key::k12C6;
}

bool hasCalibrationWrite(std::string_view pgmType) {
    const pgmtype::Traits& traits = pgmtype::traitsOf(pgmType);
    return traits.core == pgmtype::Core::Midrange14 && traits.group != pgmtype::BoardGroup::None;
}

std::uint32_t calibrationPosition(const App& app) {
    return static_cast<std::uint32_t>(app.device.values.PGM_SIZE_WORD) & 0xFFFF;
}

} // namespace

link::StepResult Word_Read(App& app) {
    Module1::msgCmt(app, "指定プログラムメモリのデータリード中..........", "");
    link::StepResult result;
    if (!hasCalibrationRead(pgmtype::keyOf(app.device.values.PGM_TYPE))) {
        link::runDeviceExchange(app, kWordReadLettersOnly);
    } else if (const link::Outcome word =
                   link::runDeviceExchange(app, kWordRead, {.args = {calibrationPosition(app)}});
               word.ok()) {
        app.run.kept.Calib_Word_Hi = word.bytes[0];
        app.run.kept.Calib_Word_Lo = word.bytes[1];
        result = "OK";
    } else {
        result = "ER";
    }
    Module1::msgCmt(app,
                    result == "OK" ? "指定プログラムメモリのデータリード成功。"
                                   : "指定プログラムメモリのデータリード失敗。",
                    "");
    return result;
}

std::string Word_Write(App& app) {
    Module1::msgCmt(app, "指定プログラムメモリのデータライト中..........", "");
    std::string result;
    if (!hasCalibrationWrite(app.device.values.PGM_TYPE))
        link::runDeviceExchange(app, kWordWriteLettersOnly);
    else
        result =
            link::runDeviceExchange(
                app, kWordWrite, {.args = {calibrationPosition(app), app.run.kept.Calib_Word_Lo}})
                .result;
    Module1::msgCmt(app,
                    result == "OK" ? "指定プログラムメモリのデータライト成功。"
                                   : "指定プログラムメモリのデータライト失敗。",
                    "");
    return result;
}

} // namespace corvex::Mod_MCU
