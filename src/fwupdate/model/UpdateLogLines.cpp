#include "fwupdate/model/UpdateLogLines.h"

#include "core/model/HexDigits.h"

#include <cstdio>

namespace corvex::fwupdate {

namespace {

std::string hex2(std::uint8_t b) {
    std::string out;
    appendHexByte(out, b);
    return out;
}

std::string hex6(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "%06X", value);
    return text;
}

std::string hex(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", value);
    return text;
}

// "1" for a fill, "2" for a word: the log's mark of the packet kind.
std::string_view kindMark(const Step& step) {
    return step.kind == StepKind::Fill ? "1" : "2";
}

const std::string kRule(48, '-');

} // namespace

std::vector<std::string> startLines(std::string_view now, std::string_view version,
                                    std::string_view file) {
    return {kRule, std::string(now) + std::string(version), std::string(now) + std::string(file),
            kRule};
}

std::string entrySentLine(std::string_view now) {
    return std::string(now) + "U";
}

std::string entryReplyLine(std::string_view replyCharacter) {
    return "\t\t←" + std::string(replyCharacter);
}

std::string packetSentLine(const Step& step) {
    const Packet packet = step.packet();
    std::string line = hex6(step.address) + hex2(packet[2]) + hex2(packet[3]);
    if (step.kind == StepKind::Fill)
        return line + "(" + hex2(step.source.high) + hex2(step.source.low) + ")1→";
    return line + "(    )2→";
}

std::string packetReplyLine(std::uint8_t reply) {
    return "\t\t\t" + hex2(reply);
}

std::string wrongReplyLine(const Step& step, std::uint8_t reply) {
    const std::string mark(kindMark(step));
    return "\t\t\t" + mark + "_正データ" + hex2(packetSum(step.packet())) + mark + "_戻データ：" +
           hex2(reply);
}

std::string entryTimeoutLine(std::string_view now) {
    return std::string(now) + "\t***　アップデートエントリー失敗　タイムアウト ***";
}

std::string packetTimeoutLine(std::string_view now, const Step& step) {
    return std::string(now) + std::string(kindMark(step)) +
           "***　アップデート失敗　タイムアウト *** " + addressDataText(step);
}

std::string failureEndLine(std::string_view now) {
    return std::string(now) + "途中でファームウエアアップデートが失敗しました。";
}

std::string successEndLine(std::string_view now, long long seconds) {
    return std::string(now) + "アップデート完了。  " + std::to_string(seconds) + "sec";
}

std::string addressDataText(const Step& step) {
    return "Address=0x" + hex(step.source.address) + " Data=0x" + hex(step.source.high) +
           hex(step.source.low);
}

} // namespace corvex::fwupdate
