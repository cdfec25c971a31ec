#pragma once
// The processor cores the board programs. The chip in the socket has one; a board command
// serves one or more of them, so that letters several cores share mean what the chip's core
// needs.

#include <cstdint>
#include <initializer_list>

namespace corvex::sim {

enum class Core {
    Baseline12, // 12-bit words: PIC10F2xx, PIC12F5xx, PIC16F5x, PIC12C5xx, PIC16C5x
    Midrange14, // 14-bit words: PIC12F6xx, PIC16F6xx/7xx/8xx/9xx, PIC16C6xx/7xx, PIC1xF1xxx
    Pic18,      // byte-addressed program memory: PIC18
};

// A set of cores.
class Cores {
public:
    constexpr Cores(Core core) : bits_(bit(core)) {}
    constexpr Cores(std::initializer_list<Core> cores) {
        for (Core core : cores)
            bits_ |= bit(core);
    }
    static constexpr Cores all() { return {Core::Baseline12, Core::Midrange14, Core::Pic18}; }

    constexpr bool has(Core core) const { return (bits_ & bit(core)) != 0; }
    constexpr bool overlaps(Cores other) const { return (bits_ & other.bits_) != 0; }

private:
    static constexpr std::uint8_t bit(Core core) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(core));
    }
    std::uint8_t bits_ = 0;
};

} // namespace corvex::sim
