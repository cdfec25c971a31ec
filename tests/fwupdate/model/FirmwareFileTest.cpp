#include "fwupdate/model/FirmwareFile.h"

#include <gtest/gtest.h>

namespace corvex::fwupdate {
namespace {

TEST(FirmwareFile, TakesWordsLowByteFirstAtTheirByteAddressHalved) {
    const FirmwareFile file = readFirmwareFile(":020000040000FA\r\n"
                                               ";a comment line\r\n"
                                               ":0400200005288A0124\n"
                                               ":02400E00323F3F\r\n"
                                               ":00000001FF\r\n");
    ASSERT_TRUE(file.ok()) << file.error;
    EXPECT_EQ(file.words, (std::vector<FileWord>{
                              {0x0010, 0x28, 0x05}, {0x0011, 0x01, 0x8A}, {0x2007, 0x3F, 0x32}}));
}

TEST(FirmwareFile, RefusesAnythingTheBoardCouldBeLeftHalfFlashedBy) {
    struct Case {
        const char* file;
        const char* error;
    };
    const Case cases[] = {
        {":0400200005288A0124\r\n:0400240005288A01F9\r\n:00000001FF\r\n",
         "2行目のチェックサムが合いません。"},
        {":0400200005288A0124\r\n:02002400", "2行目のレコードの長さが正しくありません。"},
        {":0400200005288A0124\r\n", "ファイルの終わりを示すレコード(:00000001FF)がありません。"},
        {":03002000052801AF\r\n:00000001FF\r\n",
         "1行目のデータがワード単位（偶数バイト）ではありません。"},
        {":020021000528B0\r\n:00000001FF\r\n",
         "1行目のアドレスがワード単位（偶数アドレス）ではありません。"},
        {":020000040001F9\r\n:020000000528D1\r\n:00000001FF\r\n",
         "2行目のアドレス0x10000は読み込める範囲の外です。"},
        {":0400000500000000F7\r\n:00000001FF\r\n", "1行目のレコードの種類には対応していません。"},
        {":0400000300000000F9\r\n:00000001FF\r\n", "1行目のレコードの種類には対応していません。"},
        {":02400E00323F3F\r\n:00000001FF\r\n", "ボードに書き込むプログラムデータがありません。"},
        {":00000001FF\r\n", "ボードに書き込むプログラムデータがありません。"},
        {"", "ファイルの終わりを示すレコード(:00000001FF)がありません。"},
    };
    for (const Case& c : cases) {
        const FirmwareFile file = readFirmwareFile(c.file);
        EXPECT_EQ(file.error, c.error) << c.file;
        EXPECT_TRUE(file.words.empty()) << c.file;
    }
}

} // namespace
} // namespace corvex::fwupdate
