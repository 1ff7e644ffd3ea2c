/*
 * Runs one bake from the command line and turns its outcome into the exit code: 2 for wrong
 * arguments, failure when an asset failed or an exception got this far.
 */
#include <cstdlib>

#include "bake/Baker.h"
#include "platform/core/Log.h"

using namespace Corvantis;

int main(int argc, char** argv) try {
    // Folders and imports come in pairs after the program's name, so a valid count is odd.
    if (argc < 3 || argc % 2 == 0) {
        fmt::print(stderr, "Usage: quorvel-bake CONTENT_FOLDER ASSET_FOLDER [ASSET FILE_TO_IMPORT]...\n");
        return 2;
    }
    Bake::Order order{argv[1], argv[2]};
    for (int i = 3; i < argc; i += 2) order.Imports[argv[i]] = argv[i + 1];

    const Bake::Outcome outcome = Bake::BakeFolder(order);
    if (outcome.Baked + outcome.Removed > 0) {
        fmt::print("{}: {} baked, {} removed\n", order.AssetFolder.string(), outcome.Baked, outcome.Removed);
    }
    return outcome.Failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    Log::Error(error.what());
    return EXIT_FAILURE;
}
