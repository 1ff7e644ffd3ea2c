#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"
#include "platform/render/internal/ShaderProgram.h"

namespace Corvantis {

/// The calls to OpenGL. Resources are uploaded when they are first drawn. A null target is the screen.
class GraphicsDevice {
public:
    /// Needs a current context.
    GraphicsDevice();

    /// Without a colour only depth is cleared.
    void Clear(RenderTexture* target, std::optional<Color> color);
    void Draw(RenderTexture* target, const DrawList& list, const Matrix4& viewProjection, const PropertyBlock& globals);
    /// Stretches the source over the target.
    void Copy(Texture& source, RenderTexture* target);
    /// The pixels must have the source's size already.
    void Read(RenderTexture* source, PixelBuffer& pixels);
    void Finish();
    /// What a target that asks for that many samples a pixel gets.
    int32_t Samples(int32_t asked) const;

private:
    void Target(RenderTexture* target);
    void Allocate(RenderTexture& target);
    void Resolve(RenderTexture& target);
    void Upload(Texture& texture);
    void Bind(uint32_t unit, Texture& texture);
    void Bind(Mesh& mesh);
    void BindInstances(uint32_t first);
    void PrepareMipmaps();
    void SetParameters(ShaderProgram& program, const Drawable& drawable, const PropertyBlock& globals);

    bool _hasHalfFloatTargets;
    std::vector<int32_t> _sampleCounts;  ///< That the driver supports for colour, beyond one.
    ShaderProgram _copy;
    GpuHandle _instances{GpuObject::Buffer};
    Texture _white, _black;
    RenderTexture _readable;  ///< What a precise texture passes through to be read as bytes.
};

}
