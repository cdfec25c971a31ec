#include "core/model/HexLoad.h"

#include "device/model/PgmTypeTraits.h"
#include "platform/FileIo.h"

#include <algorithm>

namespace corvex {

namespace {

using Loader = HexLoadOutcome (*)(PcBuffers&, const BufferDevice&, const ConfigWordsView&,
                                  std::string_view);

// The file's text, or why it cannot be read.
struct FileText {
    std::string text;
    std::optional<std::string> refusal;
};

FileText readHexFile(const std::string& path) {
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

HexLoadOutcome loadFile(Loader load, PcBuffers& buffers, const BufferDevice& device,
                        const ConfigWordsView& cfg, const std::string& path) {
    FileText file = readHexFile(path);
    if (file.refusal)
        return refusedLoad(buffers, std::move(*file.refusal));
    return load(buffers, device, cfg, file.text);
}

} // namespace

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

std::string outsideNotice(std::size_t bytes) {
    if (bytes == 0)
        return {};
    return "<<注意>>デバイスのメモリ範囲外のデータが " + std::to_string(bytes) +
           " バイトあります（書き込みには使われません）。";
}

std::optional<std::string> hexFileRefusal(const BufferDevice& device, const std::string& path) {
    FileText file = readHexFile(path);
    if (file.refusal)
        return file.refusal;
    return pgmtype::isPic18F(device.PGM_TYPE) ? hexRefusal18(device, file.text)
                                              : hexRefusal1214(device, file.text);
}

HexLoadOutcome loadHexFile1214(PcBuffers& buffers, const BufferDevice& device,
                               const ConfigWordsView& cfg, const std::string& path) {
    return loadFile(loadHex1214, buffers, device, cfg, path);
}

HexLoadOutcome loadHexFile18(PcBuffers& buffers, const BufferDevice& device,
                             const ConfigWordsView& cfg, const std::string& path) {
    return loadFile(loadHex18, buffers, device, cfg, path);
}

} // namespace corvex
