#include "run/OperationKeyGroups.h"

#include <utility>

namespace corvex::run {

namespace {

using pgmtype::Key;
using B = BlankReport;
using R = ReadErased;
using V = VerifyReport;

constexpr OperationKeyTraits kFlash{B::WithEeprom, R::WithEeprom, V::Areas, true, false, true};

constexpr std::pair<Key, OperationKeyTraits> kRows[] = {
    {Key::k10F2, {B::None, R::None, V::Words12, false, true, false}},
    {Key::k5X18, {B::Oscillator12, R::Words12, V::Words12, false, false, false}},
    {Key::k5X28, {B::Oscillator12, R::Words12, V::Words12, false, false, false}},
    {Key::k12C5, {B::Calibration12, R::Words12, V::Words12, false, true, false}},
    {Key::k12C6, {B::Calibration14, R::WithoutEeprom, V::Areas, false, true, true}},
    {Key::k12F6, {B::ThreeAreas, R::WithEeprom, V::Calibrated, true, true, true}},
    {Key::EPROM, {B::WithoutEeprom, R::WithoutEeprom, V::Areas, false, false, true}},
    {Key::EPROM2, {B::WithoutEeprom, R::WithoutEeprom, V::Areas, false, false, true}},
    {Key::FLASH0, kFlash},
    {Key::FLASH1, kFlash},
    {Key::FLASH2, {B::WithoutEeprom, R::WithEeprom, V::Areas, true, false, true}},
    {Key::FLASH4, kFlash},
    {Key::FLASH4_9, kFlash},
    {Key::FLASH8, kFlash},
    {Key::BRD877, kFlash},
    {Key::BRD877A, kFlash},
    {Key::BRD887, kFlash},
    {Key::k18F_00, {B::WithEeprom, R::WithEeprom, V::Areas, true, false, false}},
};

constexpr OperationKeyTraits kNone{};

} // namespace

const OperationKeyTraits& operationTraitsOf(std::string_view pgmType) {
    const Key key = pgmtype::keyOf(pgmType);
    for (const auto& [rowKey, traits] : kRows)
        if (rowKey == key)
            return traits;
    return kNone;
}

} // namespace corvex::run
