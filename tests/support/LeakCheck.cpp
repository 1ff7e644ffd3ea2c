#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

namespace {

/// Looks for leaks once every test has run, and not at exit, where the graphics driver's threads are ending just as
/// the leak checker stops them all, which can crash the checker.
class LeakCheck : public testing::Environment {
    void TearDown() override { __lsan_do_leak_check(); }
};

[[maybe_unused]] const testing::Environment* const leakCheck = testing::AddGlobalTestEnvironment(new LeakCheck);

}
#endif
