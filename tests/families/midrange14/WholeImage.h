#pragma once
// A whole image for a device's buffers: every program word, every EEPROM location and the
// configuration space's words as given, so that a run writes, verifies and reads back all of
// it.

#include "app/App.h"
#include "ui/ops/OperationFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace corvex::test {

struct WholeImage {
    std::vector<std::uint8_t> program, eeprom, config;
};

// Fills the buffers: program word w is (7w + 3) within 14 bits, EEPROM location k holds
// 0xFF - k; config is CFG_Image from word 0 on.
inline WholeImage wholeImage(App& app, std::vector<std::uint8_t> config) {
    WholeImage image;
    const auto words = static_cast<std::size_t>(app.device.values.PGM_SIZE_WORD);
    const auto locations = static_cast<std::size_t>(app.device.values.EEPROM_BYTE);
    for (std::size_t w = 0; w < words; ++w) {
        image.program.push_back(static_cast<std::uint8_t>((w * 7 >> 8) & 0x3F));
        image.program.push_back(static_cast<std::uint8_t>(w * 7 + 3));
    }
    for (std::size_t k = 0; k < locations; ++k) {
        image.eeprom.push_back(0x00);
        image.eeprom.push_back(static_cast<std::uint8_t>(0xFF - k));
    }
    image.config = std::move(config);
    std::ranges::copy(image.program, app.buffers.PGM_Buffer.begin());
    std::ranges::copy(image.eeprom, app.buffers.EE_Buffer.begin());
    std::ranges::copy(image.config, app.buffers.CFG_Image.begin());
    return image;
}

// Clears the buffers where the image was.
inline void clearImage(App& app, const WholeImage& image) {
    std::fill_n(app.buffers.PGM_Buffer.begin(), image.program.size(), 0);
    std::fill_n(app.buffers.EE_Buffer.begin(), image.eeprom.size(), 0);
    std::fill_n(app.buffers.CFG_Image.begin(), image.config.size(), 0);
}

// Whether the buffer begins with bytes.
inline bool holds(std::span<const std::uint8_t> buffer, const std::vector<std::uint8_t>& bytes) {
    return std::equal(bytes.begin(), bytes.end(), buffer.begin());
}

// The verify button on the chip the image was programmed into, then the read button into
// cleared buffers: the chip verifies and gives the whole image back.
inline void expectVerifiedAndReadBack(App& app, const WholeImage& image) {
    const auto status = [&app] { return app.frmMain().LabelCmt.Caption(); };
    ui::runMainCommand(app, run::OperationCommand::Verify);
    EXPECT_EQ(status(), "ベリファイは正常終了しました。 ");
    clearImage(app, image);
    ui::runMainCommand(app, run::OperationCommand::Read);
    EXPECT_EQ(status(), "読み出し完了。 ");
    EXPECT_TRUE(holds(app.buffers.PGM_Buffer, image.program));
    EXPECT_TRUE(holds(app.buffers.EE_Buffer, image.eeprom));
    EXPECT_TRUE(holds(app.buffers.CFG_Image, image.config));
}

} // namespace corvex::test
