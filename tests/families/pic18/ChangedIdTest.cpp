// A second programming run with other ID bytes. The PIC18F2515 and PIC18F4585 erase area by
// area, and no area erase takes the ID locations: their run ends its erase with the chip erase,
// which does, so that the new ID bytes are not written over the old ones.
#include "ui/ops/OperationFrame.h"

#include "support/OverwriteAnswer.h"
#include "support/Pic18Bench.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace corvex;

namespace {

using run::OperationCommand;

class Pic18ChangedId : public testing::TestWithParam<const char*> {};

TEST_P(Pic18ChangedId, TheSecondRunWritesTheNewIdBytes) {
    test::Pic18Bench bench(GetParam());
    App& app = bench.app();
    test::fillPic18Image(app); // ID bytes 1 to 8
    ui::runMainCommand(app, OperationCommand::Program);
    ASSERT_EQ(app.run.counters.Pass_Count, 1);
    EXPECT_EQ(bench.chip().read(0x200000), 0x01);
    // Bytes with bits the first ones do not have.
    for (std::size_t k = 0; k < 8; ++k)
        app.buffers.ID_Buffer[k] = static_cast<std::uint8_t>(0x9A + k);
    test::answerOverwrite(bench.host(), true);
    ui::runMainCommand(app, OperationCommand::Program);
    EXPECT_EQ(app.run.counters.Pass_Count, 2);
    EXPECT_TRUE(bench.status().starts_with("プログラミング成功。")) << bench.status();
    for (std::uint32_t k = 0; k < 8; ++k)
        EXPECT_EQ(bench.chip().read(0x200000 + k), 0x9A + k) << k;
    ui::runMainCommand(app, OperationCommand::Verify);
    EXPECT_EQ(app.run.steps.Result_List, "OKOKOK");
    app.buffers.ID_Buffer.fill(0);
    ui::runMainCommand(app, OperationCommand::Read);
    for (std::size_t k = 0; k < 8; ++k)
        EXPECT_EQ(app.buffers.ID_Buffer[k], 0x9A + k) << k;
}

INSTANTIATE_TEST_SUITE_P(Devices, Pic18ChangedId, testing::Values("PIC18F2515", "PIC18F4585"));

} // namespace
