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

template <const Profile& P> constexpr families::FamilyModule moduleOf() {
    return {
        .name = P.name,
        .Blank_All = onSheet<Blank_All, P>,
        .Verify_All = onSheet<Verify_All, P>,
        .Program_All = onSheet<Program_All, P>,
        .Read_All = onSheet<Read_All, P>,
        .Chip_Erase = onSheet<Chip_Erase, P>,
        .Erase_PGM = onSheet<Erase_PGM, P>,
    };
}

} // namespace

const families::FamilyModule kModulePIC10F200 = moduleOf<kPIC10F200>();
const families::FamilyModule kModulePIC16F57 = moduleOf<kPIC16F57>();
const families::FamilyModule kModulePIC16F54 = moduleOf<kPIC16F54>();
const families::FamilyModule kModulePIC12C5XXX{
    .name = kPIC12C5XXX.name,
    .Blank_All = onSheet<otp::Blank_All, kPIC12C5XXX>,
    .Verify_All = onSheet<Verify_All, kPIC12C5XXX>,
    .Program_All = onSheet<otp::Program_All, kPIC12C5XXX>,
    .Read_All = onSheet<Read_All, kPIC12C5XXX>,
};

} // namespace corvex::families::baseline12
