#pragma once

#include <string>
#include <vector>

#include "platform/content/ContentFiles.h"
#include "platform/render/PropertyBlock.h"

namespace Corvantis {

/// A shader's text with its includes put in and its defaults taken out.
struct ShaderSource {
    static constexpr std::string_view Folder = "Shaders/";  ///< Where includes start from.

    std::string Code;
    std::vector<std::string> Files;  ///< In the order of the source numbers in a compiler's messages.
    PropertyBlock Defaults;

    /// Each file goes in once, however often it is included. Throws a ContentError, naming the line at fault.
    static ShaderSource Assemble(const ContentFiles& files, const std::string& path);
};

}
