#include "families/pic18/Erase.h"

#include "core/ops/StatusLine.h"
#include "device/model/IdEditors.h"
#include "link/ops/DeviceExchange.h"

#include <algorithm>
#include <string>

namespace corvex::families::pic18 {

namespace {

enum class Erased { Done, Refused, NoReply };

// Whether the selected device's section gives the erase key (in any letter case, before its
// end row). The values of a key it lacks are no values of this device.
bool sectionGives(const App& app, std::string_view key) {
    for (const SectionRow& row : app.device.Device_Section.counted()) {
        const std::string name = upperAscii(row.words[0]);
        if (name == "#END")
            break;
        if (name == key)
            return true;
    }
    return false;
}

std::uint32_t value1(const EraseCode& code) {
    return static_cast<std::uint32_t>(code._1U << 16 | code._1H << 8 | code._1L);
}

std::uint32_t value2(const EraseCode& code) {
    return static_cast<std::uint32_t>(code._2U << 16 | code._2H << 8 | code._2L);
}

Erased erase(App& app, const link::Exchange& row, const EraseCode& code) {
    const link::Outcome reply =
        link::runDeviceExchange(app, row, {.args = {value1(code), value2(code)}});
    if (!reply.ok())
        return Erased::NoReply;
    return reply.bytes[0] == link::kEndMark ? Erased::Done : Erased::Refused;
}

struct EraseTexts {
    std::string_view working, noReply, done, refused;
};

std::string eraseArea(App& app, const link::Exchange& row, const EraseCode& code,
                      std::string_view key, const EraseTexts& texts) {
    if (!sectionGives(app, key)) {
        // Values the device's section does not give are none to send: refused unsent.
        Module1::msgCmt(app,
                        "red" + std::string(texts.refused) +
                            "　　デバイス情報設定ファイル 'device6.ini'に" + std::string(key) +
                            "の設定がありません。",
                        "");
        return "NG";
    }
    // An empty text leaves the status line as it stands.
    if (!texts.working.empty())
        Module1::msgCmt(app, texts.working, "");
    switch (erase(app, row, code)) {
    case Erased::Done:
        if (!texts.done.empty())
            Module1::msgCmt(app, texts.done, "");
        return "OK";
    case Erased::Refused:
        Module1::msgCmt(app, texts.refused, "");
        return "NG";
    case Erased::NoReply:
        break;
    }
    Module1::msgCmt(app, texts.noReply, "");
    return "NG";
}

} // namespace

std::string chipErase(App& app, const Profile& profile, std::string_view erasedText,
                      std::string_view workingText) {
    return eraseArea(
        app, profile.exchanges.chipErase, app.device.values.ERASE3C0005_04_CHIP,
        "ERASE3C0005-04_CHIP",
        {workingText,
         "チップ消去..........チップイレース（コードプロテクト解除）で通信エラーが起きました。",
         erasedText, "チップ消去..........チップイレース（コードプロテクト解除）に失敗しました。"});
}

std::string Chip_Erase(App& app, const Profile& profile) {
    return chipErase(app, profile,
                     "チップ消去..........チップイレース（コードプロテクト解除）しました。");
}

std::string eraseIdLocations(App& app, const Profile& profile) {
    return chipErase(app, profile, "", "");
}

std::string Erase_EE(App& app, const Profile& profile) {
    return eraseArea(
        app, profile.exchanges.eepromErase, app.device.values.ERASE3C0005_04_EEPROM,
        "ERASE3C0005-04_EEPROM",
        {profile.eepromStartTexts ? "ＥＥＰＲＯＭデータメモリー消去..........消去中.........." : "",
         "ＥＥＰＲＯＭデータメモリー消去..........通信エラーが起きました。",
         "ＥＥＰＲＯＭデータメモリー消去..........成功しました。",
         "ＥＥＰＲＯＭデータメモリー消去..........失敗しました。"});
}

std::string Erase_CFG(App& app, const Profile& profile) {
    return eraseArea(
        app, profile.exchanges.configErase, app.device.values.ERASE3C0005_04_CONFIG,
        "ERASE3C0005-04_CONFIG",
        {"", "CONFIG消去..........CONFIGイレース（コードプロテクト解除）で通信エラーが起きました。",
         "", "CONFIG消去..........CONFIGイレース（コードプロテクト解除）に失敗しました。"});
}

std::string eraseForProgramming(App& app, const Profile& profile) {
    // The data EEPROM erases go out whatever they answer: should a chip refuse them, the chip
    // erase after them takes the protection and the data EEPROM with it.
    if (!profile.eraseByAreas) {
        for (int n = 0; n < profile.eepromErasesBeforeChipErase; ++n)
            app.run.steps.EE_Step_Result = Erase_EE(app, profile);
        return Chip_Erase(app, profile);
    }
    // Every area's erase goes out. The configuration erase takes the code protection, the
    // blocks program memory; none of them takes the ID locations, so the chip erase ends the
    // run's erase: new ID bytes could not be written over the old ones. It takes the data
    // EEPROM too, so the EEPROM erase decides nothing. Chips without data EEPROM have no
    // EEPROM erase.
    if (profile.has(Area::Eeprom))
        app.run.steps.EE_Step_Result = Erase_EE(app, profile);
    const std::string config = Erase_CFG(app, profile);
    const std::string blocks = Erase_Block(app, profile);
    const std::string chip = eraseIdLocations(app, profile);
    return config == "OK" && blocks == "OK" ? chip : "NG";
}

std::string Erase_Block(App& app, const Profile& profile) {
    auto& list = app.run.steps.Result_List;
    app.host().DoEvents();
    list = "";
    bool refused = false;
    const auto& blocks = app.device.values.ERASE3C0005_04_BLOCK;
    // Without a block the device data cannot erase program memory: that is no success.
    if (std::ranges::none_of(blocks, [](const EraseCode& block) { return block._2U != 0; })) {
        Module1::msgCmt(app,
                        "redＦＬＡＳＨプログラムメモリ消去..........失敗しました。　　"
                        "デバイス情報設定ファイル 'device6.ini'にブロック消去の設定がありません。",
                        "");
        return "NG";
    }
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        if (blocks[b]._2U == 0)
            continue;
        Module1::msgCmt(
            app, "ＦＬＡＳＨプログラムメモリ消去..........消去中....BLOCK" + std::to_string(b), "");
        const Erased erased = erase(app, profile.exchanges.blockErase, blocks[b]);
        if (erased == Erased::NoReply) {
            Module1::msgCmt(app, "ＦＬＡＳＨプログラムメモリ消去..........通信エラーが起きました。",
                            "");
            return "ER";
        }
        list += erased == Erased::Done ? "OK " : "NG ";
        refused = refused || erased == Erased::Refused;
    }
    if (refused) {
        Module1::msgCmt(app, "ＦＬＡＳＨプログラムメモリ消去.........失敗しました。",
                        "[ " + list + "]");
        return "NG";
    }
    if (profile.blockEraseSaysDone)
        Module1::msgCmt(app, "ＦＬＡＳＨプログラムメモリ消去.........成功しました。", "");
    return "OK";
}

} // namespace corvex::families::pic18
