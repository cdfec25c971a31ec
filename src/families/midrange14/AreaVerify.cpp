#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "families/midrange14/AreaReply.h"
#include "families/midrange14/Verification.h"
#include "link/ops/VerifyDifferences.h"
#include "link/ops/VerifyTexts.h"

namespace corvex::families::midrange14 {

namespace {

constexpr std::string_view kPgmVerifying = "ベリファイ中..........プログラムメモリー";
constexpr std::string_view kEeVerifying = "ベリファイ中..........データメモリー";

// A reply that came whole (its end mark may be wrong): every data byte is there to compare.
bool cameWhole(const link::Outcome& reply) {
    return reply.ok() || reply.why == link::Why::NoEndMark;
}

unsigned wordOf(std::span<const std::uint8_t> bytes, std::size_t i) {
    return static_cast<unsigned>(bytes[i] << 8 | bytes[i + 1]);
}

} // namespace

std::string Verify_PGM(App& app, const Profile& profile) {
    announceStep(app, kPgmVerifying);
    const std::size_t words = programWords(app);
    const link::Outcome reply = programReply(app, profile, words);
    if (!cameWhole(reply)) {
        Module1::msgCmt(app, link::kProgramVerifyShort, "");
        return "NG";
    }
    std::string result = "OK";
    const auto& buffer = app.buffers.PGM_Buffer;
    link::ProgramDifferences differences(app, link::NoteBreaks::TwoAfter);
    for (std::size_t i = 0; i < 2 * words; i += 2) {
        const unsigned read = wordOf(reply.bytes, i);
        const unsigned expected = wordOf(buffer, i);
        if (read != expected) {
            differences.add(static_cast<std::uint32_t>(i / 2), expected, read);
            result = "NG";
        }
        if (differences.full())
            return result;
        app.run.stream.Rx_Position = static_cast<std::int32_t>(i);
    }
    return result == "OK" && reply.ok() ? "OK" : "NG";
}

std::string Verify_EE(App& app, const Profile& profile, std::string_view earlier) {
    announceStep(app, kEeVerifying);
    const std::size_t locations = eepromLocations(app);
    if (locations == 0) {
        Module1::msgCmt(app, link::kNoEepromOnChip, "");
        return "--";
    }
    const link::Outcome reply = eepromReply(app, profile, locations);
    if (!cameWhole(reply)) {
        Module1::msgCmt(app, link::kEepromVerifyShort, "");
        return "NG";
    }
    std::string result(earlier);
    if (link::listEepromDifferences(app, reply.bytes, locations))
        result = "NG";
    if (result == "NG")
        return result;
    if (reply.ok())
        return "OK";
    Module1::msgCmt(app, link::kEepromVerifyNoEndMark, "");
    return "NG";
}

} // namespace corvex::families::midrange14
