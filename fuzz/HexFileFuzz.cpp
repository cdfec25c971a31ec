// Feeds arbitrary bytes as a HEX file to the readers of every buffer layout: the 12/14-bit
// reader for two 12-bit devices, a 14-bit, a calibrated 14-bit and the parity device, and the
// PIC18 reader. Besides the sanitizers it checks that the check before a load and the load
// agree: a file the check refuses is refused by the load with the same reason and leaves every
// buffer as it was; a file it takes loads.

#include "core/model/HexLoad.h"
#include "core/model/PcBuffers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using namespace corvex;

void require(bool condition) {
    if (!condition)
        __builtin_trap();
}

struct Profile {
    BufferDevice device;
    bool pic18 = false;
};

// Data only: one device of each layout the readers know.
const std::array<Profile, 6>& profiles() {
    static const std::array<Profile, 6> all{{
        {{"10F2", "PIC10F200", "PIC10F200", 256, 0, 0}, false},
        {{"5X28", "PIC16C57", "PIC16C57", 2048, 0, 0}, false},
        {{"FLASH0", "PIC16F684", "PIC16F684", 2048, 256, 0}, false},
        {{"12F6", "PIC12F675", "PIC12F675", 1024, 128, 0}, false},
        {{"EPROM2", "PIC16C715", "PIC16C715", 2048, 0, 0}, false},
        {{"18F_00", "PIC18F452", "PIC18F452", 16384, 256, 8}, true},
    }};
    return all;
}

// Configuration words that keep every bit, as a fresh selection leaves them.
struct ConfigWords {
    std::array<std::int32_t, 129> value{}, fallback{}, mask{}, option{};
    ConfigWords() { mask.fill(0xFFFF); }
    ConfigWordsView view() { return {value, fallback, mask, option}; }
};

constexpr std::uint8_t ProgramMark = 0xA5;

// Gives the buffers values no reader writes everywhere, so that a change shows. Only fills, and
// only after a load: the program buffer is large, and copies of it would slow the fuzzing down.
void mark(PcBuffers& b) {
    std::fill(b.PGM_Buffer.begin(), b.PGM_Buffer.end(), ProgramMark);
    b.EE_Buffer.fill(0x5A);
    b.CFG_Image.fill(0xA5);
    b.ID_Buffer.fill(0x3C);
    b.CFG_Bytes.fill(0x1234);
    b.LastAddressOfUserCodeForPIC18_Word = 77;
    b.LastAddressOfUserDataForPIC18_Byte = 33;
    b.ID_Text = "keep";
    b.Hex_File_Path = "/keep.hex";
    b.Hex_Load_Msg = "OK";
}

bool stillMarked(const PcBuffers& b) {
    const std::vector<std::uint8_t>& p = b.PGM_Buffer;
    // Every byte equal: the buffer equals itself moved by one.
    const bool program =
        p[0] == ProgramMark && std::memcmp(p.data(), p.data() + 1, p.size() - 1) == 0;
    auto all = [](const auto& a, auto value) {
        return std::all_of(a.begin(), a.end(), [&](auto x) { return x == value; });
    };
    return program && all(b.EE_Buffer, 0x5A) && all(b.CFG_Image, 0xA5) && all(b.ID_Buffer, 0x3C) &&
           all(b.CFG_Bytes, 0x1234) && b.LastAddressOfUserCodeForPIC18_Word == 77 &&
           b.LastAddressOfUserDataForPIC18_Byte == 33 && b.ID_Text == "keep" &&
           b.Hex_File_Path == "/keep.hex";
}

// Reads text as a file for the profile's device into marked buffers; a load leaves them
// marked again.
void readAs(const Profile& profile, std::string_view text, PcBuffers& buffers) {
    const BufferDevice& device = profile.device;
    const auto refusal = profile.pic18 ? hexRefusal18(device, text) : hexRefusal1214(device, text);
    ConfigWords cfg;
    const ConfigWordsView view = cfg.view();
    const HexLoadOutcome outcome = profile.pic18 ? loadHex18(buffers, device, view, text)
                                                 : loadHex1214(buffers, device, view, text);

    require(outcome.ok == !refusal.has_value());
    require(!outcome.message.empty());
    if (refusal) {
        require(outcome.extra == *refusal && !refusal->empty());
        require(buffers.Hex_Load_Msg == "NG");
        require(stillMarked(buffers));
    } else {
        require(buffers.Hex_Load_Msg == "OK");
        require(buffers.LastAddressOfUserCodeForPIC18_Word >= 0);
        require(buffers.LastAddressOfUserDataForPIC18_Byte >= 0);
        mark(buffers);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // One set of buffers for the whole run, marked between inputs: a fresh 2 MB program buffer
    // for every input spends the run in page faults. This harness is the only user.
    static PcBuffers buffers = [] {
        PcBuffers b;
        mark(b);
        return b;
    }();
    for (const Profile& profile : profiles())
        readAs(profile, text, buffers);
    return 0;
}
