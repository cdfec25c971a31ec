/*
 * Checks that File_Exist is true for a readable file, even an empty one, and false for a missing
 * file, a folder and an empty path.
 */
#include "core/model/FileExist.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

using corvex::Vb_common::File_Exist;

TEST(FileExist, OnlyAFileThatCanBeReadCounts) {
    corvex::test::TempDir folder;
    EXPECT_TRUE(File_Exist(folder.write("a.hex", ":00000001FF\r\n")));
    EXPECT_TRUE(File_Exist(folder.write("empty.hex", "")));
    EXPECT_FALSE(File_Exist(folder.file("missing.hex")));
    EXPECT_FALSE(File_Exist(folder.path()));
    EXPECT_FALSE(File_Exist(""));
}
