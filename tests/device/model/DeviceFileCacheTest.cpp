#include "device/model/DeviceFileCache.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace corvex;

namespace {

std::string section(const std::string& name) {
    return "#BEGIN\n" + name + "\nPGM_TYPE FLASH0\nPGM_SIZE_WORD 0x3FF\nEEPROM_BYTE 0\n#END\n";
}

} // namespace

TEST(DeviceFileCache, AnUnchangedFileIsCutOnce) {
    test::TempDir folder;
    const std::string path = folder.write("device6.ini", section("PIC1"));
    DeviceFileCache cache;
    const auto first = cache.read(path);
    ASSERT_EQ(first.status, DeviceFileBytes::Status::Read);
    const auto again = cache.read(path);
    EXPECT_EQ(again.index.get(), first.index.get());
}

TEST(DeviceFileCache, AFileChangedOnDiskIsReadAsItStands) {
    test::TempDir folder;
    const std::string path = folder.write("device6.ini", section("PIC1"));
    DeviceFileCache cache;
    ASSERT_TRUE(cache.read(path).index->find("PIC1"));
    // The same size, written at once: only the bytes tell the files apart.
    folder.write("device6.ini", section("PIC2"));
    const auto changed = cache.read(path);
    ASSERT_EQ(changed.status, DeviceFileBytes::Status::Read);
    EXPECT_TRUE(changed.index->find("PIC2"));
    EXPECT_FALSE(changed.index->find("PIC1"));

    std::filesystem::remove(path);
    const auto missing = cache.read(path);
    EXPECT_EQ(missing.status, DeviceFileBytes::Status::Missing);
    EXPECT_EQ(missing.index, nullptr);
    folder.write("device6.ini", section("PIC1"));
    EXPECT_TRUE(cache.read(path).index->find("PIC1"));
}
