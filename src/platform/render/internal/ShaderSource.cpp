/*
 * Joins a shader file and its includes into one text, depth first. Append copies a file line by
 * line, calls itself where an include stands, and moves the default values into the property
 * block. The #line directives it writes let a compiler's messages point to the original file and
 * line.
 */
#include "platform/render/internal/ShaderSource.h"

#include <iomanip>
#include <sstream>

#include "platform/core/Format.h"
#include "platform/render/Texture.h"

namespace Corvantis {
namespace {

void ReadDefault(std::istream& words, PropertyBlock& defaults) {
    std::string name;
    Vector4 value;
    // One number is enough; where the line ends early, the reads below leave the other components
    // untouched.
    if (!(words >> name >> value.x)) throw std::runtime_error("a default needs a name and up to four numbers");
    words >> value.y >> value.z >> value.w;
    defaults.SetVector(name, value);
}

void Append(ShaderSource& source, const ContentFiles& files, const std::string& path) {
    if (std::ranges::find(source.Files, path) != source.Files.end()) return;
    const size_t fileNumber = source.Files.size();
    // Listed before its lines are read, so files that include each other do not recurse forever.
    source.Files.push_back(path);
    source.Code += fmt::format("#line 1 {}\n", fileNumber);

    std::istringstream lines(files.Read(path));
    int32_t lineNumber = 1;
    for (std::string line; std::getline(lines, line); ++lineNumber) {
        std::istringstream words(line);
        std::string directive, argument;
        words >> directive >> std::quoted(argument);
        try {
            if (directive == "#include") {
                Append(source, files, std::string(ShaderSource::Folder) + argument);
                line = fmt::format("#line {} {}", lineNumber + 1, fileNumber);
            } else if (directive == "#pragma" && argument == "default") {
                ReadDefault(words, source.Defaults);
                // The empty line stays, so later lines keep their numbers.
                line.clear();
            }
        } catch (const std::runtime_error& error) {
            throw ContentError(Format("{0}:{1}: {2}", path, lineNumber, error.what()));
        }
        source.Code += line + '\n';
    }
}

}

ShaderSource ShaderSource::Assemble(const ContentFiles& files, const std::string& path) {
    ShaderSource source;
    Append(source, files, path);
    return source;
}

}
