// Shared by the fuzz targets: each defines LLVMFuzzerTestOneInput. Built with libFuzzer by `make fuzz`; built with
// driver_main.cpp as a plain program that `make test` runs over the target's corpus once.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

inline std::string fuzzText(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}
// Inputs beyond this are left out: parsers must cope with big files, but the fuzzer's time is better spent
// elsewhere. It holds the largest scene (the menu, about 220 KB) with room to grow.
constexpr std::size_t kFuzzMax = 1 << 19;
