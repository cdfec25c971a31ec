// The extended window's program-memory read of every family through its button, against the
// emulated board: both reads decide what the status line ends with.
#include "app/App.h"
#include "ui/ops/OperationBench.h"
#include "ui/windows/frmExtend_Program.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace corvex::ui {
namespace {

// The read ends with its family's text when both reads came whole (the 14-bit modules' own
// text, the PIC18 configuration read's); a read that fails leaves its own text, in its colour.
// Either way it forgets the configuration words read; the PIC12F683 releases the port, the
// others leave it to the next operation.
struct ExtendedRead {
    const char* device;
    std::vector<sim::Fault> faults;
    const char* status;
    forms::Color color = forms::vbBlack;
};

const ExtendedRead kExtendedReads[] = {
    {"PIC12F683", {}, "Ｆｌａｓｈプログラムメモリ＆コンフィグレーションワード 読み出し終了 "},
    {"PIC16F887", {}, "Ｆｌａｓｈプログラムメモリ＆コンフィグレーションワード　読み出し終了 "},
    {"PIC16F684",
     {sim::Fault::silence("rsp")},
     "プログラムメモリ読み出し失敗。　　終了コードを受信できませんでした。 "},
    {"PIC16F684",
     {sim::Fault::silence("rsc")},
     "コンフィギュレーションワード読み出し失敗。　　読み出しデータ不足。 "},
    {"PIC12F683",
     {sim::Fault::silence("rsc")},
     "リード..........コンフィギュレーションワードのリードで通信タイムアウトが起きました。 "},
    {"PIC18F452", {}, "読み出し完了。 "},
    {"PIC18F4585", {}, "読み出し完了。 "},
    {"PIC18F452",
     {sim::Fault::silence("Xrsp")},
     "プログラムメモリ読み出しブランクチェック失敗。　　終了コードを受信できませんでした。 "},
    {"PIC18F4585", {sim::Fault::silence("Xrsp")}, "プログラムメモリ リードエラー。 "},
    {"PIC18F2515", {sim::Fault::silence("Xrsp")}, "プログラムメモリ リードエラー。 "},
    {"PIC18F2420", {sim::Fault::silence("Xrsp")}, "プログラムメモリ リードエラー。 "},
    {"PIC18F2550", {sim::Fault::silence("Xrsp")}, "プログラムメモリ リードエラー。 "},
    {"PIC18F4585",
     {sim::Fault::silence("Xrsc")},
     "コンフィギュレーションワード読み出し失敗。　　読み出しデータ不足。 ",
     forms::vbRed},
    // Both fail: the program read's text, the configuration read's below it in its colour.
    {"PIC18F4585",
     {sim::Fault::silence("Xrsp"), sim::Fault::silence("Xrsc")},
     "プログラムメモリ リードエラー。 \r\nコンフィギュレーションワード読み出し失敗。　　"
     "読み出しデータ不足。 ",
     forms::vbRed},
};

TEST(ExtendedRead, EndsWithItsTextOnlyWhenBothReadsCameWhole) {
    for (const ExtendedRead& row : kExtendedReads) {
        const std::string_view device = row.device;
        const bool f683 = device == "PIC12F683";
        test::OperationBench bench(row.device);
        App& app = bench.app();
        app.device.values.PGM_SIZE_WORD = 8;
        const bool pic18 = device.starts_with("PIC18");
        if (!pic18)
            bench.chip().program(0x2007, 0x3FD4);
        for (const sim::Fault& fault : row.faults)
            bench.bench().board().inject(fault);
        app.frmExtend_Program().Cmd_PGM_Read_Click();
        if (row.faults.empty() && !pic18) {
            EXPECT_EQ(app.buffers.CFG_Image[15], 0xD4) << row.device;
        }
        EXPECT_EQ(bench.status(), row.status) << row.device;
        EXPECT_EQ(app.frmMain().LabelCmt.ForeColor(), row.color) << row.status;
        EXPECT_FALSE(app.device.values.config.CFG_Read_Flag) << row.status;
        EXPECT_EQ(app.link.MSCom.PortOpen(), !f683) << row.status;
    }
}

} // namespace
} // namespace corvex::ui
