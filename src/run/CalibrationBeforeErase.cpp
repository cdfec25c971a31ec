#include "run/CalibrationBeforeErase.h"

#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "run/KeptCalibrationFile.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace corvex::run {

namespace {

using Source = CalibrationChoice::Source;

constexpr std::string_view kTitle = "キャリブレーションデータ";
constexpr int kQuestion = forms::vbYesNo | forms::vbExclamation | forms::vbDefaultButton2;
// A kept entry with more to come: "いいえ" shows the next one.
constexpr int kQuestionWithNext =
    forms::vbYesNoCancel | forms::vbExclamation | forms::vbDefaultButton2;

bool yes(App& app, const std::string& prompt) {
    return app.host().MsgBox(prompt, kQuestion, std::string(kTitle)) == forms::vbYes;
}

CalibrationChoice stop(App& app, const std::string& status) {
    Module1::msgCmt(app, status, "");
    return {.source = Source::Stop, .stopStatus = status};
}

// The status line of a run that stops because the chip's values are erased.
std::string erasedStop(std::string_view operation) {
    return "redキャリブレーションデータが消去されています。　" + std::string(operation) +
           "を中止しました。";
}

std::string stopLine(std::string_view operation) {
    return "「いいえ」で" + std::string(operation) + "を中止します。";
}

// An intact chip's values are kept before the erase takes them. A work folder that cannot
// take them is said, and the run goes on only after a yes; nullopt then.
std::optional<CalibrationChoice> notKept(App& app, const CalibrationCheck& check) {
    if (!check.taken || saveKeptCalibration(app, check.chip) != KeptCalibrationSave::Failed)
        return std::nullopt;
    if (yes(app, "キャリブレーションデータを作業フォルダに保存できませんでした。\r" +
                     keptCalibrationPath(app) +
                     "\r\r途中で中断すると、ＰＩＣ内部のキャリブレーションデータが失われます。\r"
                     "このまま" +
                     std::string(check.operation) + "を続けますか？"))
        return std::nullopt;
    return stop(app, "redキャリブレーションデータを保存できませんでした。　" +
                         std::string(check.operation) + "を中止しました。");
}

// A kept entry that holds every value the run writes.
struct Candidate {
    CalibrationValues values;
    std::string savedAt;
};

// The kept entries that hold the chip's values, the latest kept first: the chip taken out of
// the latest cut-off run is the likeliest to be back. A chip that still holds some of its
// values is known by them: only the entries that agree with them can be its own, unless none
// does.
std::vector<Candidate> candidates(const KeptCalibrationLookup& lookup,
                                  const CalibrationCheck& check) {
    std::vector<Candidate> found;
    for (auto entry = lookup.entries.rbegin(); entry != lookup.entries.rend(); ++entry)
        if (const auto values = keptValuesFor(*entry, check.chip))
            found.push_back({*values, entry->savedAt});
    std::vector<Candidate> agreeing;
    std::ranges::copy_if(found, std::back_inserter(agreeing), [&](const Candidate& candidate) {
        return holdsValues(candidate.values, check.held);
    });
    return agreeing.empty() ? found : agreeing;
}

// The kept entries, one question each: "はい" writes the entry; with more entries to come
// "いいえ" shows the next and "キャンセル" stops, and the last entry's "いいえ" stops.
std::optional<CalibrationValues> chosenEntry(App& app, const CalibrationCheck& check,
                                             const std::string& found,
                                             const std::vector<Candidate>& entries) {
    const std::string operation(check.operation);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const bool last = i + 1 == entries.size();
        const std::string count =
            entries.size() == 1
                ? std::string()
                : "（" + std::to_string(entries.size()) + "件中" + std::to_string(i + 1) + "件目）";
        const std::string prompt =
            found + "作業フォルダに保存してあるキャリブレーションデータ" + count + "\r　" +
            calibrationValuesText(entries[i].values) + "\r（" + entries[i].savedAt +
            " に保存）\rを書き込みますか？\r\r" +
            (last ? stopLine(operation)
                  : "「いいえ」で次のキャリブレーションデータを表示します。\r「キャンセル」で" +
                        operation + "を中止します。");
        const int answer =
            app.host().MsgBox(prompt, last ? kQuestion : kQuestionWithNext, std::string(kTitle));
        if (answer == forms::vbYes)
            return entries[i].values;
        if (last || answer != forms::vbNo)
            return std::nullopt;
    }
    return std::nullopt;
}

