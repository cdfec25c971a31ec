// What the 12-bit flash modules make of a board that answers wrongly or not at all, and of a
// user who does not consent: never success for a failure, never an erase without consent.

#include "families/baseline12/BlankChecks.h"
#include "families/baseline12/BlankRun.h"
#include "families/baseline12/Erase.h"
#include "families/baseline12/ProgramRun.h"
#include "families/baseline12/ReadVerify.h"

#include "Bench12.h"
#include "run/MainCommandClosing.h"
#include "support/OverwriteAnswer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace corvex;
using test::Bench12;

namespace {

constexpr std::uint32_t kWords = 4;

TEST(BoardFaults12, BulkEraseAfterAFailedBoardCheckIsAnError) {
    Bench12 bench("PIC16F57", kWords);
    bench.chip().program(1, 0x0123);
    bench.board().inject(sim::Fault::silence("?", true));
    bench.app().run.steps.PGM_Step_Result = "BLANK";
    families::baseline12::Chip_Erase(bench.app(), bench.profile);
    EXPECT_EQ(bench.app().run.steps.PGM_Step_Result, "ERROR");
    EXPECT_EQ(bench.status(), "ERASE FALSE ");
    EXPECT_EQ(bench.programWord(1), 0x0123);
}

TEST(BoardFaults12, FinalConfigurationWordIsCheckedByTheBoardsReply) {
    for (bool fault : {false, true}) {
        Bench12 bench("PIC10F200", kWords);
        auto& app = bench.app();
        app.run.stream.Stream_CFG_Word = 0x0FFF;
        app.buffers.CFG_Image[14] = 0x0F;
        app.buffers.CFG_Image[15] = 0xFA;
        if (fault)
            bench.board().inject(sim::Fault::noEndMark("weJ"));
        EXPECT_EQ(families::baseline12::Write_CFG(app, bench.profile, "BLANK"),
                  fault ? "ERROR" : "BLANK");
        EXPECT_EQ(bench.config(), 0x0FFA);
    }
}

TEST(BoardFaults12, WhatArrivesInPlaceOfARequest) {
    struct Case {
        const char* device;
        sim::Bytes arrival;
        const char* status;
    };
    const Case cases[] = {
        {"PIC10F200", {'*', 0x0F, 0xFF}, "PROGRAMING FASLE (ABT) "},
        {"PIC10F200", {0x0F, 0xFF}, "PROGRAMING FASLE (ABT) "},
        {"PIC16F57", {0x0F, 0xFF}, "PROGRAMING FASLE (ABT) "},
        {"PIC16F57", {0x0F, 0xFF, '@'}, "PROGRAMING FASLE (ABT) "},
        {"PIC16F57", {0x0F, 0xFF, 'R'}, "PROGRAMING FASLE (ABT) "},
        {"PIC16F54", {'*', 0x01, '@'}, "PROGRAMING FASLE (ABT) "},
    };
    for (const Case& c : cases) {
        Bench12 bench(c.device, kWords);
        bench.board().inject(
            sim::Fault::abortAt(std::string(bench.profile.writeLetters), 2, c.arrival));
        EXPECT_EQ(families::baseline12::Write_PGM(bench.app(), bench.profile, "BLANK"), "ERROR")
            << c.device;
        EXPECT_EQ(bench.status(), c.status) << c.device;
        EXPECT_EQ(bench.host().boxes.size(), bench.profile.streamFailureBox ? 1u : 0u);
    }
}

// A written chip without the erase: its first program word cannot go back from 0x000 to 0x0A0.
// Each module's board reports the word the chip holds in the form that module's stream reads
// as the board giving up.
TEST(BoardFaults12, WordTheChipDoesNotTakeStopsTheStream) {
    struct Case {
        const char* device;
        const char* lastLines;
    };
    const Case cases[] = {
        {"PIC10F200", "> 00 A0\n< \"*\" 00 00\n"},
        {"PIC16F57", "> 00 A0\n< 00 00 \"@\"\n"},
        {"PIC16F54", "> 00 A0\n< 00 00 \"@\"\n"},
    };
    for (const Case& c : cases) {
        Bench12 bench(c.device, kWords);
        bench.chip().program(0, 0x0000);
        auto& app = bench.app();
        app.buffers.PGM_Buffer[1] = 0xA0;
        app.buffers.CFG_Image[14] = 0x0F;
        app.buffers.CFG_Image[15] = 0xFA;
        bench.clearTranscript();
        EXPECT_EQ(families::baseline12::Write_PGM(app, bench.profile, "BLANK"), "ERROR")
            << c.device;
        EXPECT_EQ(bench.status(), "PROGRAMING FASLE (ABT) ") << c.device;
        EXPECT_TRUE(bench.transcript().ends_with(c.lastLines)) << bench.transcript();
    }
}

TEST(BoardFaults12, StreamThatEndsWellAfterAFailedEraseStillFails) {
    Bench12 bench("PIC16F54", kWords);
    EXPECT_EQ(families::baseline12::Write_PGM(bench.app(), bench.profile, "ERROR"), "ERROR");
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].prompt, "PROGRAMING FALSE");
}

