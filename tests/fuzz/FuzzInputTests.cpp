#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/Entries.h"

namespace Corvantis::Fuzz {
namespace {

namespace fs = std::filesystem;

/// Every input kept for a fuzzer goes through its entry point again: none may crash, hang or give a wrong result.
TEST(FuzzInputTest, KeptInputsPassTheirFuzzersChecks) {
    const std::pair<const char*, void (*)(std::string_view)> fuzzers[] = {{"Format", &Format}, {"Markup", &Markup},
                                                                          {"Store", &Store},   {"Records", &Records},
                                                                          {"Terms", &Terms},   {"Scene", &Scene}};
    for (const auto& [name, entry] : fuzzers) {
        int count = 0;
        for (const auto& file : fs::directory_iterator(fs::path(QUORVEL_FUZZ_INPUTS) / name)) {
            std::ifstream stream(file.path(), std::ios::binary);
            std::stringstream input;
            input << stream.rdbuf();
            EXPECT_NO_THROW(entry(input.str())) << file.path();
            ++count;
        }
        EXPECT_GT(count, 0) << name;
    }
}

}
}
