// Loading, saving and viewing the largest PIC18 image (128 KiB of program memory in the 2 MiB
// program buffer, 1 KiB of EEPROM): what a user waits for after choosing a HEX file.

#include "core/model/BufferFill.h"
#include "core/model/BufferViewText.h"
#include "core/model/HexLoad.h"
#include "core/model/HexWrite.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <unistd.h>

using namespace corvex;

namespace {

struct Pic18Image {
    std::unique_ptr<PcBuffers> buffers = std::make_unique<PcBuffers>();
    BufferDevice device;
    std::array<std::int32_t, 129> value{}, defaults{}, mask{}, option{};

    Pic18Image() {
        device.PGM_TYPE = "18F_00";
        device.Device_Name = device.ListName = "PIC18F8722";
        device.PGM_SIZE_WORD = 65536;
        device.EEPROM_BYTE = 1024;
        device.WRITE_BUFFER_SIZE_BYTE = 64;
        mask.fill(0xFFFF);
        // A program that fills the memory: no byte left erased.
        for (std::size_t i = 0; i < 2 * 65536; ++i)
            buffers->PGM_Buffer[i] = static_cast<std::uint8_t>(i * 131 + 7);
        for (std::size_t i = 0; i < 1024; ++i)
            buffers->EE_Buffer[i] = static_cast<std::uint8_t>(i * 17);
    }
    ConfigWordsView cfg() { return {value, defaults, mask, option}; }
    std::string text() { return hexText18(*buffers, device, value); }
};

void WritePic18Text(benchmark::State& state) {
    Pic18Image image;
    for (auto _ : state)
        benchmark::DoNotOptimize(image.text());
}
BENCHMARK(WritePic18Text)->Unit(benchmark::kMillisecond);

void ReadPic18Text(benchmark::State& state) {
    Pic18Image image;
    const std::string text = image.text();
    for (auto _ : state) {
        const auto outcome = loadHex18(*image.buffers, image.device, image.cfg(), text);
        if (!outcome.ok)
            state.SkipWithError(outcome.extra.c_str());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadPic18Text)->Unit(benchmark::kMillisecond);

// The whole open: erase the buffers, read the file from disk, place it, build both views.
void OpenPic18File(benchmark::State& state) {
    Pic18Image image;
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("corvex-bench-" + std::to_string(::getpid()) + ".hex"))
                                 .string();
    if (!saveHexText(path, image.text()).ok) {
        state.SkipWithError("cannot write the benchmark file");
        return;
    }
    for (auto _ : state) {
        for (auto area : {BufferArea::Program, BufferArea::Eeprom, BufferArea::Config})
            fillBuffer(*image.buffers, image.device, image.cfg(), area, FillValue::Erased);
        const auto outcome = loadHexFile18(*image.buffers, image.device, image.cfg(), path);
        benchmark::DoNotOptimize(programViewText(*image.buffers, image.device, false));
        benchmark::DoNotOptimize(eepromViewText(*image.buffers, 1024, EepromLayout::OneByte));
        if (!outcome.ok)
            state.SkipWithError(outcome.extra.c_str());
    }
    std::filesystem::remove(path);
}
BENCHMARK(OpenPic18File)->Unit(benchmark::kMillisecond);

void SavePic18File(benchmark::State& state) {
    Pic18Image image;
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("corvex-bench-save-" + std::to_string(::getpid()) + ".hex"))
                                 .string();
    for (auto _ : state) {
        if (!saveHexText(path, image.text()).ok)
            state.SkipWithError("cannot write the benchmark file");
    }
    std::filesystem::remove(path);
}
BENCHMARK(SavePic18File)->Unit(benchmark::kMillisecond);

void ViewPic18(benchmark::State& state) {
    Pic18Image image;
    for (auto _ : state) {
        benchmark::DoNotOptimize(programViewText(*image.buffers, image.device, false));
        benchmark::DoNotOptimize(eepromViewText(*image.buffers, 1024, EepromLayout::OneByte));
    }
}
BENCHMARK(ViewPic18)->Unit(benchmark::kMillisecond);

} // namespace
