#include "fwupdate/model/FirmwareFile.h"

#include "core/model/HexRecords.h"
#include "fwupdate/model/TransferPlan.h"

#include <algorithm>

namespace corvex::fwupdate {

namespace {

bool isFirmwareRecordType(std::uint8_t type) {
    return type == hex::Data || type == hex::EndOfFile || type == hex::ExtendedSegment ||
           type == hex::ExtendedLinear;
}

// Why a record cannot be part of an update file; empty when it can.
std::string recordError(const hex::Record& r) {
    if (!isFirmwareRecordType(r.type))
        return hex::lineReason(r.line, "のレコードの種類には対応していません。");
    if (r.type != hex::Data)
        return {};
    if (r.upper != 0)
        return hex::addressReason(r.line, r.address());
    if (r.offset % 2 != 0)
        return hex::lineReason(r.line, "のアドレスがワード単位（偶数アドレス）ではありません。");
    if (r.length % 2 != 0)
        return hex::lineReason(r.line, "のデータがワード単位（偶数バイト）ではありません。");
    return {};
}

} // namespace

FirmwareFile readFirmwareFile(std::string_view text) {
    FirmwareFile file;
    const hex::ParseResult parsed = hex::parseRecords(text);
    if (!parsed.ok()) {
        file.error = parsed.error;
        return file;
    }
    // The board's processor is written whole from the file: a file cut short is never sent.
    if (!parsed.records.ended) {
        file.error = hex::NoEndRecord;
        return file;
    }
    for (const hex::Record& r : parsed.records.list) {
        if (std::string error = recordError(r); !error.empty()) {
            file.words.clear();
            file.error = std::move(error);
            return file;
        }
        if (r.type != hex::Data)
            continue;
        const auto data = parsed.records.data(r);
        for (std::size_t i = 0; i + 1 < data.size(); i += 2)
            file.words.push_back(
                {static_cast<std::uint16_t>((r.offset + i) / 2), data[i + 1], data[i]});
    }
    if (std::none_of(file.words.begin(), file.words.end(),
                     [](const FileWord& w) { return isSent(w.address); })) {
        file.words.clear();
        file.error = "ボードに書き込むプログラムデータがありません。";
    }
    return file;
}

} // namespace corvex::fwupdate
