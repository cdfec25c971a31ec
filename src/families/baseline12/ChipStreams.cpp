#include "families/baseline12/ChipStreams.h"

#include "app/App.h"
#include "core/ops/ProgressDisplay.h"
#include "core/ops/StatusLine.h"
#include "families/baseline12/BlankChecks.h"
#include "families/baseline12/Exchanges.h"
#include "link/ops/ReadTexts.h"

namespace corvex::families::baseline12 {

std::optional<std::vector<std::uint8_t>> streamWords(App& app, std::string_view letters,
                                                     std::uint32_t count) {
    const double maximum = 2.0 * count + 1;
    auto words = readWords(app, letters, count, [&app, maximum](std::size_t n) {
        app.host().DoEvents();
        Module1::msgProgressBar(app, "ON", 0, maximum, static_cast<double>(n));
    });
    Module1::msgProgressBar(app, "OFF", 0, 0, 0);
    return words;
}

std::optional<std::vector<std::uint8_t>> readChip(App& app, std::string_view text,
                                                  std::string_view letters, std::uint32_t count) {
    announceStep(app, text);
    auto words = streamWords(app, letters, count);
    if (!words)
        Module1::msgCmt(app, link::kProgramReadNoEndMark, "");
    return words;
}

link::Outcome writeChip(App& app, const Profile& profile, std::span<const std::uint8_t> units) {
    const std::uint32_t p = programSize(app);
    const double maximum = 2.0 * (p + profile.progressCountExtra);
    const link::Outcome outcome =
        run12(app, wordStreamWrite(profile.writeLetters, profile.requestRule, kRequestBound),
              {.args = {p + profile.writeCountExtra},
               .units = units,
               .progress = [&app, &profile, maximum](std::size_t w) {
                   Module1::msgProgressBar(app, "ON", 0, maximum,
                                           static_cast<double>(2 * w + profile.progressLead));
                   app.host().DoEvents();
               }});
    Module1::msgProgressBar(app, "OFF", 0, 0, 0);
    return outcome;
}

} // namespace corvex::families::baseline12
