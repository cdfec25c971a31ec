#include "core/model/HexRecords.h"

#include "core/model/HexDigits.h"
#include "core/model/ListItems.h"

#include <array>
#include <cstdio>

namespace corvex::hex {

namespace {

int hexValue(char c) {
    return hexDigitValue(c, true).value_or(-1);
}

} // namespace

std::string lineReason(int line, std::string_view what) {
    return std::to_string(line) + "行目" + std::string(what);
}

std::optional<std::string> noRecordsReason(const Records& records) {
    if (!records.list.empty())
        return std::nullopt;
    return std::string("ＨＥＸデータのレコードが1行もありません。");
}

std::string addressReason(int line, std::uint32_t address) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%04X", static_cast<unsigned>(address));
    return lineReason(line, "のアドレス" + std::string(hex) + "は読み込める範囲の外です。");
}

ParseResult parseRecords(std::string_view text) {
    ParseResult result;
    Records& out = result.records;
    int line = 0;
    std::uint16_t upper = 0;
    auto refuse = [&](std::string_view what) {
        if (result.error.empty())
            result.error = lineReason(line, what);
    };
    auto take = [&](std::string_view item) {
        if (item.empty() || item.front() != ':') {
            // A line split at its commas is still one line of the file.
            if (out.skippedLines.empty() || out.skippedLines.back() != line)
                out.skippedLines.push_back(line);
            return;
        }
        const std::string_view digits = item.substr(1);
        // Each digit pair is read once: checked, summed and kept. The count byte (the first),
        // the offset, the type and the checksum (the last) are no data.
        const std::size_t first = out.bytes.size();
        auto drop = [&](std::string_view what) {
            out.bytes.resize(first);
            refuse(what);
        };
        std::array<std::uint8_t, 4> head{};
        std::size_t count = 0;
        unsigned sum = 0;
        for (std::size_t i = 0; i + 1 < digits.size(); i += 2, ++count) {
            const int high = hexValue(digits[i]);
            const int low = hexValue(digits[i + 1]);
            if (high < 0 || low < 0)
                return drop("に16進数でない文字があります。");
            const auto b = static_cast<std::uint8_t>(high * 16 + low);
            sum += b;
            if (count < head.size())
                head[count] = b;
            else
                out.bytes.push_back(b);
        }
        if (digits.size() % 2 != 0 && hexValue(digits.back()) < 0)
            return drop("に16進数でない文字があります。");
        if (digits.size() < 10 || digits.size() % 2 != 0)
            return drop("のレコードの長さが正しくありません。");
        out.bytes.pop_back();
        Record r;
        r.line = line;
        r.first = first;
        r.length = out.bytes.size() - first;
        r.offset = static_cast<std::uint16_t>(head[1] << 8 | head[2]);
        r.type = head[3];
        if (head[0] != r.length)
            return drop("のデータ数がレコード長の値と合いません。");
        if ((sum & 0xFF) != 0)
            return drop("のチェックサムが合いません。");
        r.upper = upper;
        if (r.type == ExtendedLinear) {
            if (r.length != 2)
                return refuse("の拡張アドレスレコードが正しくありません。");
            const auto address = out.data(r);
            upper = static_cast<std::uint16_t>(address[0] << 8 | address[1]);
        }
        if (r.type == ExtendedSegment) {
            const auto segment = out.data(r);
            if (r.length != 2 || segment[0] != 0 || segment[1] != 0)
                return refuse("のセグメントアドレスレコードには対応していません。");
        }
        if (r.type == EndOfFile)
            out.ended = true;
        out.list.push_back(r);
    };
    const std::vector<ListItem> items = listItems(text);
    out.list.reserve(items.size());
    out.bytes.reserve(text.size() / 2);
    for (const ListItem& item : items) {
        line = item.line;
        take(item.text);
        if (!result.error.empty())
            break;
    }
    return result;
}

void appendRecord(std::string& out, std::uint8_t type, std::uint16_t offset,
                  std::span<const std::uint8_t> data) {
    unsigned sum = 0;
    auto put = [&](std::uint8_t b) {
        appendHexByte(out, b);
        sum += b;
    };
    out.push_back(':');
    put(static_cast<std::uint8_t>(data.size()));
    put(static_cast<std::uint8_t>(offset >> 8));
    put(static_cast<std::uint8_t>(offset & 0xFF));
    put(type);
    for (std::uint8_t b : data)
        put(b);
    put(static_cast<std::uint8_t>(-sum & 0xFF));
    out += "\r\n";
}

} // namespace corvex::hex
