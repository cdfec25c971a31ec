#include "families/baseline12/Modules12.h"

#include "families/baseline12/BlankRun12.h"
#include "families/baseline12/Erase12.h"
#include "families/baseline12/OtpBlank12.h"
#include "families/baseline12/OtpProgram12.h"
#include "families/baseline12/ProgramRun12.h"
#include "families/baseline12/ReadVerify12.h"

namespace corvex::baseline12 {

namespace {

template <const Variant& V> void blankAll(App& app) {
    Blank_All(app, V);
}
template <const Variant& V> void verifyAll(App& app) {
    Verify_All(app, V);
}
template <const Variant& V> void programAll(App& app) {
    Program_All(app, V);
}
template <const Variant& V> void readAll(App& app) {
    Read_All(app, V);
}
template <const Variant& V> void chipErase(App& app) {
    Chip_Erase(app, V);
}
template <const Variant& V> void erasePgm(App& app) {
    Erase_PGM(app, V);
}

template <const Variant& V> constexpr families::FamilyModule moduleOf() {
    return {
        .name = V.module,
        .Blank_All = &blankAll<V>,
        .Verify_All = &verifyAll<V>,
        .Program_All = &programAll<V>,
        .Read_All = &readAll<V>,
        .Chip_Erase = &chipErase<V>,
        .Erase_PGM = &erasePgm<V>,
    };
}

} // namespace

const families::FamilyModule kModulePIC10F200 = moduleOf<kPIC10F200>();
const families::FamilyModule kModulePIC16F57 = moduleOf<kPIC16F57>();
const families::FamilyModule kModulePIC16F54 = moduleOf<kPIC16F54>();
const families::FamilyModule kModulePIC12C5XXX{
    .name = kPIC12C5XXX.module,
    .Blank_All = &otp::Blank_All,
    .Verify_All = &verifyAll<kPIC12C5XXX>,
    .Program_All = &otp::Program_All,
    .Read_All = &readAll<kPIC12C5XXX>,
};

} // namespace corvex::baseline12
