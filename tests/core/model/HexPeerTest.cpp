// Our readers and writers against srecord's srec_cat, an independent Intel HEX
// implementation: every byte srec_cat reads from a file must sit where the address map puts it
// in our buffers, files that srec_cat re-blocks must load the same, and srec_cat must read our
// writers' files without complaint.

#include "core/model/HexLoad.h"
#include "core/model/HexWrite.h"
#include "core/model/Parity.h"

#include "support/BufferBench.h"
#include "support/RunTool.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <sstream>

using namespace corvex;
using corvex::test::BufferBench;
using corvex::test::hexFixture;
using corvex::test::runTool;

namespace {

using Image = std::map<std::uint32_t, std::uint8_t>;

// The bytes srec_cat reads from an Intel HEX file, by address.
Image srecImage(const std::string& path) {
    // Has srec_cat read the file as Intel HEX and print it to stdout in 8-bit VMEM form: lines of
    // "@address" followed by hex bytes.
    const auto run = runTool(
        {"srec_cat", "-disable-sequence-warnings", path, "-intel", "-o", "-", "-vmem", "8"});
    // started is false when the tool could not be run at all.
    EXPECT_TRUE(run.started) << "srec_cat (package srecord) is needed by these tests";
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    Image image;
    std::istringstream lines(run.out);
    std::string line;
    while (std::getline(lines, line)) {
        // Only '@' lines carry data; other lines are skipped.
        if (line.empty() || line[0] != '@')
            continue;
        std::istringstream words(line.substr(1));
        std::uint32_t address = 0;
        words >> std::hex >> address;
        unsigned byte = 0;
        // The bytes after an address take consecutive addresses.
        while (words >> std::hex >> byte)
            image[address++] = static_cast<std::uint8_t>(byte);
    }
    return image;
}

// Where the buffers keep the byte of a file address, and which of its bits the reader keeps;
// nothing for bytes the reader does not load.
struct Place {
    // The buffer byte that holds this file address.
    std::uint8_t value;
    // The mask of bits that both sides must agree on.
    std::uint8_t bits;
};
using AddressMap = std::function<std::optional<Place>(const PcBuffers&, std::uint32_t)>;

// PIC18 program bytes below 0x20000 sit pair-swapped: file address 0 is buffer index 1. IDs from
// 0x200000, configuration from 0x300000 and EEPROM from 0xF00000 are taken in order.
std::optional<Place> pic18Place(const PcBuffers& b, std::uint32_t a) {
    if (a < 0x20000)
        return Place{b.PGM_Buffer[a ^ 1], 0xFF};
    if (a >= 0x200000 && a < 0x200008)
        return Place{b.ID_Buffer[a - 0x200000], 0xFF};
    if (a >= 0x300000 && a < 0x300100)
        return Place{static_cast<std::uint8_t>(b.CFG_Bytes[a - 0x300000]), 0xFF};
    if (a >= 0xF00000 && a < 0xF00800)
        return Place{b.EE_Buffer[a - 0xF00000], 0xFF};
    return std::nullopt;
}

std::optional<Place> midrangePlace(const PcBuffers& b, std::uint32_t a) {
    // The enhanced midrange areas stand for the places of the original map.
    if (a >= 0x10000 && a < 0x10200)
        a = a - 0x10000 + 0x4000;
    else if (a >= 0x1E000 && a < 0x1E200)
        a = a - 0x1E000 + 0x8000;
    // Program bytes are pair-swapped within each 16-bit word.
    if (a < 0x4000)
        return Place{b.PGM_Buffer[a ^ 1], 0xFF};
    // Only the even byte of each ID word is compared, in its low four bits, at the next CFG_Image
    // index: 0x4002 maps to CFG_Image[3].
    if (a < 0x4008) // ID words: their low digits
        return a % 2 == 0 ? std::optional(Place{b.CFG_Image[a - 0x4000 + 1], 0x0F}) : std::nullopt;
    if (a < 0x4200) {
        // With the pair swap, 0x400E gives i = 15 and 0x400F gives i = 14. The high bytes at i 14,
        // 16, 18 and 20 are compared in six bits.
        const std::uint32_t i = (a - 0x4000) ^ 1;
        const bool maskedHigh = i == 14 || i == 16 || i == 18 || i == 20;
        return Place{b.CFG_Image[i], static_cast<std::uint8_t>(maskedHigh ? 0x3F : 0xFF)};
    }
    const std::uint32_t base = a < 0x4400 ? 0x4200 : 0x8000;
    // EEPROM data sits in the even file bytes at 0x4200 or 0x8000, one index past the offset:
    // 0x8004 maps to EE_Buffer[5]. The odd bytes of these words are not compared.
    if (a % 2 == 0 && ((a >= 0x4200 && a < 0x4400) || (a >= 0x8000 && a < 0x8200)))
        return Place{b.EE_Buffer[a - base + 1], 0xFF};
    return std::nullopt;
}

// A 14-bit device of more than 8K words: program memory takes everything below 0x8000.
std::optional<Place> largeMidrangePlace(const PcBuffers& b, std::uint32_t a) {
    // 16384 words are 0x8000 bytes, so program memory covers this range before the midrange map
    // handles the rest.
    if (a < 0x8000)
        return Place{b.PGM_Buffer[a ^ 1], 0xFF};
    return midrangePlace(b, a);
}

std::optional<Place> baselinePlace(const PcBuffers& b, std::uint32_t a) {
    // The configuration word at file bytes 0x1FFE and 0x1FFF goes to CFG_Image[15] and [14]. This
    // check must come before the program range, which also contains these addresses.
    if (a == 0x1FFE || a == 0x1FFF) // the configuration word
        return Place{b.CFG_Image[(a - 0x1FFE + 14) ^ 1], 0xFF};
    if (a < 0x4000)
        return Place{b.PGM_Buffer[a ^ 1], 0xFF};
    return std::nullopt;
}

// Compares the masked bits of every address the map places and skips the rest. At least one
// comparison is required, so an empty image or a map that places nothing cannot pass.
void expectSamePlaces(const Image& image, const PcBuffers& buffers, const AddressMap& place) {
    int compared = 0;
    for (const auto& [address, byte] : image) {
        const auto p = place(buffers, address);
        if (!p)
            continue;
        ++compared;
        EXPECT_EQ(p->value & p->bits, byte & p->bits) << std::hex << "address 0x" << address;
    }
    EXPECT_GT(compared, 0);
}

// One fixture file, the device type key and name, the program words and EEPROM bytes for
// BufferBench, and the address map used to check it.
struct Peer {
    const char* file;
    const char* type;
    const char* name;
    int words;
    int eeprom;
    AddressMap place;
};

std::vector<Peer> peers() {
    return {
        {"baseline12.hex", "10F2", "PIC10F200", 256, 0, baselinePlace},
        {"pic10f200.hex", "10F2", "PIC10F200", 256, 0, baselinePlace},
        {"midrange14.hex", "FLASH4", "PIC16F877A", 8192, 256, midrangePlace},
        {"midrange14_ee8000.hex", "FLASH4", "PIC16F877A", 8192, 256, midrangePlace},
        {"pic16f1823.hex", "FLASH8", "PIC16F1823", 2048, 256, midrangePlace},
        {"pic16f1939.hex", "FLASH0", "PIC16F1939", 16384, 256, largeMidrangePlace},
        {"pic18.hex", "18F_00", "PIC18F4550", 16384, 256, pic18Place},
    };
}

// Erasing first gives bytes the file does not set the same erased value in every load that is
// compared. A type starting with "18" picks the PIC18 reader.
HexLoadOutcome load(BufferBench& bench, const std::string& path) {
    bench.erase();
    return bench.device.PGM_TYPE.starts_with("18")
               ? loadHexFile18(bench.buffers, bench.device, bench.cfg(), path)
               : loadHexFile1214(bench.buffers, bench.device, bench.cfg(), path);
}

} // namespace

