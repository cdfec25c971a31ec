// The build-and-program command from source to chip: gpasm builds the source of the loaded
// HEX file, the open command reloads it, and the program command writes it to the chip in
// the emulated board's socket.
#include "tools/ops/SourceBuild.h"

#include "support/RunTool.h"
#include "support/TempDir.h"
#include "ui/ops/OperationBench.h"

#include <gtest/gtest.h>

using namespace corvex;

TEST(BuildProgram, TheBuiltFileReachesTheChip) {
    test::OperationBench bench("PIC16F84A");
    App& app = bench.app();
    test::TempDir dir;
    dir.write("led.asm", "\tlist p=16f84a\n\torg 0\n\tmovlw 0x01\n\tgoto 5\n\torg 5\n"
                         "\tincf 0x20,F\n\tgoto 5\n\tend\n");
    // The build's tool is gpasm itself, run where the program would have run it.
    bench.bench().processes().onStart = [](const std::vector<std::string>& argv,
                                           const std::string& folder) {
        test::runTool({"gpasm", "-o", folder + "/led.hex", folder + "/" + argv.back()});
    };
    app.settings6.AsmFilePathWithFileName = "/usr/bin/gpasm";
    app.buffers.Hex_File_Path = dir.file("led.hex");

    app.frmMain().mnuAsmReloadProgram_Click();

    EXPECT_TRUE(bench.status().starts_with("プログラミング成功。")) << bench.status();
    EXPECT_EQ(app.run.counters.Pgm_Count, 1);
    EXPECT_EQ(bench.chip().raw(0), 0x3001);
    EXPECT_EQ(bench.chip().raw(1), 0x2805);
    EXPECT_EQ(bench.chip().raw(5), 0x0AA0);
    EXPECT_EQ(bench.chip().raw(6), 0x2805);
    EXPECT_EQ(bench.chip().raw(2), 0x3FFF);
}
