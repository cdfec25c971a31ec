#include "families/baseline12/BlankChecks.h"

#include "app/App.h"
#include "core/model/HexDigits.h"
#include "core/ops/StatusLine.h"
#include "device/ops/ConfigGrid.h"
#include "families/baseline12/Exchanges.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace corvex::families::baseline12 {

namespace {

// The largest program memory of a 12-bit part, whose word addresses have 12 bits.
constexpr std::uint32_t kMaxProgramWords = 0x0FF0;

// What a calibration-word check does with the word besides its status.
enum class Keep { Osccal, Backup, Nothing };

std::string wordStatus(Word12 word) {
    return word.value() == kErasedWord ? "BLANK" : "WRITTEN";
}

std::string calibrationStatus(Word12 word) {
    return isMovlw(word) ? "CALIB" : wordStatus(word);
}

std::string configurationCheck(App& app, const Profile& profile, bool show) {
    Module1::msgCmt(app, "BLANK CHECK = CONFIG WORD", "");
    const std::optional<Word12> word = readWord(app, configurationWord(profile.readLetters), 0);
    if (!word)
        return "ERROR";
    const auto mask = static_cast<std::uint32_t>(app.device.values.CP);
    app.run.protect.CP_Status = (word->value() & mask) == mask ? "NO_PROTECT" : "PROTECT";
    if (show) {
        app.buffers.CFG_Image[14] = word->hi;
        app.buffers.CFG_Image[15] = word->lo;
        const auto shown = static_cast<std::uint16_t>((word->hi & 0x0F) << 8 | word->lo);
        app.frmMain().Text_Config1.Caption = fourDigits(shown);
        app.device.values.config.CFG_Value[1] = shown;
        Mod_HFGrid::HFGrid_Refresh(app);
    }
    return wordStatus(*word);
}

std::string calibrationCheck(App& app, const Profile& profile, std::string_view text,
                             std::uint32_t position, Keep keep, bool show) {
    Module1::msgCmt(app, text, "");
    const std::optional<Word12> word = readWord(app, singleWord(profile.wordReadLetters), position);
    if (!word)
        return "ERROR";
    auto& main = app.frmMain();
    if (keep == Keep::Osccal) {
        app.run.kept.Calib_Word_Hi = word->hi;
        app.run.kept.Calib_Word_Lo = word->lo;
        if (show)
            main.Text_OSCCAL_Data.Text = threeDigits(word->value());
    } else if (keep == Keep::Backup) {
        app.run.kept.BackupOSC_Word_Hi = word->hi;
        app.run.kept.BackupOSC_Word_Lo = word->lo;
        main.Text_BackUpOSC_Data.Text = threeDigits(word->value());
    }
    return calibrationStatus(*word);
}

// The four ID words, high byte first, as the checks read them.
using IdBytes = std::span<std::uint8_t, 8>;

std::string idStatusOf(IdBytes ids) {
    std::uint8_t hi = 0x0F;
    std::uint8_t lo = 0xFF;
    for (std::size_t k = 0; k < 4; ++k) {
        hi &= ids[2 * k];
        lo &= ids[2 * k + 1];
    }
    return wordStatus({hi, lo});
}

// The calibrated parts: four single-word reads, stopping at the first that fails (the words
// read before it stay in ids).
bool idWordsOneByOne(App& app, const Profile& profile, IdBytes ids) {
    for (std::uint32_t k = 0; k < 4; ++k) {
        const std::optional<Word12> word =
            readWord(app, singleWord(profile.wordReadLetters), idPosition(app, k));
        if (!word)
            return false;
        ids[2 * k] = word->hi;
        ids[2 * k + 1] = word->lo;
    }
    return true;
}

// The others: the ID words are the last four words of a read of the whole chip.
bool idWordsFromStream(App& app, const Profile& profile, IdBytes ids) {
    const std::uint32_t count = programSize(app) + 5;
    const auto words = readWords(app, profile.readLetters, count, {});
    if (!words)
        return false;
    std::copy(words->end() - 8, words->end(), ids.begin());
    return true;
}

// Reads the ID words into ids; false when a read failed.
bool idWordsRead(App& app, const Profile& profile, IdBytes ids) {
    Module1::msgCmt(app, "BLANK CHECK USER ID LOCATION", "");
    return profile.osccalBoxes ? idWordsOneByOne(app, profile, ids)
                               : idWordsFromStream(app, profile, ids);
}

} // namespace

std::uint32_t programSize(const App& app) {
    return std::clamp<std::uint32_t>(
        static_cast<std::uint32_t>(std::max(app.device.values.PGM_SIZE_WORD, 1)), 1,
        kMaxProgramWords);
}

std::uint32_t osccalPosition(const App& app) {
    return programSize(app) + 1;
}

std::uint32_t idPosition(const App& app, std::uint32_t k) {
    return programSize(app) + 2 + k;
}

std::uint32_t backupPosition(const App& app) {
    return programSize(app) + 6;
}

std::string Blank_CFG(App& app, const Profile& profile) {
    return configurationCheck(app, profile, true);
}

std::string Blank_CFG_Status(App& app, const Profile& profile) {
    return configurationCheck(app, profile, false);
}

std::string Blank_PGM(App& app, const Profile& profile) {
    Module1::msgCmt(app, "BLANK CHECK PROGRAM MEMORY", "");
    const std::optional<Word12> word = readWord(app, singleWord(profile.blankLetters, kCheckBound),
                                                programSize(app) + profile.blankCountExtra);
    return word ? wordStatus(*word) : "ERROR";
}

std::string Blank_OSCCAL(App& app, const Profile& profile) {
    return calibrationCheck(app, profile, "BLANK CHECK OSCCAL", osccalPosition(app), Keep::Osccal,
                            true);
}

std::string Blank_OSCCAL_Status(App& app, const Profile& profile) {
    return calibrationCheck(app, profile, "BLANK CHECK OSCCAL", osccalPosition(app), Keep::Osccal,
                            false);
}

std::string Blank_Backup_OSCCAL(App& app, const Profile& profile) {
    return calibrationCheck(app, profile, "BLANK CHECK BACKUP OSCCAL", backupPosition(app),
                            Keep::Backup, true);
}

std::string Blank_Backup_OSCCAL_Status(App& app, const Profile& profile) {
    return calibrationCheck(app, profile, "BLANK CHECK BACKUP OSCCAL", backupPosition(app),
                            Keep::Nothing, false);
}

std::string Blank_ID(App& app, const Profile& profile) {
    const IdBytes ids(app.buffers.CFG_Image.data(), 8);
    const bool read = idWordsRead(app, profile, ids);
    // A failed single-word read leaves the trace as it was.
    if (read || !profile.osccalBoxes)
        traceIdWords(app, "BLANK CHECK :");
    return read ? idStatusOf(ids) : "ERROR";
}

std::string Blank_ID_Status(App& app, const Profile& profile) {
    std::array<std::uint8_t, 8> ids{};
    return idWordsRead(app, profile, ids) ? idStatusOf(ids) : "ERROR";
}

void traceIdWords(App& app, std::string_view prefix) {
    std::string trace(prefix);
    for (std::size_t k = 0; k < 8; ++k) {
        if (k > 0 && k % 2 == 0)
            trace += ":";
        appendHexByte(trace, app.buffers.CFG_Image[k]);
    }
    auto& about = app.frmAbout();
    about.Load();
    about.Label_ID_Word.Caption = trace;
}

} // namespace corvex::families::baseline12