TEST(HexPeer, ReaderPlacesEveryByteThatSrecCatReads) {
    for (const auto& peer : peers()) {
        SCOPED_TRACE(peer.file);
        BufferBench bench(peer.type, peer.name, peer.words, peer.eeprom);
        const auto outcome = load(bench, hexFixture(peer.file));
        ASSERT_TRUE(outcome.ok) << outcome.extra;
        expectSamePlaces(srecImage(hexFixture(peer.file)), bench.buffers, peer.place);
    }
}

// The same file, re-blocked by srec_cat into records of other lengths, must fill every buffer and
// value exactly as the fixture does.
TEST(HexPeer, FilesReblockedBySrecCatLoadTheSame) {
    for (const auto& peer : peers()) {
        SCOPED_TRACE(peer.file);
        BufferBench original(peer.type, peer.name, peer.words, peer.eeprom);
        ASSERT_TRUE(load(original, hexFixture(peer.file)).ok);
        // Odd block sizes give records of odd length at odd addresses.
        for (const char* blockSize : {"-obs=32", "-obs=7", "-obs=3", "-obs=1"}) {
            SCOPED_TRACE(blockSize);
            test::TempDir folder;
            const std::string reblocked = folder.file("reblocked.hex");
            const auto run =
                runTool({"srec_cat", "-disable-sequence-warnings", hexFixture(peer.file), "-intel",
                         "-o", reblocked, "-intel", blockSize});
            // A failed run stops the whole test, not only this block size.
            ASSERT_EQ(run.exitCode, 0) << run.err;
            BufferBench copy(peer.type, peer.name, peer.words, peer.eeprom);
            const auto outcome = load(copy, reblocked);
            ASSERT_TRUE(outcome.ok) << outcome.extra;
            EXPECT_EQ(original.buffers.PGM_Buffer, copy.buffers.PGM_Buffer);
            EXPECT_EQ(original.buffers.EE_Buffer, copy.buffers.EE_Buffer);
            EXPECT_EQ(original.buffers.CFG_Image, copy.buffers.CFG_Image);
            EXPECT_EQ(original.buffers.ID_Buffer, copy.buffers.ID_Buffer);
            EXPECT_EQ(original.buffers.CFG_Bytes, copy.buffers.CFG_Bytes);
            EXPECT_EQ(original.buffers.ID_Text, copy.buffers.ID_Text);
            EXPECT_EQ(original.value, copy.value);
        }
    }
}

