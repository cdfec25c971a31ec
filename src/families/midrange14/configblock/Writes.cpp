// The configuration-block design's writes of program memory and data EEPROM: the template's
// request-paced streams with this module's texts and results.
#include "families/midrange14/configblock/ConfigBlock.h"

#include "app/App.h"
#include "families/midrange14/AreaWrites.h"

namespace corvex::families::midrange14::configblock {

namespace {

constexpr WriteTexts kProgramTexts{
    .writing = "プログラミング..........ＦＬＡＳＨプログラムメモリーのプログラミング中..........",
    .failed =
        "プログラミング..........ＦＬＡＳＨプログラムメモリーのプログラミングに失敗しました。",
    .done = "プログラミング..........ＦＬＡＳＨプログラムメモリーのプログラミングに成功しました。",
};
constexpr WriteTexts kEepromTexts{
    .writing = "プログラミング..........ＥＥＰＲＯＭデータメモリーのプログラミング中..........",
    .failed = "プログラミング..........ＥＥＰＲＯＭデータメモリーのプログラミングに失敗しました。",
    .done = "プログラミング..........ＥＥＰＲＯＭデータメモリーのプログラミングに成功しました。",
    .noEndMark =
        "プログラミング..........ＥＥＰＲＯＭデータメモリーのプログラミングが失敗しました。"
        "  終了コードを受信できませんでした。",
};

} // namespace

std::string Write_PGM(App& app, const Profile& sheet) {
    const link::Outcome outcome = writeProgramStream(app, sheet, kProgramTexts);
    if (outcome.ok())
        return "OK";
    return outcome.why == link::Why::Aborted ? "ER" : "NG";
}

std::string Write_EE(App& app, const Profile& sheet, Alone alone) {
    const link::Outcome outcome = writeEepromStream(app, sheet, kEepromTexts);
    if (alone == Alone::Yes)
        app.frmMain().MousePointer = forms::vbDefault;
    if (outcome.ok())
        return "OK";
    return outcome.why == link::Why::NoEndMark ? "ER" : "NG";
}

} // namespace corvex::families::midrange14::configblock
