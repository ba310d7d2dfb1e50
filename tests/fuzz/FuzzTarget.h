#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Every fuzz target defines both: libFuzzer calls them, and so does the
// standalone driver (FuzzDriver.cpp) of builds without libFuzzer.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace gf::fuzz {

inline std::string text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// A property the target checks does not hold: says which and aborts, so the
// fuzzer keeps the input as a crash.
[[noreturn]] void broken(std::string_view what);

// The engine's shared setup for a target: the log kept quiet (a fuzzer
// makes millions of faulty inputs) and every component type known.
void quietStart();
// Forgets what one input left behind in the process-wide log.
void forgetLog();

}  // namespace gf::fuzz
