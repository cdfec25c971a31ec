#include "families/baseline12/Modules.h"

#include "families/SlotBinder.h"
#include "families/baseline12/BlankRun.h"
#include "families/baseline12/Erase.h"
#include "families/baseline12/ProgramRun.h"
#include "families/baseline12/ReadVerify.h"
#include "families/baseline12/otp/Blank.h"
#include "families/baseline12/otp/Program.h"

namespace corvex::families::baseline12 {

namespace {

using families::onSheet;

template <const Variant& V> constexpr families::FamilyModule moduleOf() {
    return {
        .name = V.module,
        .Blank_All = onSheet<Blank_All, V>,
        .Verify_All = onSheet<Verify_All, V>,
        .Program_All = onSheet<Program_All, V>,
        .Read_All = onSheet<Read_All, V>,
        .Chip_Erase = onSheet<Chip_Erase, V>,
        .Erase_PGM = onSheet<Erase_PGM, V>,
    };
}

} // namespace

const families::FamilyModule kModulePIC10F200 = moduleOf<kPIC10F200>();
const families::FamilyModule kModulePIC16F57 = moduleOf<kPIC16F57>();
const families::FamilyModule kModulePIC16F54 = moduleOf<kPIC16F54>();
const families::FamilyModule kModulePIC12C5XXX{
    .name = kPIC12C5XXX.module,
    .Blank_All = onSheet<otp::Blank_All, kPIC12C5XXX>,
    .Verify_All = onSheet<Verify_All, kPIC12C5XXX>,
    .Program_All = onSheet<otp::Program_All, kPIC12C5XXX>,
    .Read_All = onSheet<Read_All, kPIC12C5XXX>,
};

} // namespace corvex::families::baseline12
