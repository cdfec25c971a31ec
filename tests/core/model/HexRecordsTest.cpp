#include "core/model/HexRecords.h"

#include <gtest/gtest.h>

using namespace corvex::hex;

TEST(HexRecords, DecodesRecordsOfEveryLineEndAndDigitCase) {
    for (std::string_view text :
         {":04001000013005288E\r\n:00000001FF\r\n", ":04001000013005288e\n:00000001ff\n",
          ":04001000013005288E\r:00000001FF"}) {
        const auto parsed = parseRecords(text);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        const auto& records = parsed.records;
        ASSERT_EQ(records.list.size(), 2u);
        const Record& r = records.list[0];
        EXPECT_EQ(r.line, 1);
        EXPECT_EQ(r.type, Data);
        EXPECT_EQ(r.offset, 0x0010);
        const auto data = records.data(r);
        EXPECT_EQ(std::vector<std::uint8_t>(data.begin(), data.end()),
                  (std::vector<std::uint8_t>{0x01, 0x30, 0x05, 0x28}));
        EXPECT_EQ(records.list[1].type, EndOfFile);
        EXPECT_TRUE(records.skippedLines.empty());
    }
}

TEST(HexRecords, ItemsEndAtCommasAndLineEndsAndLoseBlanksAndQuotes) {
    // Line 2 is empty, line 3 a comment with a comma (two items of one line), line 4 a quoted
    // record.
    const auto parsed = parseRecords(
        ":00000001FF\r\n\r\n;PIC16F84A, test\r\n   \":00000001FF\"\r\n:00000001FF  \r\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.records.skippedLines, (std::vector<int>{2, 3}));
    ASSERT_EQ(parsed.records.list.size(), 3u);
    EXPECT_EQ(parsed.records.list[1].line, 4);
    EXPECT_EQ(parsed.records.list[2].line, 5);
}

TEST(HexRecords, LinesAreTheFilesOwnLines) {
    struct Case {
        std::string_view text;
        std::vector<int> skipped;
        std::string error;
    };
    const Case cases[] = {
        // Commas split a line into items, but it stays one line of the file.
        {";a\r\n;b\r\nhello, world\r\n:0400000001300528AF\r\n",
         {1, 2, 3},
         "4行目のチェックサムが合いません。"},
        // A quoted item running over a line end counts the lines it spans.
        {"\"one\ntwo\"\n:0400000001300528AF\n", {1}, "3行目のチェックサムが合いません。"},
        // A lone CR ends a line as CR LF and LF do.
        {";a\r;b\n;c\r\n:0400000001300528AF\r\n", {1, 2, 3}, "4行目のチェックサムが合いません。"},
        // A byte-order mark is not data: the record on line 1 is read.
        {"\xEF\xBB\xBF:00000001FF\r\n", {}, ""},
    };
    for (const auto& c : cases) {
        const auto parsed = parseRecords(c.text);
        EXPECT_EQ(parsed.error, c.error) << c.text;
        EXPECT_EQ(parsed.records.skippedLines, c.skipped) << c.text;
    }
}

TEST(HexRecords, RefusesMalformedRecordsNamingTheLine) {
    struct Case {
        std::string_view text;
        std::string error;
    };
    const Case cases[] = {
        {":00000001FF\r\n:0400000001300528AF\r\n", "2行目のチェックサムが合いません。"},
        {":04000000013G0528AE\r\n:00000001FF\r\n", "1行目に16進数でない文字があります。"},
        {":1000000001\r\n:00000001FF\r\n", "1行目のデータ数がレコード長の値と合いません。"},
        {":00000001\r\n", "1行目のレコードの長さが正しくありません。"},
        {":040000000130052\r\n:00000001FF\r\n", "1行目のレコードの長さが正しくありません。"},
        {":06000000013005289C\r\n:00000001FF\r\n", "1行目のデータ数がレコード長の値と合いません。"},
        {":03000004000100F8\r\n:00000001FF\r\n", "1行目の拡張アドレスレコードが正しくありません。"},
        {":020000021000EC\r\n:00000001FF\r\n",
         "1行目のセグメントアドレスレコードには対応していません。"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseRecords(c.text).error, c.error) << c.text;
}

// A file cut at the end of a line is well formed but lacks its end record: the readers decide
// (a HEX file loads with a warning, a firmware file is refused).
TEST(HexRecords, SaysWhetherTheFileHasItsEndRecord) {
    const struct {
        std::string_view text;
        std::size_t records;
        bool ended;
    } cases[] = {
        {":04000000013005289E\r\n:00000001FF\r\n", 2, true},
        {":04000000013005289E\r\n", 1, false},
        {":04000000013005289E", 1, false},
        {"", 0, false},
        {"hello\r\n", 0, false},
    };
    for (const auto& c : cases) {
        const auto parsed = parseRecords(c.text);
        ASSERT_TRUE(parsed.ok()) << c.text << ": " << parsed.error;
        EXPECT_EQ(parsed.records.list.size(), c.records) << c.text;
        EXPECT_EQ(parsed.records.ended, c.ended) << c.text;
        EXPECT_EQ(noRecordsReason(parsed.records).has_value(), c.records == 0) << c.text;
    }
}

TEST(HexRecords, KeepsReadingAfterTheEndRecordAndAcceptsOtherTypes) {
    const auto parsed =
        parseRecords(":00000001FF\r\n:020000020000FC\r\n:0400000300000000F9\r\n:0100000041BE\r\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.records.list.size(), 4u);
}

TEST(HexRecords, WritesRecordsWithUpperCaseDigitsChecksumAndCrLf) {
    std::string out;
    appendRecord(out, EndOfFile, 0, {});
    const std::uint8_t upper[] = {0x00, 0x01};
    appendRecord(out, ExtendedLinear, 0, upper);
    const std::uint8_t data[] = {0x0a, 0xff};
    appendRecord(out, Data, 0x400E, data);
    EXPECT_EQ(out, ":00000001FF\r\n:020000040001F9\r\n:02400E000AFFA7\r\n");
}
