#include "families/pic18/PIC18_Modules.h"

#include "families/pic18/PIC18_Blank.h"
#include "families/pic18/PIC18_Erase.h"
#include "families/pic18/PIC18_Program.h"
#include "families/pic18/PIC18_Read.h"
#include "families/pic18/PIC18_Verify.h"
#include "families/pic18/PIC18_Write.h"

namespace corvex::pic18 {

namespace {

constexpr families::FamilyModule engineModule(std::string_view name) {
    return {
        .name = name,
        .Blank_All = Blank_All,
        .Verify_All = Verify_All,
        .Program_All = Program_All,
        .Read_All = Read_All,
        .Chip_Erase = Chip_Erase,
        .Erase_EE = Erase_EE,
        .Erase_Block = Erase_Block,
        .Write_EE = Write_EE,
        .Verify_EE = Verify_EE,
        .Write_PGM = Write_PGM,
        .Verify_PGM = Verify_PGM,
        .Read_PGM = Read_PGM,
        .Read_CFG = Read_CFG,
        .Read_EE = Read_EE,
    };
}

} // namespace

const families::FamilyModule kModulePIC18F1320 = engineModule("PIC18F1320");
const families::FamilyModule kModulePIC18F2320 = engineModule("PIC18F2320");

} // namespace corvex::pic18
