#include "fuzz/Entries.h"

#include <cstddef>
#include <cstdint>

#include "platform/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // What the game logs of a bad input is expected, and writing it out would take most of the time.
    Corvantis::Log::SetSink([](Corvantis::Log::Severity, std::string_view, const Corvantis::Object*) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Corvantis::Fuzz::Records({reinterpret_cast<const char*>(data), size});
    return 0;
}
