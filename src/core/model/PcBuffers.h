#pragma once
// The PC-side images of the chip's memories and the values that travel with them. Every
// operation works on them: the HEX readers fill them from a file, the writers dump them, the
// board reads fill them from the chip, the views show them.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace corvex {

struct PcBuffers {
    static constexpr std::size_t PgmBytes = 0x200000;
    static constexpr std::size_t EeBytes = 0x800;
    static constexpr std::size_t CfgImageBytes = 257;
    static constexpr std::size_t IdBytes = 9;
    static constexpr std::size_t CfgByteCount = 256;

    // Program memory, word w at bytes 2w (bits 15-8) and 2w + 1 (bits 7-0) for every core.
    // For PIC18 the device byte at an even address a sits at index a + 1, at a + 1 at index a.
    // One fixed block for the whole run: nothing resizes it.
    std::vector<std::uint8_t> PGM_Buffer = std::vector<std::uint8_t>(PgmBytes);
    // Data EEPROM: 12/14-bit location n at bytes 2n (high) and 2n + 1 (data); PIC18 byte n.
    std::array<std::uint8_t, EeBytes> EE_Buffer{};
    // 12/14-bit configuration space: word 0x2000 + n at bytes 2n (high) and 2n + 1 (low).
    std::array<std::uint8_t, CfgImageBytes> CFG_Image{};
    // PIC18 ID bytes at device addresses 0x200000 + j (elements 0 to 7 used).
    std::array<std::uint8_t, IdBytes> ID_Buffer{};
    // PIC18 configuration bytes at device addresses 0x300000 + j.
    std::array<std::int32_t, CfgByteCount> CFG_Bytes{};

    // How much of program memory (words) and EEPROM (bytes) the PIC18 program and verify
    // procedures work on: the full sizes after a fill, narrowed by the PIC18 HEX reader.
    std::int32_t LastAddressOfUserCodeForPIC18_Word = 0;
    std::int32_t LastAddressOfUserDataForPIC18_Byte = 0;

    // The ID as the main window shows it, set by the HEX readers.
    std::string ID_Text;
    // Full path of the current HEX file ("" when none) and the result of the last load
    // ("OK", "NG").
    std::string Hex_File_Path;
    std::string Hex_Load_Msg;
};

// The selected device as the buffers, HEX files and views see it: values of the device
// description (sizes are counts: last address + 1; EEPROM_BYTE 0 = no EEPROM).
struct BufferDevice {
    std::string PGM_TYPE;
    std::string Device_Name;
    // The name shown in the main window's device list (Combo_device); some fix-ups go by it.
    std::string ListName;
    std::int32_t PGM_SIZE_WORD = 0;
    std::int32_t EEPROM_BYTE = 0;
    std::uint8_t WRITE_BUFFER_SIZE_BYTE = 0;
};

// The configuration words of the selected device, indexed by word number (1 = CONFIG1).
struct ConfigWordsView {
    std::span<std::int32_t, 129> CFG_Value;
    std::span<const std::int32_t, 129> CFG_Default;
    std::span<const std::int32_t, 129> CFG_Mask;
    std::span<const std::int32_t, 129> CFG_Option;
};

// PIC18 program memory in PGM_Buffer: every word high byte first, so the chip byte at address a
// sits at index a ^ 1 (and the image byte at index i is the chip byte at i ^ 1). Chip order
// and image order meet only through this.
constexpr std::size_t pic18ImageIndex(std::size_t chipAddress) {
    return chipAddress ^ 1u;
}
// Stores bytes in chip address order from chip address first on, as far as the buffer goes.
void storePic18Program(std::vector<std::uint8_t>& PGM_Buffer, std::size_t first,
                       std::span<const std::uint8_t> chipBytes);

// Program words and EEPROM locations of the device that fit the buffers (never negative).
std::size_t programWords(const BufferDevice& device);
std::size_t eepromLocations(const BufferDevice& device);

} // namespace corvex