// A failed bulk erase or program stream shows its failure during the run (the PIC16F5x's box
// "PROGRAMING FALSE"); the read-back that follows sets the program status again from what the
// chip holds: a chip that reads back whole is written, one whose stream stopped early is not.
TEST(BoardFaults12, ReadBackDecidesTheProgramAreaAfterAFailedEraseOrStream) {
    struct Case {
        const char* device;
        sim::Fault fault;
        const char* line; // empty: the module's success line
    };
    const Case cases[] = {
        // The board takes every word but closes the stream with another byte than "@".
        {"PIC10F200", sim::Fault::wrongEndMark("weJ", {'R'}), ""},
        {"PIC16F57", sim::Fault::wrongEndMark("w5g", {'R'}), ""},
        {"PIC16F54", sim::Fault::wrongEndMark("weJ", {'R'}), ""},
        // The bulk erase fails on a blank chip; the stream then ends well.
        {"PIC16F57", sim::Fault::refuse("bD"), ""},
        {"PIC16F54", sim::Fault::refuse("bd"), ""},
        // The stream stops at its third word: the chip does not read back as written.
        {"PIC10F200", sim::Fault::abortAt("weJ", 2, {'*', 0x0F, 0xFF}),
         "red PROGRAMING FALSE !! ( PROGRAM AREA )"},
        {"PIC16F57", sim::Fault::abortAt("w5g", 2, {0x0F, 0xFF, '@'}),
         "red PROGRAMING FALSE !! ( PROGRAM AREA )"},
    };
    for (const Case& c : cases) {
        Bench12 bench(c.device, kWords);
        auto& app = bench.app();
        bench.fillImage(0x0A0);
        app.frmMain().mnuBlankSkip.Enabled = true;
        app.frmMain().mnuBlankSkip.Checked = true;
        bench.board().inject(c.fault);
        families::baseline12::Program_All(app, bench.profile);
        run::closeMainCommand(app, run::OperationCommand::Program);
        const bool whole = std::string_view(c.line).empty();
        EXPECT_EQ(app.run.report.Status12_Msg,
                  whole ? std::string(bench.profile.successLine) : std::string(c.line))
            << c.device;
        EXPECT_EQ(app.run.steps.PGM_Step_Result, whole ? "WRITTEN" : "ERROR") << c.device;
        ASSERT_EQ(bench.host().boxes.size(), bench.profile.streamFailureBox ? 1u : 0u) << c.device;
        if (bench.profile.streamFailureBox) {
            EXPECT_EQ(bench.host().boxes[0].prompt, "PROGRAMING FALSE");
        }
        for (std::uint32_t a = 0; whole && a + 1 < kWords; ++a)
            EXPECT_EQ(bench.programWord(a), (a * 0x2B7u + 0x0A0) & 0x0FFF) << c.device << a;
        EXPECT_EQ(bench.config(), 0x0FFA) << c.device;
    }
}

