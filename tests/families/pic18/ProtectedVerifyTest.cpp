// The verify button on a code-protected chip. The PIC18F4585's verification stops only where
// program memory is protected: with the data EEPROM alone protected ("-D") it verifies program
// memory, the ID and configuration and leaves the protected data EEPROM out, which reads as
// zeros. The PIC18F2431 stops at every protected state.
#include "ui/ops/OperationFrame.h"

#include "support/Pic18Bench.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace corvex;

namespace {

using run::OperationCommand;

constexpr char kSkipped[] = "\rベリファイををスキップしました。             ";

struct ProtectedVerify {
    const char* device;
    std::uint16_t protectionCleared; // the bits of configuration word 5 programmed to 0
    const char* state;
    // The protection box's first line; nullptr: the chip is verified.
    const char* box;
    const char* status;
};

const ProtectedVerify kCases[] = {
    {"PIC18F4585", 0x8000, "-D", nullptr, "ベリファイは正常終了しました。 "},
    {"PIC18F4585", 0x0007, "P-", "プログラムメモリがコードプロテクトされています。",
     "ベリファイ..........ＦＬＡＳＨコードメモリーがコードプロテクトされています。 "},
    {"PIC18F4585", 0x8007, "PD",
     "プログラム＆ＥＥＰＲＯＭデータ メモリがコードプロテクトされています。",
     "ベリファイ..........プログラム＆ＥＥＰＲＯＭデータ "
     "メモリがコードプロテクトされています。 "},
    {"PIC18F2431", 0x8000, "-D", "ＥＥＰＲＯＭデータメモリがコードプロテクトされています。",
     "ベリファイ..........ＥＥＰＲＯＭデータメモリがコードプロテクトされています。 "},
};

TEST(PIC18_ProtectedVerify, WhatEachSheetVerifiesOfAProtectedChip) {
    for (const ProtectedVerify& c : kCases) {
        const std::string name = std::string(c.device) + " " + c.state;
        test::Pic18Bench bench(c.device);
        App& app = bench.app();
        test::fillPic18Image(app);
        app.device.values.config.CFG_Value[5] &= ~c.protectionCleared;
        ui::runMainCommand(app, OperationCommand::Program);
        ASSERT_EQ(app.run.counters.Pass_Count, 1) << name;
        bench.clearTranscript();
        ui::runMainCommand(app, OperationCommand::Verify);
        EXPECT_EQ(app.run.protect.CP_Status, c.state) << name;
        EXPECT_EQ(bench.status(), c.status) << name;
        // Program memory is read for the comparison only when the chip is verified.
        EXPECT_EQ(bench.sent().find("Xrsp") != std::string::npos, c.box == nullptr) << name;
        EXPECT_EQ(bench.logLines().size(), c.box ? 1u : 2u) << name;
        if (c.box) {
            ASSERT_EQ(bench.host().boxes.size(), 1u) << name;
            EXPECT_EQ(bench.host().boxes[0].prompt, c.box + std::string(kSkipped)) << name;
            EXPECT_EQ(app.frmMain().LabelCmt.ForeColor(), forms::vbRed) << name;
        } else {
            EXPECT_TRUE(bench.host().boxes.empty()) << name;
            EXPECT_EQ(app.run.steps.Result_List, "OKOKOK") << name;
        }
    }
}

} // namespace
