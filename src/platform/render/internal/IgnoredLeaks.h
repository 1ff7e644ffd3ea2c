#pragma once

#include <dlfcn.h>

namespace Corvantis {

/// While it lives, a leak checker (if the program runs under one) ignores what this thread allocates. Mesa keeps some
/// memory for good, and that looks like a leak once the driver has been unloaded.
class IgnoredLeaks {
public:
    IgnoredLeaks() {
        static const Switch disable = Find("__lsan_disable");
        if (disable) disable();
    }
    IgnoredLeaks(const IgnoredLeaks&) = delete;
    ~IgnoredLeaks() {
        static const Switch enable = Find("__lsan_enable");
        if (enable) enable();
    }

private:
    using Switch = void (*)();

    static Switch Find(const char* name) { return reinterpret_cast<Switch>(dlsym(RTLD_DEFAULT, name)); }
};

}
