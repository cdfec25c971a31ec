#include "core/model/HexLoad.h"

#include "device/model/DeviceFileTexts.h"
#include "device/model/PgmTypeTraits.h"
#include "platform/FileIo.h"

#include <algorithm>
#include <filesystem>

namespace corvex {

namespace {

using RecordsLoader = HexLoadOutcome (*)(PcBuffers&, const BufferDevice&, const ConfigWordsView&,
                                         const hex::Records&);

// The file's text, or why it cannot be read.
struct FileText {
    std::string text;
    std::optional<std::string> refusal;
};

FileText readHexFile(const std::string& path) {
    if (auto tooLarge = hexFileSizeRefusal(path))
        return {{}, std::move(tooLarge)};
    platform::FileContents file = platform::readFile(path);
    switch (file.status) {
    case platform::FileContents::Status::Missing:
        return {{}, "ファイルが見つかりません。 " + path};
    case platform::FileContents::Status::Unreadable:
        return {{}, "ファイルを読み込めませんでした。 " + path};
    case platform::FileContents::Status::Read:
        break;
    }
    return {std::move(file.bytes), std::nullopt};
}

HexLoadOutcome loadParsed(RecordsLoader load, PcBuffers& buffers, const BufferDevice& device,
                          const ConfigWordsView& cfg, const ParsedHexFile& file) {
    if (auto reason = anyDeviceRefusal(file))
        return refusedLoad(buffers, std::move(*reason));
    return load(buffers, device, cfg, file.parsed.records);
}

} // namespace

std::optional<std::string> hexFileSizeRefusal(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size <= MaxHexFileBytes)
        return std::nullopt;
    return devicefile::fileTooLarge(MaxHexFileBytes) + " " + path;
}

HexLoadOutcome refusedLoad(PcBuffers& buffers, std::string reason) {
    buffers.Hex_Load_Msg = "NG";
    HexLoadOutcome outcome;
    outcome.message = "ファイルをロードできませんでした。";
    outcome.extra = std::move(reason);
    return outcome;
}

std::string skippedLinesMessage(const std::vector<int>& lines) {
    std::string text;
    const std::size_t named = std::min(lines.size(), NamedSkippedLines);
    for (std::size_t i = 0; i < named; ++i) {
        if (i > 0)
            text += "、";
        text += std::to_string(lines[i]);
    }
    text += "行目";
    if (lines.size() > named)
        text += "ほか 計" + std::to_string(lines.size()) + "行";
    return text + "はＨＥＸデータでないので読み飛ばしました。";
}

std::string loadNotices(std::size_t outsideBytes, const hex::Records& records) {
    std::string text;
    if (outsideBytes > 0)
        text = "<<注意>>デバイスのメモリ範囲外のデータが " + std::to_string(outsideBytes) +
               " バイトあります（書き込みには使われません）。";
    if (!records.ended)
        text += (text.empty() ? "" : "\r\n") + std::string("<<注意>>") +
                std::string(hex::NoEndRecord) + "ファイルが途中で切れていないか確かめてください。";
    return text;
}

ParsedHexFile parseHexFile(const std::string& path) {
    FileText file = readHexFile(path);
    if (file.refusal)
        return {{}, std::move(file.refusal)};
    return {hex::parseRecords(file.text), std::nullopt};
}

std::optional<std::string> anyDeviceRefusal(const ParsedHexFile& file) {
    if (file.unreadable)
        return file.unreadable;
    if (!file.parsed.ok())
        return file.parsed.error;
    return hex::noRecordsReason(file.parsed.records);
}

std::optional<std::string> hexFileRefusal(const BufferDevice& device, const ParsedHexFile& file) {
    if (auto reason = anyDeviceRefusal(file))
        return reason;
    return pgmtype::isPic18F(device.PGM_TYPE) ? recordsRefusal18(device, file.parsed.records)
                                              : recordsRefusal1214(device, file.parsed.records);
}

std::optional<std::string> hexFileRefusal(const BufferDevice& device, const std::string& path) {
    return hexFileRefusal(device, parseHexFile(path));
}

HexLoadOutcome loadParsedHex1214(PcBuffers& buffers, const BufferDevice& device,
                                 const ConfigWordsView& cfg, const ParsedHexFile& file) {
    return loadParsed(loadRecords1214, buffers, device, cfg, file);
}

HexLoadOutcome loadParsedHex18(PcBuffers& buffers, const BufferDevice& device,
                               const ConfigWordsView& cfg, const ParsedHexFile& file) {
    return loadParsed(loadRecords18, buffers, device, cfg, file);
}

HexLoadOutcome loadHexFile1214(PcBuffers& buffers, const BufferDevice& device,
                               const ConfigWordsView& cfg, const std::string& path) {
    return loadParsedHex1214(buffers, device, cfg, parseHexFile(path));
}

HexLoadOutcome loadHexFile18(PcBuffers& buffers, const BufferDevice& device,
                             const ConfigWordsView& cfg, const std::string& path) {
    return loadParsedHex18(buffers, device, cfg, parseHexFile(path));
}

} // namespace corvex
