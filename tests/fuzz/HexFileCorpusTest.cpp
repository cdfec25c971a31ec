// The HEX readers' fuzz target run over its seed corpus (every HEX file of the fixtures) as a
// test: for each layout, the check before a load and the load agree, and a refused file leaves
// the buffers as they were. The target stops the process at the first disagreement.
#include "platform/FileIo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace corvex {
namespace {

TEST(HexFileCorpus, EverySeedFileIsReadAlikeByTheCheckAndTheLoad) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CORVEX_FIXTURES "/hex")) {
        if (entry.path().extension() != ".hex")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        const platform::FileContents file = platform::readFile(entry.path().string());
        ASSERT_EQ(file.status, platform::FileContents::Status::Read);
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(file.bytes.data()),
                                         file.bytes.size()),
                  0);
        ++files;
    }
    EXPECT_GT(files, 0);
}

} // namespace
} // namespace corvex
