#include "families/midrange14/CalibrationKeeping.h"

#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "families/midrange14/CalibrationPanel.h"
#include "families/midrange14/ConfigSpaceReply.h"
#include "families/midrange14/Exchanges.h"
#include "run/CalibrationBeforeErase.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

namespace corvex::families::midrange14 {

namespace {

constexpr std::uint16_t kErased = 0x3FFF;
// Where the sheet's calibration words begin in CFG_Image.
constexpr std::size_t firstCalibrationByte(const Profile& profile) {
    return 2 * profile.layout.firstCalibrationWord;
}

CalibrationValues valuesOf(const std::vector<std::uint16_t>& words) {
    CalibrationValues values;
    for (std::size_t i = 0; i < words.size(); ++i)
        values.push_back({"CALIB" + std::to_string(i + 1), words[i], 4});
    return values;
}

// The chip's words: those the blank check read, or a read of their own.
std::optional<std::vector<std::uint16_t>> chipWords(App& app, const Profile& profile,
                                                    bool blankChecked) {
    if (blankChecked)
        return app.run.kept.Calib_Words_Read;
    const std::size_t words = profile.layout.wordsRead;
    const link::Outcome reply =
        runExchange(app, profile, configSpaceRead(profile, words, link::AckPolicy::before()));
    if (!reply.ok())
        return std::nullopt;
    return calibrationWordsOf(reply.bytes, profile.layout, words);
}

// The words the selectors spell, CFG_Image left as it was.
std::vector<std::uint16_t> selectorWords(App& app, const Profile& profile) {
    auto& image = app.buffers.CFG_Image;
    std::array<std::uint8_t, 4> saved{};
    const std::size_t first = firstCalibrationByte(profile);
    std::copy_n(image.begin() + first, saved.size(), saved.begin());
    composeCalibration(app, profile);
    std::vector<std::uint16_t> words =
        calibrationWordsOf(image, profile.layout, profile.layout.wordsRead);
    std::copy(saved.begin(), saved.end(), image.begin() + first);
    return words;
}

} // namespace

bool calibrationBeforeErase(App& app, const Profile& profile, bool blankChecked) {
    // A module that never writes the calibration words has nothing to put back.
    if (!profile.layout.writesCalibration())
        return true;
    auto& main = app.frmMain();
    const std::optional<std::vector<std::uint16_t>> chip = chipWords(app, profile, blankChecked);
    if (!chip || chip->size() != profile.layout.calibrationWords) {
        Module1::msgCmt(
            app,
            "redキャリブレーションデータを読み出せませんでした。　プログラミングを中止しました。",
            "");
        return false;
    }
    const bool chipValues = main.Chk_12F_CalibData_Select.Value() == forms::vbChecked;
    const bool intact = std::ranges::any_of(*chip, [](std::uint16_t w) { return w != kErased; });
    const CalibrationValues values = valuesOf(*chip);
    CalibrationValues held;
    std::ranges::copy_if(values, std::back_inserter(held),
                         [](const CalibrationValue& value) { return value.value != kErased; });
    const run::CalibrationChoice choice = run::calibrationBeforeErase(
        app, {
                 .chip = values,
                 .intact = intact,
                 .taken = !chipValues,
                 .erased = chipValues && !intact,
                 .ownValues = chipValues,
                 .erasedForms = valuesOf(std::vector<std::uint16_t>(chip->size(), kErased)),
                 .held = held,
                 .typed = valuesOf(selectorWords(app, profile)),
             });
    using Source = run::CalibrationChoice::Source;
    if (choice.source == Source::Stop)
        return false;
    if (choice.source == Source::Chip)
        return true;
    auto& image = app.buffers.CFG_Image;
    const std::size_t first = firstCalibrationByte(profile);
    std::vector<std::uint16_t> accepted;
    for (std::size_t i = 0; i < choice.values.size(); ++i) {
        accepted.push_back(static_cast<std::uint16_t>(choice.values[i].value));
        image[first + 2 * i] = static_cast<std::uint8_t>(choice.values[i].value >> 8);
        image[first + 2 * i + 1] = static_cast<std::uint8_t>(choice.values[i].value);
    }
    // The write composes the words from the selectors, hidden ones too: they must spell the
    // accepted words exactly, or another word would be written and verified in their place.
    selectCalibration(app, profile);
    if (selectorWords(app, profile) != accepted) {
        Module1::msgCmt(app,
                        "redキャリブレーションデータを設定できませんでした。　プログラミングを中止"
                        "しました。",
                        "");
        return false;
    }
    main.Chk_12F_CalibData_Select.Value = forms::vbUnchecked;
    return true;
}

} // namespace corvex::families::midrange14
