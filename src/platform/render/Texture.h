#pragma once

#include "platform/content/Asset.h"
#include "platform/render/GpuHandle.h"
#include "platform/render/PixelBuffer.h"

namespace Corvantis {

/// A picture that shaders can sample: "<name>.png", with its fields in "<name>.json" if it needs any, or made by code.
class Texture : public Asset {
public:
    static constexpr std::string_view Extension = ".png";
    static constexpr bool LeftOutWhenBroken = true;

    PixelBuffer Pixels;  ///< Changes count once they are applied.
    TextureWrap Wrap = TextureWrap::Clamp;
    bool Mipmaps = true;

    static void Describe(TypeBuilder<Texture>& type);
    static std::unique_ptr<Texture> Load(const AssetFile& file);

    virtual Vector2Int Size() const { return Pixels.Size(); }
    virtual bool IsRenderTexture() const { return false; }

    void Apply() { ApplyRows(0, Size().y); }
    /// Cheaper, when only these have changed.
    void ApplyRows(int32_t first, int32_t count);

private:
    friend class GraphicsDevice;

    GpuHandle _texture{GpuObject::Texture};
    Vector2Int _uploadedSize;
    Vector2Int _changedRows;  ///< The first, and the one past the last.
};

/// A picture with a size and a place in the world or in the interface.
class Sprite : public Texture {
public:
    float PixelsPerUnit = 100;
    Vector2 Pivot{0.5f};  ///< As shares of the size, from the bottom left.
    Vector4 Border;       ///< Pixels that keep their size when the sprite is sliced: left, bottom, right, top.

    static void Describe(TypeBuilder<Sprite>& type);
    static std::unique_ptr<Sprite> Load(const AssetFile& file);
};

/// A texture that is drawn into. In content it is "<name>.json" alone. Its picture is with the graphics driver; see
/// Graphics::ReadPixels.
class RenderTexture : public Texture {
public:
    static constexpr std::string_view Extension = ".json";

    // These two count until it is first drawn into.
    bool HasDepth = true;
    bool Precise = false;  ///< More than 8 bits a channel, so that small changes add up.

    static void Describe(TypeBuilder<RenderTexture>& type);
    static std::unique_ptr<RenderTexture> Load(const AssetFile& file);

    Vector2Int Size() const override { return _size; }
    bool IsRenderTexture() const override { return true; }
    /// A change discards the picture. With several samples a pixel, only a plain copy or a read-back can get at it.
    void Resize(Vector2Int size, int32_t samples = 1);

private:
    friend class GraphicsDevice;

    Vector2Int _size{256};
    int32_t _samples = 1, _allocatedSamples = 0;
    bool _unresolved = false;
    GpuHandle _framebuffer{GpuObject::Framebuffer}, _sampleFramebuffer{GpuObject::Framebuffer};
    GpuHandle _sampleColor{GpuObject::Renderbuffer}, _depth{GpuObject::Renderbuffer};
};

/// The name of an image or of a render texture.
void ReadValue(Ref<Texture>& value, const DataNode& node, const ReadContext& context);

}
