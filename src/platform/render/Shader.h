#pragma once

#include "platform/content/Asset.h"
#include "platform/render/PropertyBlock.h"

namespace Corvantis {

class ShaderProgram;

/// GLSL for both stages in one file; docs/rendering.md tells how to write one. It is compiled when first drawn.
class Shader : public Asset {
public:
    static constexpr std::string_view Extension = ".glsl";

    static std::unique_ptr<Shader> Load(const AssetFile& file);
    /// By its name within "Shaders/". None when it is missing.
    static Ref<Shader> Find(std::string_view name);

    Shader();
    ~Shader() override;

    /// The values of parameters that nothing else sets.
    const PropertyBlock& Defaults() const { return _defaults; }

private:
    friend class GraphicsDevice;

    struct Variant {
        std::vector<std::string> Defines;
        int32_t LevelOfDetail;
        std::unique_ptr<ShaderProgram> Program;
    };

    /// Null if it does not compile. Only the shader's first failure is logged, as the others mostly repeat it.
    ShaderProgram* Compiled(const std::vector<std::string>& defines);

    std::string _code;
    std::vector<std::string> _files;
    PropertyBlock _defaults;
    std::vector<Variant> _variants;
    bool _hasFailed = false;
};

}
