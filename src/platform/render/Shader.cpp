/*
 * Loads assembled shader sources and compiles them on demand, one program for each pairing of
 * defines and level of detail. Programs stay in `_variants`, so a change of quality adds variants
 * and going back finds the old ones.
 */
#include "platform/render/Shader.h"

#include "platform/core/Log.h"
#include "platform/core/Service.h"
#include "platform/core/Text.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/internal/ShaderProgram.h"
#include "platform/render/internal/ShaderSource.h"

namespace Corvantis {

Shader::Shader() = default;
// Defined here because destroying a variant's program needs the complete `ShaderProgram`, which
// the header only declares.
Shader::~Shader() = default;

std::unique_ptr<Shader> Shader::Load(const AssetFile& file) {
    ShaderSource source = ShaderSource::Assemble(file.Files, file.Path);
    auto shader = std::make_unique<Shader>();
    shader->_code = std::move(source.Code);
    shader->_files = std::move(source.Files);
    shader->_defaults = std::move(source.Defaults);
    return shader;
}

Ref<Shader> Shader::Find(std::string_view name) {
    return Assets::Find<Shader>(std::string(ShaderSource::Folder) + std::string(name));
}

ShaderProgram* Shader::Compiled(const std::vector<std::string>& defines) {
    const int32_t levelOfDetail = Service<GraphicsQuality>().MaxShaderLod;
    for (const Variant& variant : _variants) {
        // Order matters: the defines A, B and B, A make two variants.
        if (variant.LevelOfDetail == levelOfDetail && variant.Defines == defines) return variant.Program.get();
    }

    // Added before compiling, so a failure leaves a null program to be found next time, and the
    // broken variant is not compiled again at every draw.
    Variant& variant = _variants.emplace_back(Variant{defines, levelOfDetail, nullptr});
    try {
        variant.Program = std::make_unique<ShaderProgram>(_code, defines, levelOfDetail);
    } catch (const std::runtime_error& error) {
        if (std::exchange(_hasFailed, true)) return nullptr;
        Log::Error("{0}: does not compile (its sources, from 0: {1}): {2}", _files[0], Join(_files, ", "),
                   error.what());
    }
    return variant.Program.get();
}

}
