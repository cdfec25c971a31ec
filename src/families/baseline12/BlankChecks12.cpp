#include "families/baseline12/BlankChecks12.h"

#include "app/App.h"
#include "core/model/HexDigits.h"
#include "core/ops/StatusLine.h"
#include "device/ops/ConfigGrid.h"
#include "families/baseline12/Link12.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace corvex::baseline12 {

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

void configurationCheck(App& app, const Variant& variant, std::string& status, std::string& cp,
                        bool show) {
    Module1::msgCmt(app, "BLANK CHECK = CONFIG WORD", "");
    const std::optional<Word12> word = readWord(app, configurationWord(variant.readLetters), 0);
    if (!word) {
        status = "ERROR";
        return;
    }
    const auto mask = static_cast<std::uint32_t>(app.device.values.CP);
    cp = (word->value() & mask) == mask ? "NO_PROTECT" : "PROTECT";
    status = wordStatus(*word);
    if (!show)
        return;
    app.buffers.CFG_Image[14] = word->hi;
    app.buffers.CFG_Image[15] = word->lo;
    const auto shown = static_cast<std::uint16_t>((word->hi & 0x0F) << 8 | word->lo);
    app.frmMain().Text_Config1.Caption = fourDigits(shown);
    app.device.values.config.CFG_Value[1] = shown;
    Mod_HFGrid::HFGrid_Refresh(app);
}

void calibrationCheck(App& app, std::string_view text, std::uint32_t position, Keep keep, bool show,
                      std::string& status) {
    Module1::msgCmt(app, text, "");
    const std::optional<Word12> word = readWord(app, kWordAt, position);
    if (!word) {
        status = "ERROR";
        return;
    }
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
    status = calibrationStatus(*word);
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
bool idWordsOneByOne(App& app, IdBytes ids) {
    for (std::uint32_t k = 0; k < 4; ++k) {
        const std::optional<Word12> word = readWord(app, kWordAt, idPosition(app, k));
        if (!word)
            return false;
        ids[2 * k] = word->hi;
        ids[2 * k + 1] = word->lo;
    }
    return true;
}

// The others: the ID words are the last four words of a read of the whole chip.
bool idWordsFromStream(App& app, const Variant& variant, IdBytes ids) {
    const std::uint32_t count = programSize(app) + 5;
    const auto words = readWords(app, variant.readLetters, count, {});
    if (!words)
        return false;
    std::copy(words->end() - 8, words->end(), ids.begin());
    return true;
}

// Reads the ID words into ids and gives their status.
bool idCheck(App& app, const Variant& variant, IdBytes ids, std::string& status) {
    Module1::msgCmt(app, "BLANK CHECK USER ID LOCATION", "");
    const bool read =
        variant.osccalBoxes ? idWordsOneByOne(app, ids) : idWordsFromStream(app, variant, ids);
    status = read ? idStatusOf(ids) : "ERROR";
    return read;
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

void Blank_CFG(App& app, const Variant& variant, std::string& status, std::string& cp) {
    configurationCheck(app, variant, status, cp, true);
}

void Blank_CFG_Status(App& app, const Variant& variant, std::string& status, std::string& cp) {
    configurationCheck(app, variant, status, cp, false);
}

void Blank_PGM(App& app, const Variant& variant, std::string& status) {
    Module1::msgCmt(app, "BLANK CHECK PROGRAM MEMORY", "");
    const std::optional<Word12> word = readWord(app, singleWord(variant.blankLetters, kCheckBound),
                                                programSize(app) + variant.blankCountExtra);
    status = word ? wordStatus(*word) : "ERROR";
}

void Blank_OSCCAL(App& app, std::string& status) {
    calibrationCheck(app, "BLANK CHECK OSCCAL", osccalPosition(app), Keep::Osccal, true, status);
}

void Blank_OSCCAL_Status(App& app, std::string& status) {
    calibrationCheck(app, "BLANK CHECK OSCCAL", osccalPosition(app), Keep::Osccal, false, status);
}

void Blank_Backup_OSCCAL(App& app, std::string& status) {
    calibrationCheck(app, "BLANK CHECK BACKUP OSCCAL", backupPosition(app), Keep::Backup, true,
                     status);
}

void Blank_Backup_OSCCAL_Status(App& app, std::string& status) {
    calibrationCheck(app, "BLANK CHECK BACKUP OSCCAL", backupPosition(app), Keep::Nothing, false,
                     status);
}

void Blank_ID(App& app, const Variant& variant, std::string& status) {
    const bool read = idCheck(app, variant, IdBytes(app.buffers.CFG_Image.data(), 8), status);
    // A failed single-word read leaves the trace as it was.
    if (read || !variant.osccalBoxes)
        traceIdWords(app, "BLANK CHECK :");
}

void Blank_ID_Status(App& app, const Variant& variant, std::string& status) {
    std::array<std::uint8_t, 8> ids{};
    idCheck(app, variant, ids, status);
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

} // namespace corvex::baseline12
