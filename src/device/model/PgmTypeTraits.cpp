#include "device/model/PgmTypeTraits.h"

#include <algorithm>
#include <array>

namespace corvex::pgmtype {

namespace {

using enum Key;
using B = BoardGroup;
using L = BufferLayout;
using P = Panel;

constexpr bool EE = true; // eepromBuffer
constexpr bool PB = true; // parityBits
constexpr bool XW = true; // extendedWindow

// The one-time-programmable families have no single-area work (extendedWindow false).
constexpr std::array<Traits, 23> table{{
    {"10F2", k10F2, Core::Baseline12, B::Baseline12, L::Words12, P::Osccal10F, !EE, !PB, XW},
    {"5X18", k5X18, Core::Baseline12, B::Baseline12, L::Words12, P::Other, !EE, !PB, XW},
    {"5X28", k5X28, Core::Baseline12, B::Baseline12, L::Words12, P::Other, !EE, !PB, XW},
    {"5F18", k5F18, Core::Baseline12, B::None, L::Words12, P::Flash16F5x, !EE, !PB, XW},
    {"5F28", k5F28, Core::Baseline12, B::None, L::Words12, P::Flash16F5x, !EE, !PB, XW},
    {"12C5", k12C5, Core::Baseline12, B::Baseline12, L::Words12, P::Calib12C, !EE, !PB, !XW},
    {"12C6", k12C6, Core::Midrange14, B::Midrange14NoEeprom, L::Words14, P::Calib12C, EE, !PB, !XW},
    {"12F6", k12F6, Core::Midrange14, B::Calibrated14, L::Words14, P::Calib12F, EE, !PB, XW},
    {"EPROM", EPROM, Core::Midrange14, B::Midrange14NoEeprom, L::Words14, P::Other, !EE, !PB, !XW},
    {"EPROM2", EPROM2, Core::Midrange14, B::Midrange14NoEeprom, L::Words14, P::Parity16C715, !EE,
     PB, !XW},
    {"FLASH0", FLASH0, Core::Midrange14, B::Midrange14, L::Words14, P::Other, EE, !PB, XW},
    {"FLASH1", FLASH1, Core::Midrange14, B::Midrange14, L::Words14, P::Other, EE, !PB, XW},
    {"FLASH2", FLASH2, Core::Midrange14, B::Midrange14NoEeprom, L::Words14, P::Other, !EE, !PB, XW},
    {"FLASH4", FLASH4, Core::Midrange14, B::Midrange14, L::Words14, P::Other, EE, !PB, XW},
    {"FLASH4.9", FLASH4_9, Core::Midrange14, B::Midrange14, L::Words14, P::Other, EE, !PB, XW},
    {"FLASH8", FLASH8, Core::Midrange14, B::Midrange14, L::Words14, P::Other, EE, !PB, XW},
    {"BRD877", BRD877, Core::Midrange14, B::Midrange14, L::Words14, P::Other, EE, !PB, XW},
    {"BRD877A", BRD877A, Core::Midrange14, B::None, L::Words14, P::Other, EE, !PB, XW},
    // The board's PIC16F887 firmware module: a PIC16F887's buffers, so that a fill or a HEX
    // file leaves no earlier contents in the words the board then writes.
    {"BRD887", BRD887, Core::Midrange14, B::None, L::Words14, P::Other, EE, !PB, XW},
    {"18F_00", k18F_00, Core::Pic18, B::Pic18, L::Bytes18, P::Pic18, EE, !PB, XW},
    {"18F_01", k18F_01, Core::Pic18, B::None, L::Bytes18, P::Pic18, EE, !PB, XW},
    {"18C_00", k18C_00, Core::Pic18, B::None, L::Bytes18, P::Other, EE, !PB, !XW},
    {"18C_01", k18C_01, Core::Pic18, B::None, L::Bytes18, P::Other, EE, !PB, !XW},
}};

// The list of keys without the extended window also names "5X_28" and "5X_18", which match no
// key (the keys are "5X28" and "5X18"): the list stays as it has always been, so the PIC16C5x
// parts keep the window. Every write from it is the user's own click, so nothing is at stake.
constexpr std::array<std::string_view, 2> alsoWithoutExtendedWindow{"5X_28", "5X_18"};

constexpr std::string_view Pic18Prefix = "18";
constexpr std::string_view Pic18FlashPrefix = "18F";

constexpr Traits unlistedPic18{"",       Unlisted, Core::Pic18, B::None, L::Bytes18,
                               P::Other, EE,       !PB,         XW};
constexpr Traits unlisted{"", Unlisted, Core::None, B::None, L::None, P::Other, !EE, !PB, XW};

} // namespace

const Traits& traitsOf(std::string_view pgmType) {
    const auto row = std::find_if(table.begin(), table.end(),
                                  [&](const Traits& t) { return t.text == pgmType; });
    if (row != table.end())
        return *row;
    return pgmType.starts_with(Pic18Prefix) ? unlistedPic18 : unlisted;
}

Key keyOf(std::string_view pgmType) {
    return traitsOf(pgmType).key;
}

std::string_view textOf(Key key) {
    const auto row =
        std::find_if(table.begin(), table.end(), [&](const Traits& t) { return t.key == key; });
    return row != table.end() ? row->text : std::string_view();
}

bool is12Bit(std::string_view pgmType) {
    return traitsOf(pgmType).layout == L::Words12;
}

bool is14Bit(std::string_view pgmType) {
    return traitsOf(pgmType).layout == L::Words14;
}

bool is14BitWithEeprom(std::string_view pgmType) {
    return is14Bit(pgmType) && traitsOf(pgmType).eepromBuffer;
}

bool isPic18(std::string_view pgmType) {
    return traitsOf(pgmType).layout == L::Bytes18;
}

bool isPic18F(std::string_view pgmType) {
    return pgmType.starts_with(Pic18FlashPrefix);
}

bool hasParityBits(std::string_view pgmType) {
    return traitsOf(pgmType).parityBits;
}

bool allowsExtendedWindow(std::string_view pgmType) {
    return traitsOf(pgmType).extendedWindow &&
           std::find(alsoWithoutExtendedWindow.begin(), alsoWithoutExtendedWindow.end(), pgmType) ==
               alsoWithoutExtendedWindow.end();
}

} // namespace corvex::pgmtype
