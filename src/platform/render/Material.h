#pragma once

#include "platform/render/Shader.h"

namespace Corvantis {

enum class BlendMode { Opaque, Alpha, Premultiplied, Additive, Multiply };
enum class CullMode { Back, Front, None };
/// `Auto` writes depth for what is opaque, and only tests it for what is blended; `Test` only tests it, whatever the
/// blend. `Behind` draws only where something nearer has been drawn already, and writes nothing: what is hidden, seen
/// through what hides it.
enum class DepthMode { Auto, Write, Ignore, Test, Behind };

/// A shader, the values for its parameters, and how its results are combined with the picture.
class Material : public Asset {
public:
    Ref<Corvantis::Shader> Shader;
    std::vector<std::string> Defines;  ///< Choose a variant of the shader.
    PropertyBlock Properties;
    BlendMode Blend = BlendMode::Opaque;
    CullMode Cull = CullMode::Back;
    DepthMode Depth = DepthMode::Auto;
    float DepthBias = 0;  ///< Steps of depth towards the camera, for things that lie on a surface.
    int32_t Order = 0;    ///< Within a renderer's sorting layer and order, lower is drawn first.
    /// For a blended material. Off, all that uses it can be drawn in one call, after what is sorted.
    bool SortByDistance = true;

    static void Describe(TypeBuilder<Material>& type);

    bool WritesDepth() const {
        return Depth == DepthMode::Write || (Depth == DepthMode::Auto && Blend == BlendMode::Opaque);
    }

private:
    void OnLoaded(const DataNode& source) override;
};

}
