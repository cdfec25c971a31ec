// The exchanges of the calibration-word modules PIC16F88X, QXBRD887 and PIC16F91X on a
// PIC16F887, a "QX-BRD887" and a PIC16F917 in the emulated socket: each command's letters and
// parameters per sheet, whole exchanges byte for byte on the PIC16F887 (the writes read back by
// the verifications), the program write's letters by device, and the device check's identity
// table.
#include "families/midrange14/AreaReads.h"
#include "families/midrange14/AreaWrites.h"
#include "families/midrange14/BlankChecks.h"
#include "families/midrange14/ConfigSpace.h"
#include "families/midrange14/Erase.h"
#include "families/midrange14/Verification.h"

#include "CalibrationWordSheets.h"
#include "FamilyBench.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <utility>

using namespace std::string_literals;

namespace corvex::families::midrange14 {
namespace {

// The devices cut down to eight program words and two EEPROM locations.
void cutDown(test::FamilyBench& bench) {
    auto& v = bench.app().device.values;
    v.PGM_SIZE_WORD = 8;
    v.EEPROM_BYTE = 2;
}

std::string firstLine(const std::string& transcript) {
    return transcript.substr(0, transcript.find('\n'));
}

using Step = std::function<std::string(App&, const Profile&)>;

// A step run with the calibration box ticked or not.
Step withBox(int box, Step step) {
    return [box, step](App& app, const Profile& profile) {
        app.frmMain().Chk_12F_CalibData_Select.Value = box;
        return step(app, profile);
    };
}

std::string verifyEeprom(App& app, const Profile& profile) {
    return Verify_EE(app, profile, "OK");
}

struct Command {
    const char* name;
    Step step;
    // The first line of the transcript on the PIC16F887, "QX-BRD887" and PIC16F917.
    std::string f887, brd887, f917;
};

// Every command of the three sheets: the board's module takes "8" for "s", "D" for "d".
TEST(CalibrationWordExchange, LettersAndParametersOfEachSheet) {
    const Command commands[] = {
        {"Device_ID_Check", Device_ID_Check, "> \"nrsc\" 00 08", "> \"nr8c\" 00 08",
         "> \"nrsc\" 00 08"},
        {"Blank_PGM", Blank_PGM, "> \"nbs\" 00 08", "> \"nb8\" 00 08", "> \"nbs\" 00 08"},
        {"Blank_EE", Blank_EE, "> \"nrsd\" 00 02", "> \"nr8d\" 00 02", "> \"nrsd\" 00 02"},
        {"Blank_CFG", Blank_CFG, "> \"nrsc\" 00 0A", "> \"nr8c\" 00 0A", "> \"nrsc\" 00 0A"},
        {"Read_PGM", Read_PGM, "> \"nrsp\" 00 08", "> \"nr8p\" 00 08", "> \"nrsp\" 00 08"},
        {"Read_EE", Read_EE, "> \"nrsd\" 00 02", "> \"nr8d\" 00 02", "> \"nrsd\" 00 02"},
        {"Read_CFG", Read_CFG, "> \"nrsc\" 00 0A", "> \"nr8c\" 00 0A", "> \"nrsc\" 00 0A"},
        {"Erase_Step1", Erase_Step1, "> \"nbd\" 07", "> \"nbD\" 07", "> \"nbd\" 07"},
        {"Erase_Step2", Erase_Step2, "> \"nbd\" 12", "> \"nbD\" 12", "> \"nbd\" 12"},
        {"Erase_PGM", Erase_PGM, "> \"nbd\" 0E", "> \"nbD\" 0E", "> \"nbd\" 0E"},
        {"Erase_EE", Erase_EE, "> \"nbd\" 0F", "> \"nbD\" 0F", "> \"nbd\" 0F"},
        {"Write_PGM", Write_PGM, "> \"nwGa\" 00 08", "> \"nw7b\" 00 08", "> \"nwGa\" 00 08"},
        {"Write_EE", Write_EE, "> \"nwed\" 00 02", "> \"nw8d\" 00 02", "> \"nwed\" 00 02"},
        {"Write_CFG ticked", withBox(forms::vbChecked, Write_CFG), "> \"nwec\" 00 09",
         "> \"nw8c\" 00 09", "> \"nwec\" 00 08"},
        {"Write_CFG unticked", withBox(forms::vbUnchecked, Write_CFG), "> \"nwec\" 00 0A",
         "> \"nw8c\" 00 0A", "> \"nwec\" 00 0A"},
        {"Verify_PGM", Verify_PGM, "> \"nrsp\" 00 08", "> \"nr8p\" 00 08", "> \"nrsp\" 00 08"},
        {"Verify_EE", verifyEeprom, "> \"nrsd\" 00 02", "> \"nr8d\" 00 02", "> \"nrsd\" 00 02"},
        {"Verify_CFG ticked", withBox(forms::vbChecked, Verify_CFG), "> \"nrsc\" 00 0A",
         "> \"nr8c\" 00 0A", "> \"nrsc\" 00 0A"},
    };
    struct Sheet {
        const char* device;
        const Profile* profile;
        std::string Command::*line;
    };
    for (const Sheet& s : {Sheet{"PIC16F887", &PIC16F88X, &Command::f887},
                           Sheet{"QX-BRD887", &QXBRD887, &Command::brd887},
                           Sheet{"PIC16F917", &PIC16F91X, &Command::f917}}) {
        for (const Command& c : commands) {
            test::FamilyBench bench(s.device, *s.profile);
            cutDown(bench);
            EXPECT_NE(c.step(bench.app(), *s.profile), "ER") << s.device << " " << c.name;
            EXPECT_EQ(firstLine(bench.transcript()), c.*s.line) << s.device << " " << c.name;
        }
    }
}

// A fresh PIC16F887: the device check, the blank checks and the reads byte for byte. The
// configuration space holds ten words: configuration word 2 at word 8, the factory
// calibration word 0x215A at word 9. The blank check's "@" goes out before the data; the
// read's second one when all twenty data bytes are there.
TEST(CalibrationWordExchange, PIC16F887ByteForByte) {
    test::FamilyBench bench("PIC16F887", PIC16F88X);
    cutDown(bench);
    App& app = bench.app();
    const std::string idReply =
        "< \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \"?\" FF \" \" 85 \"?\" FF\n";
    EXPECT_EQ(Device_ID_Check(app, PIC16F88X), "OK");
    EXPECT_EQ(bench.transcript(), "> \"nrsc\" 00 08\n" + idReply + "> \"@\"\n< \"@\"\n");

    bench.clearTranscript();
    EXPECT_EQ(Blank_PGM(app, PIC16F88X), "YB");
    EXPECT_EQ(Blank_EE(app, PIC16F88X), "YB");
    EXPECT_EQ(Blank_CFG(app, PIC16F88X), "YB");
    EXPECT_EQ(bench.transcript(), "> \"nbs\" 00 08\n< \"?\" FF \"@\"\n"
                                  "> \"nrsd\" 00 02\n< 00 FF 00 FF \"@\"\n"
                                  "> \"nrsc\" 00 0A\n" +
                                      idReply + "> \"@\"\n< \"?\" FF \"!Z@\"\n");

    bench.clearTranscript();
    EXPECT_EQ(Read_CFG(app, PIC16F88X), "OK");
    EXPECT_EQ(bench.transcript(),
              "> \"nrsc\" 00 0A\n" + idReply + "> \"@\"\n< \"?\" FF \"!Z@\"\n> \"@\"\n");
    EXPECT_EQ(bench.status(), "コンフィギュレーションワード読み出し終了 ");
}

void setWord(std::span<std::uint8_t> bytes, std::size_t n, std::uint16_t word) {
    bytes[2 * n] = static_cast<std::uint8_t>(word >> 8);
    bytes[2 * n + 1] = static_cast<std::uint8_t>(word & 0xFF);
}

// The writes and verifications of a PIC16F887 byte for byte, each write read back by its
// verification: two program words and two EEPROM locations; the configuration space with the
// calibration box ticked (nine words, the chip's calibration word left alone and not compared)
// and unticked (ten, the last the selectors' word 0x2000). Words 4 to 6 go out with bit 15 set.
TEST(CalibrationWordExchange, PIC16F887WritesAndVerificationsByteForByte) {
    test::FamilyBench bench("PIC16F887", PIC16F88X);
    App& app = bench.app();
    auto& v = app.device.values;
    v.PGM_SIZE_WORD = 2;
    v.EEPROM_BYTE = 2;
    auto& b = app.buffers;
    setWord(b.PGM_Buffer, 0, 0x0123);
    setWord(b.PGM_Buffer, 1, 0x2345);
    setWord(b.EE_Buffer, 0, 0x00A0);
    setWord(b.EE_Buffer, 1, 0x00A1);
    EXPECT_EQ(Write_PGM(app, PIC16F88X), "OK");
    EXPECT_EQ(Write_EE(app, PIC16F88X), "OK");
    EXPECT_EQ(Verify_PGM(app, PIC16F88X), "OK");
    EXPECT_EQ(Verify_EE(app, PIC16F88X, "OK"), "OK");
    EXPECT_EQ(bench.transcript(),
              "> \"nwGa\" 00 02\n< \"R\"\n> 01 \"#\"\n< \"R\"\n> \"#E\"\n< \"@\"\n"
              "> \"nwed\" 00 02\n< \"R\"\n> 00 A0\n< \"R\"\n> 00 A1\n< \"@\"\n"
              "> \"nrsp\" 00 02\n< 01 \"##E@\"\n"
              "> \"nrsd\" 00 02\n< 00 A0 00 A1 \"@\"\n");

    auto& main = bench.main();
    main.Text_ID1.Text = "1234";
    main.Text_ID2.Text = "5";
    main.Text_ID3.Text = "ABCD";
    main.Text_ID4.Text = "FFFF";
    setWord(b.CFG_Image, 4, 0x3FFF);
    setWord(b.CFG_Image, 5, 0x3FFF);
    setWord(b.CFG_Image, 6, 0x2085);
    setWord(b.CFG_Image, 7, 0x3FF4);
    setWord(b.CFG_Image, 8, 0x3EFF);
    setWord(b.CFG_Image, 9, 0x1111);
    const std::string firstNine = "< \"R\"\n> 12 \"4\"\n< \"R\"\n> 10 00\n"
                                  "< \"R\"\n> \"+\" CD\n< \"R\"\n> \"?\" FF\n"
                                  "< \"R\"\n> BF FF\n< \"R\"\n> BF FF\n< \"R\"\n> A0 85\n"
                                  "< \"R\"\n> \"?\" F4\n< \"R\"\n> \">\" FF\n";
    const std::string verify =
        "> \"nrsc\" 00 0A\n< 12 \"4\" 10 00 \"+\" CD \"?\" FF \"?\" FF \"?\" FF "
        "\" \" 85 \"?\" F4\n> \"@\"\n";
    bench.clearTranscript();
    main.Chk_12F_CalibData_Select.Value = forms::vbChecked;
    EXPECT_EQ(Write_CFG(app, PIC16F88X), "OK");
    EXPECT_EQ(Verify_CFG(app, PIC16F88X), "OK");
    EXPECT_EQ(bench.transcript(),
              "> \"nwec\" 00 09\n" + firstNine + "< \"@\"\n" + verify + "< \">\" FF \"!Z@\"\n");
    EXPECT_EQ(bench.chip().read(0x2009), 0x215A);
    EXPECT_EQ(b.CFG_Image[18] << 8 | b.CFG_Image[19], 0x1111);

    bench.clearTranscript();
    main.Chk_12F_CalibData_Select.Value = forms::vbUnchecked;
    EXPECT_EQ(Write_CFG(app, PIC16F88X), "OK");
    EXPECT_EQ(Verify_CFG(app, PIC16F88X), "OK");
    EXPECT_EQ(bench.transcript(), "> \"nwec\" 00 0A\n" + firstNine +
                                      "< \"R\"\n> \" \" 00\n< \"@\"\n" + verify +
                                      "< \">\" FF \" \" 00 \"@\"\n");
    EXPECT_EQ(bench.chip().read(0x2000), 0x1234);
    EXPECT_EQ(bench.chip().read(0x2001), 0x1000) << "a short ID box is read from the left";
    EXPECT_EQ(bench.chip().read(0x2002), 0x2BCD);
    EXPECT_EQ(bench.chip().read(0x2007), 0x3FF4);
    EXPECT_EQ(bench.chip().read(0x2008), 0x3EFF);
    EXPECT_EQ(bench.chip().read(0x2009), 0x2000);
    EXPECT_EQ(b.CFG_Image[12], 0x20) << "the mark of word 6 is taken off again";
}

// The program write's third letter by device: "a" for the larger parts of each family.
TEST(CalibrationWordExchange, ProgramWriteLettersByDevice) {
    const std::pair<const char*, const char*> cases[] = {
        {"PIC16F882", "wGb"}, {"PIC16F883", "wGb"}, {"PIC16F884", "wGb"}, {"PIC16F886", "wGa"},
        {"PIC16F887", "wGa"}, {"PIC16F913", "wGb"}, {"PIC16F914", "wGb"}, {"PIC16F916", "wGa"},
        {"PIC16F917", "wGa"}, {"PIC16F946", "wGa"}, {"QX-BRD887", "w7b"},
    };
    for (const auto& [device, letters] : cases) {
        const Profile& sheet = test::calibrationSheetOf(device);
        test::FamilyBench bench(device, sheet);
        bench.app().device.values.PGM_SIZE_WORD = 1;
        setWord(bench.app().buffers.PGM_Buffer, 0, 0x3F12);
        EXPECT_EQ(Write_PGM(bench.app(), sheet), "OK") << device;
        EXPECT_EQ(firstLine(bench.transcript()), "> \"n" + std::string(letters) + "\" 00 01")
            << device;
        EXPECT_EQ(bench.chip().read(0), 0x3F12) << device;
    }
}

struct IdCase {
    const char* device;
    const Profile* profile;
    std::uint16_t idWord;
    int answer; // the mismatch box's answer; 0: no box
    const char* result;
};

// Any revision of the selected device; an empty socket (device field 0); another device, on
// which the user goes on or stops.
TEST(CalibrationWordExchange, IdentityTable) {
    const IdCase cases[] = {
        {"PIC16F887", &PIC16F88X, 0x2080, 0, "OK"},
        {"PIC16F887", &PIC16F88X, 0x209F, 0, "OK"},
        {"PIC16F882", &PIC16F88X, 0x2000, 0, "OK"},
        {"PIC16F886", &PIC16F88X, 0x207F, 0, "OK"},
        {"QX-BRD887", &QXBRD887, 0x2093, 0, "OK"},
        {"PIC16F917", &PIC16F91X, 0x1380, 0, "OK"},
        {"PIC16F917", &PIC16F91X, 0x138F, 0, "OK"},
        {"PIC16F946", &PIC16F91X, 0x146A, 0, "OK"},
        {"PIC16F887", &PIC16F88X, 0x0000, 0, "NG"},
        {"PIC16F887", &PIC16F88X, 0x001F, 0, "NG"},
        {"PIC16F917", &PIC16F91X, 0x000F, 0, "NG"},
        // Bits 13-4: 16 is another device on the PIC16F91x, an empty socket on the PIC16F88x.
        {"PIC16F917", &PIC16F91X, 0x0010, forms::vbCancel, "NG"},
        {"PIC16F887", &PIC16F88X, 0x0010, 0, "NG"},
        {"PIC16F887", &PIC16F88X, 0x2045, forms::vbOK, "OK"},
        {"PIC16F887", &PIC16F88X, 0x2045, forms::vbCancel, "NG"},
        {"PIC16F917", &PIC16F91X, 0x13A3, forms::vbOK, "OK"},
        {"QX-BRD887", &QXBRD887, 0x2065, forms::vbCancel, "NG"},
    };
    for (const IdCase& c : cases) {
        const std::string at = std::string(c.device) + " " + std::to_string(c.idWord);
        test::FamilyBench bench(c.device, *c.profile);
        bench.chip().set(0x2006, c.idWord);
        if (c.answer != 0)
            bench.host().answerMsgBox(c.answer);
        EXPECT_EQ(Device_ID_Check(bench.app(), *c.profile), c.result) << at;
        EXPECT_EQ(bench.host().boxes.size(), c.answer == 0 ? 0u : 1u) << at;
        if (c.answer != 0)
            EXPECT_EQ(bench.status(),
                      "指定しているマイコンとソケットにセットしているマイコンの種類が違います。 ")
                << at;
        else if (std::string(c.result) == "NG")
            EXPECT_EQ(bench.status().rfind("マイコンがソケットに正しくセットされていません。", 0),
                      0u)
                << at;
        else
            EXPECT_EQ(bench.status(), "書込みマイコンの種類の確認終了。 ") << at;
    }
}

// A reply cut short, a wrong end mark, and a board that stops after the data, with the letters
// of each sheet.
TEST(CalibrationWordExchange, IdentityReplyFaults) {
    struct Case {
        const char* device;
        const Profile* profile;
        const char* letters;
    };
    for (const Case& c : {Case{"PIC16F887", &PIC16F88X, "rsc"}, Case{"QX-BRD887", &QXBRD887, "r8c"},
                          Case{"PIC16F917", &PIC16F91X, "rsc"}}) {
        {
            test::FamilyBench bench(c.device, *c.profile);
            bench.board().inject(sim::Fault::truncate(c.letters, 15));
            EXPECT_EQ(Device_ID_Check(bench.app(), *c.profile), "NG");
            EXPECT_EQ(bench.status(), "書込みマイコンの種類の確認失敗。　　読み出しデータ不足。 ");
            EXPECT_EQ(bench.sent(), "n"s + c.letters + "\x00\x08"s) << "no acknowledgement";
        }
        for (const sim::Fault& fault :
             {sim::Fault::wrongEndMark(c.letters, {0x23}), sim::Fault::truncate(c.letters, 16)}) {
            test::FamilyBench bench(c.device, *c.profile);
            bench.board().inject(fault);
            const auto start = bench.clock().now();
            EXPECT_EQ(Device_ID_Check(bench.app(), *c.profile), "NG") << c.device;
            EXPECT_LE(bench.clock().now() - start, std::chrono::seconds(11)) << c.device;
            EXPECT_EQ(bench.status(),
                      "モジュールチェック失敗。　　終了コードを受信できませんでした。 ")
                << c.device;
            EXPECT_TRUE(bench.host().boxes.empty());
        }
    }
}

} // namespace
} // namespace corvex::families::midrange14