TEST(BoardFaults12, WordAboveTwelveBitsIsAMalformedReply) {
    Bench12 bench("PIC10F200", kWords);
    bench.board().inject(sim::Fault::garbage("br", {0x80, 0x00, '@'}));
    EXPECT_EQ(families::baseline12::Blank_OSCCAL(bench.app(), bench.profile), "ERROR");
}

TEST(BoardFaults12, ProgramReadWithoutEndMarkSaysSo) {
    Bench12 bench("PIC16F54", kWords);
    bench.board().inject(sim::Fault::noEndMark("rsp"));
    families::baseline12::Read_All(bench.app(), bench.profile);
    run::closeMainCommand(bench.app(), run::OperationCommand::Read);
    EXPECT_EQ(bench.status(),
              "プログラムメモリ読み出し失敗。　　終了コードを受信できませんでした。 ");
}

TEST(BoardFaults12, MalformedConfigurationReplyDecidesNoProtection) {
    Bench12 bench("PIC10F200", kWords);
    bench.chip().program(bench.chip().configAddress(), 0x0FF7); // code-protected
    bench.app().run.protect.CP_Status = "NO_PROTECT";
    bench.board().inject(sim::Fault::noEndMark("rsp"));
    const families::baseline12::ConfigVerified malformed =
        families::baseline12::Verify_CFG(bench.app(), bench.profile);
    EXPECT_EQ(malformed.result, "ERROR");
    EXPECT_FALSE(malformed.answered);
    EXPECT_EQ(bench.app().run.protect.CP_Status, "NO_PROTECT");

    EXPECT_TRUE(families::baseline12::Verify_CFG(bench.app(), bench.profile).answered);
    EXPECT_EQ(bench.app().run.protect.CP_Status, "PROTECT");
}

TEST(BoardFaults12, ClosedOverwriteQuestionErasesNothing) {
    Bench12 bench("PIC10F200", kWords);
    bench.chip().program(0, 0x0123);
    bench.app().frmMain().Chk_12F_CalibData_Select.Value = forms::vbChecked;
    families::baseline12::Program_All(bench.app(), bench.profile);
    run::closeMainCommand(bench.app(), run::OperationCommand::Program);
    EXPECT_EQ(bench.app().run.report.Status12_Msg, "OVER WRITE CANCELED");
    EXPECT_EQ(bench.app().run.control.Dialog_Answer, 2);
    EXPECT_EQ(bench.host().shownModal, std::vector<std::string>{"frmHint"});
    EXPECT_EQ(test::overwriteQuestionText(bench.app().frmHint()),
              "DEVICE PROGRAMED ( NOT PROTECTED )\nOVER WRITE  ?");
    EXPECT_EQ(bench.programWord(0), 0x0123);
    EXPECT_EQ(bench.sent().find("Nbd"), std::string::npos);
}

TEST(BoardFaults12, MalformedReplyIsAProtocolErrorAfterEveryCheck) {
    Bench12 bench("PIC10F200", kWords);
    bench.board().inject(sim::Fault::noEndMark("br"));
    families::baseline12::Blank_All(bench.app(), bench.profile);
    run::closeMainCommand(bench.app(), run::OperationCommand::Blank);
    EXPECT_EQ(bench.app().run.report.Status12_Msg, "PROTOCOL ERROR");
    EXPECT_EQ(bench.app().run.steps.OSCCAL_Step_Result, "ERROR");
    EXPECT_EQ(bench.app().run.steps.ID_Step_Result, "BLANK");
    EXPECT_EQ(bench.app().run.steps.BackupOSC_Step_Result, "CALIB");
}

} // namespace
