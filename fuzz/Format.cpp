/*
 * Hands the fuzzer's bytes, as one text, to Fuzz::Format.
 */
#include "fuzz/Entries.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Corvantis::Fuzz::Format({reinterpret_cast<const char*>(data), size});
    return 0;
}
