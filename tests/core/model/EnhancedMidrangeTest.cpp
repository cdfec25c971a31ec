/*
 * Checks the device-name test for the enhanced midrange: a PIC12 or PIC16 name with F or LF
 * followed by exactly four digits that begin with 1.
 */
#include "core/model/EnhancedMidrange.h"

#include <gtest/gtest.h>

using corvex::isEnhancedMidrange;

TEST(EnhancedMidrange, ToldByFourDigitsBeginningWith1AfterFOrLF) {
    for (const char* name :
         {"PIC12F1822", "PIC12LF1822", "PIC16F1823", "PIC16LF1829", "PIC16F1939", "PIC16LF1939"})
        EXPECT_TRUE(isEnhancedMidrange(name)) << name;
    // These fail: PIC18 names, three or five digits, a leading 2, a trailing letter, and empty or
    // cut-short names.
    for (const char* name : {"PIC16F84A", "PIC16F877A", "PIC16F628A", "PIC12F683", "PIC16HV616",
                             "PIC16F54", "PIC18F1320", "PIC18F14K50", "PIC16C711", "QX-BRD887",
                             "PIC16F2939", "PIC16F19390", "PIC16F193X", "", "PIC16F"})
        EXPECT_FALSE(isEnhancedMidrange(name)) << name;
}