// The values to write instead of the erased ones, after the user's yes.
CalibrationChoice replacement(App& app, const CalibrationCheck& check) {
    const std::string found = "ＰＩＣ内部のキャリブレーションデータが消去されています。\r　" +
                              calibrationValuesText(check.chip) + "\r前回の" +
                              std::string(check.operation) +
                              "が途中で中断された可能性があります。\r\r";
    const KeptCalibrationLookup lookup = lookUpKeptCalibration(app);
    if (const std::vector<Candidate> entries = candidates(lookup, check); !entries.empty()) {
        std::optional<CalibrationValues> chosen = chosenEntry(app, check, found, entries);
        if (!chosen)
            return stop(app, erasedStop(check.operation));
        app.run.kept.Kept_Calibration_Entry = chosen;
        return {.source = Source::Kept, .values = std::move(*chosen)};
    }
    const std::string none =
        lookup.status == KeptCalibrationLookup::Status::None
            ? "作業フォルダに保存してあるキャリブレーションデータはありません。\r"
            : "作業フォルダのキャリブレーションデータ(" +
                  keptCalibrationFileName(app.device.Device_Name) + ")は使用できません。\r";
    if (check.typed) {
        if (yes(app, found + none + "入力欄のキャリブレーションデータ\r　" +
                         calibrationValuesText(*check.typed) + "\rを書き込みますか？\r\r" +
                         stopLine(check.operation)))
            return {.source = Source::Typed, .values = *check.typed};
        return stop(app, erasedStop(check.operation));
    }
    app.host().MsgBox(found + none +
                          "入力欄のキャリブレーションデータも正しくありません。\r"
                          "キャリブレーションデータを入力欄に入力してから、もう一度" +
                          std::string(check.operation) + "してください。",
                      forms::vbCritical | forms::vbOKOnly, std::string(kTitle));
    return stop(app, erasedStop(check.operation));
}

// Whether the chip holds one of the erased forms where a kept entry holds another value: the
// chip's run was cut off after it wrote only some of its values back. A chip whose values are
// an entry's exactly is that entry's chip, intact.
bool erasedAgainstKept(App& app, const CalibrationCheck& check) {
    if (check.erasedForms.empty())
        return false;
    const KeptCalibrationLookup lookup = lookUpKeptCalibration(app);
    if (lookup.status != KeptCalibrationLookup::Status::Kept ||
        std::ranges::any_of(lookup.entries, [&](const KeptCalibration& entry) {
            return sameValues(entry.values, check.chip);
        }))
        return false;
    return std::ranges::any_of(lookup.entries, [&](const KeptCalibration& entry) {
        const std::optional<CalibrationValues> kept = keptValuesFor(entry, check.erasedForms);
        if (!kept)
            return false;
        for (std::size_t i = 0; i < kept->size(); ++i) {
            const CalibrationValue& erased = check.erasedForms[i];
            const auto chip = std::ranges::find(check.chip, erased.name, &CalibrationValue::name);
            if (chip != check.chip.end() && chip->value == erased.value &&
                (*kept)[i].value != erased.value)
                return true;
        }
        return false;
    });
}

} // namespace

CalibrationChoice calibrationBeforeErase(App& app, const CalibrationCheck& check) {
    app.run.kept.Kept_Calibration_Entry.reset();
    const bool cutOff = erasedAgainstKept(app, check);
    if (check.intact && !cutOff) {
        if (std::optional<CalibrationChoice> stopped = notKept(app, check))
            return std::move(*stopped);
        app.run.kept.Kept_Calibration_Entry = check.chip;
    }
    if (!check.erased && !(cutOff && check.ownValues))
        return {.source = Source::Chip, .values = check.chip};
    return replacement(app, check);
}

} // namespace corvex::run
