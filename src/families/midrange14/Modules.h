#pragma once
// The family modules of the 14-bit flash template: each one the template's procedures bound
// to its profile.

#include "families/FamilyModule.h"

namespace corvex::families::midrange14 {

extern const FamilyModule kModulePIC16F6XX;
extern const FamilyModule kModulePIC1XF63X;
extern const FamilyModule kModulePIC12F609;
extern const FamilyModule kModulePIC12F683;
extern const FamilyModule kModulePIC16F88X;
extern const FamilyModule kModuleQXBRD887;
extern const FamilyModule kModulePIC16F91X;
extern const FamilyModule kModulePIC16F19xx;
extern const FamilyModule kModulePIC1XF18XX;
extern const FamilyModule kModulePIC16F1939;
extern const FamilyModule kModulePIC16F877;
extern const FamilyModule kModulePIC16F877A;
extern const FamilyModule kModuleQXBRD877;
extern const FamilyModule kModuleQXBRD877A;
extern const FamilyModule kModulePIC16F785;
extern const FamilyModule kModulePIC16F716;
extern const FamilyModule kModulePIC16F7X7;

} // namespace corvex::families::midrange14