TEST(HexPeer, SrecCatReadsOurWritersFilesWithoutComplaint) {
    struct Case {
        const char* type;
        const char* name;
        int words;
        int eeprom;
        AddressMap place;
    };
    const Case cases[] = {{"10F2", "PIC10F206", 512, 0, baselinePlace},
                          {"FLASH4", "PIC16F877A", 8192, 256, midrangePlace},
                          {"FLASH0", "PIC16F1823", 2048, 256, midrangePlace},
                          {"FLASH0", "PIC16F1939", 16384, 256, largeMidrangePlace},
                          {"18F_00", "PIC18F8722", 65536, 1024, pic18Place}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BufferBench bench(c.type, c.name, c.words, c.eeprom);
        bench.erase();
        const bool pic18 = bench.device.PGM_TYPE.starts_with("18");
        // High bytes are (w >> 3), kept to four bits outside PIC18, and low bytes are w * 7. For w
        // = 9 that gives 0x01 and 0x3F, so neighbouring words differ.
        for (int w = 0; w < c.words; ++w) {
            bench.buffers.PGM_Buffer[2 * w] =
                static_cast<std::uint8_t>((w >> 3) & (pic18 ? 0xFF : 0x0F));
            bench.buffers.PGM_Buffer[2 * w + 1] = static_cast<std::uint8_t>(w * 7);
        }
        // PIC18 EEPROM is consecutive bytes; the others keep the data in the odd index of each
        // pair, as midrangePlace reads it.
        for (int n = 0; n < c.eeprom; ++n)
            bench.buffers.EE_Buffer[pic18 ? n : 2 * n + 1] = static_cast<std::uint8_t>(n);
        // value[1] to value[7] become 0x0101 to 0x0707, and only the PIC18 writer receives them.
        for (int k = 1; k <= 7; ++k)
            bench.value[k] = 0x0101 * k;
        test::TempDir folder;
        const std::string path = folder.file("written.hex");
        ASSERT_TRUE(saveHexText(path, pic18 ? hexText18(bench.buffers, bench.device, bench.value)
                                            : hexText1214(bench.buffers, bench.device))
                        .ok);
        const Image image = srecImage(path);
        expectSamePlaces(image, bench.buffers, c.place);
        // Both ends of program memory must be written, for example 0x3FF for 512 words.
        EXPECT_EQ(image.count(0), 1u);
        EXPECT_EQ(image.count(2 * c.words - 1), 1u); // the last program byte is in the file
    }
}

// An enhanced midrange file saved by the program puts its ID, configuration and EEPROM at the
// addresses gpasm gives them.
TEST(HexPeer, EnhancedMidrangeFilesKeepTheAssemblersAddresses) {
    // Loads the gpasm fixture, saves it with the program's writer, and checks that every byte
    // gpasm put in the file comes back at the same address.
    BufferBench bench("FLASH0", "PIC16F1823", 2048, 256);
    ASSERT_TRUE(load(bench, hexFixture("pic16f1823.hex")).ok);
    test::TempDir folder;
    const std::string path = folder.file("saved.hex");
    ASSERT_TRUE(saveHexText(path, hexText1214(bench.buffers, bench.device)).ok);
    const Image gpasm = srecImage(hexFixture("pic16f1823.hex"));
    const Image saved = srecImage(path);
    for (const auto& [address, byte] : gpasm) {
        // Odd addresses from 0x10000 to 0x10007 are the high bytes of the ID words.
        if (address >= 0x10000 && address < 0x10008 && address % 2 != 0)
            continue; // the ID words keep only their low digits
        ASSERT_EQ(saved.count(address), 1u) << std::hex << address;
        // The configuration words are 14-bit words: their top two bits are not kept.
        const std::uint8_t bits = address >= 0x10000 && address % 2 != 0 ? 0x3F : 0xFF;
        EXPECT_EQ(saved.at(address) & bits, byte & bits) << std::hex << address;
    }
    // Nothing may be written at 0x400E, the address midrangePlace reaches from 0x1000E. The
    // enhanced addresses must be used instead.
    EXPECT_EQ(saved.count(0x400E), 0u);
}
