#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "families/baseline12/BlankChecks.h"
#include "families/baseline12/ChipStreams.h"
#include "families/baseline12/Differences.h"
#include "families/baseline12/Exchanges.h"
#include "families/baseline12/ProgramRun.h"

#include <array>
#include <optional>
#include <vector>

namespace corvex::families::baseline12 {

namespace {

void putWord(std::vector<std::uint8_t>& buffer, std::size_t word, std::uint8_t hi,
             std::uint8_t lo) {
    buffer[2 * word] = hi;
    buffer[2 * word + 1] = lo;
}

// The words the run writes besides the image's program: the OSCCAL word as the last program
// word, the ID words after program memory and the backup OSCCAL word after them.
void placeRunWords(App& app, const Profile& profile) {
    const std::size_t p = programSize(app);
    auto& pgm = app.buffers.PGM_Buffer;
    const auto& image = app.buffers.CFG_Image;
    const RunState& run = app.run;
    if (profile.osccalBoxes)
        putWord(pgm, p - 1, run.kept.Calib_Word_Hi, run.kept.Calib_Word_Lo);
    for (std::size_t k = 0; k < 4; ++k)
        putWord(pgm, p + k, image[2 * k], image[2 * k + 1]);
    if (profile.osccalBoxes)
        putWord(pgm, p + 4, run.kept.BackupOSC_Word_Hi, run.kept.BackupOSC_Word_Lo);
}

// The status-line text of a stream that stopped, by what stopped it.
std::string_view streamFailure(const link::Outcome& outcome, std::uint32_t count) {
    switch (outcome.why) {
    case link::Why::Aborted:
    case link::Why::Failed:
    case link::Why::Unexpected:
        return "PROGRAMING FASLE (ABT)";
    case link::Why::NoEndMark:
        return "PROGRAMING FALSE (EOF)";
    default:
        return outcome.awaited >= count ? "PROGRAMEING FALSE (RXO)" : "PROGRAMING FALSE (TIME OUT)";
    }
}

void failureBox(App& app, const Profile& profile) {
    if (profile.streamFailureBox)
        app.host().MsgBox("PROGRAMING FALSE", forms::vbOKOnly);
}

std::uint16_t imageConfigWord(const App& app) {
    return static_cast<std::uint16_t>(app.buffers.CFG_Image[14] << 8 | app.buffers.CFG_Image[15]);
}

constexpr link::Exchange boardConfigWrite(std::string_view letters) {
    return {
        .letters = letters,
        .fields = {link::Field::fixed(1, 2), link::Field::arg(0, 2)},
        .reply = link::ReplyForm::Bytes,
        .length = link::Count::fixed(3),
        .bound = kWordBound,
        .endMark = true,
    };
}

// The stream's head word read back and compared, then the final word as a one-word stream
// whose closing "@" says the chip took it: false when either failed.
bool configByStream(App& app, const Profile& profile) {
    const std::optional<Word12> head = readWord(app, configurationWord(profile.readLetters), 0);
    if (!head || head->value() != app.run.stream.Stream_CFG_Word)
        return false;
    const std::array<std::uint8_t, 2> word{app.buffers.CFG_Image[14], app.buffers.CFG_Image[15]};
    return run12(app,
                 wordStreamWrite(profile.configWriteLetters, profile.configRequestRule, kWordBound),
                 {.args = {1}, .units = word})
        .ok();
}

std::string configByBoardWord(App& app, const Profile& profile) {
    Module1::msgCmt(app, profile.configWriteText, "");
    const std::uint16_t expected = imageConfigWord(app);
    const link::Outcome reply =
        run12(app, boardConfigWrite(profile.configWriteLetters), {.args = {expected}});
    const std::optional<Word12> held = reply.ok() ? wordAt(reply.bytes, 0) : std::nullopt;
    const std::uint16_t mask = profile.configCompareMask;
    return held && (held->value() & mask) == (expected & mask) ? "WRITTEN" : "ERROR";
}

} // namespace

std::string Write_PGM(App& app, const Profile& profile, std::string_view erased) {
    Module1::msgCmt(app, "NOW PROGRAMING", "");
    const std::uint32_t count = programSize(app) + profile.writeCountExtra;
    std::vector<std::uint8_t> units;
    units.reserve(2 * std::size_t{count});
    if (profile.streamLeadsWithConfig) {
        const auto cp = static_cast<std::uint16_t>(app.device.values.CP);
        app.run.stream.Stream_CFG_Word = imageConfigWord(app) | cp;
        units.push_back(static_cast<std::uint8_t>(app.run.stream.Stream_CFG_Word >> 8));
        units.push_back(static_cast<std::uint8_t>(app.run.stream.Stream_CFG_Word));
    }
    placeRunWords(app, profile);
    const auto& pgm = app.buffers.PGM_Buffer;
    units.insert(units.end(), pgm.begin(),
                 pgm.begin() + static_cast<std::ptrdiff_t>(2 * std::size_t{count} - units.size()));
    traceIdWords(app, "PGM :");

    const link::Outcome outcome = writeChip(app, profile, units);
    if (!outcome.ok()) {
        Module1::msgCmt(app, streamFailure(outcome, count), "");
        failureBox(app, profile);
        return "ERROR";
    }
    if (profile.streamFailureBox && erased == "ERROR") {
        failureBox(app, profile);
        return "ERROR";
    }
    Module1::msgCmt(app, "PROGRAMING SUCCESS", "");
    return "WRITTEN";
}

std::string Verify_PGM_Written(App& app, const Profile& profile) {
    const std::uint32_t p = programSize(app);
    const std::uint32_t count = p + profile.verifyWrittenExtra;
    const auto words = readChip(app, profile.verifyWrittenText, profile.readLetters, count);
    if (!words)
        return "ERROR";
    std::string result = "WRITTEN";
    placeRunWords(app, profile);
    const auto& pgm = app.buffers.PGM_Buffer;
    DifferenceList differences(app);
    for (std::size_t r = 1; r < count; ++r) {
        const std::size_t i = 2 * r;
        const auto read = static_cast<std::uint16_t>((*words)[i] << 8 | (*words)[i + 1]);
        const auto expected = static_cast<std::uint16_t>(pgm[i - 2] << 8 | pgm[i - 1]);
        if (i == 2 * std::size_t{p})
            app.run.report.Verify_Calib_Text = "0x" + fourDigits(read);
        if (read != expected) {
            differences.add(
                writtenDifferenceLine(static_cast<std::uint16_t>(r - 1), expected, read));
            result = "ERROR";
        }
        if (differences.full())
            return "ERROR";
    }
    return result;
}

std::string Write_CFG(App& app, const Profile& profile, std::string_view held) {
    if (profile.configWrite == ConfigWrite::ReadBackThenStream)
        return configByStream(app, profile) ? std::string(held) : "ERROR";
    return configByBoardWord(app, profile);
}

} // namespace corvex::families::baseline12
