/*
 * Loads images and render textures from content and tracks which rows of pixels await upload.
 * Plain textures and sprites share one path, which reads the optional fields first and then
 * decodes the picture into the same object; a render texture has fields alone.
 */
#include "platform/render/Texture.h"

namespace Corvantis {
namespace {

template <class T>
std::unique_ptr<T> LoadFields(const AssetFile& file) {
    auto texture = std::make_unique<T>();
    ReadValue(*texture, DataNode::Parse(file.Read(), file.Path), {});
    return texture;
}

/// Any image may have a sprite's fields, even where it serves as a plain texture.
std::unique_ptr<Sprite> LoadImage(const AssetFile& file) {
    const AssetFile fields(file.Files, file.Name, ".json");
    auto texture = fields.Exists() ? LoadFields<Sprite>(fields) : std::make_unique<Sprite>();
    const std::string bytes = file.Read();
    try {
        texture->Pixels = PixelBuffer::DecodePng(bytes);
    } catch (const std::runtime_error& error) {
        file.Fail(error.what());
    }
    return texture;
}

}

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Field("Wrap", &Texture::Wrap).Field("Mipmaps", &Texture::Mipmaps);
}

std::unique_ptr<Texture> Texture::Load(const AssetFile& file) {
    return LoadImage(file);
}

void Texture::ApplyRows(int32_t first, int32_t count) {
    // An empty range restarts at `first`, or the minimum below would stretch it down to row 0.
    // With 2..5 pending, 8 rows from 10 give 2..18, which takes in the untouched rows between.
    if (_changedRows.x >= _changedRows.y) _changedRows = Vector2Int(first);
    _changedRows = {std::min(_changedRows.x, first), std::max(_changedRows.y, first + count)};
}

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Base<Texture>()
        .Field("PixelsPerUnit", &Sprite::PixelsPerUnit)
        .Field("Pivot", &Sprite::Pivot)
        .Field("Border", &Sprite::Border);
}

std::unique_ptr<Sprite> Sprite::Load(const AssetFile& file) {
    auto sprite = LoadImage(file);
    if (sprite->PixelsPerUnit <= 0) file.Fail("PixelsPerUnit must be above 0");
    // The same image loaded as a plain texture skips this step and keeps its pixels as decoded.
    sprite->Pixels.SpreadIntoTransparency();
    return sprite;
}

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) {
    type.Field("Size", &RenderTexture::_size)
        .Field("Wrap", &Texture::Wrap)
        .Field("HasDepth", &RenderTexture::HasDepth)
        .Field("Precise", &RenderTexture::Precise);
}

std::unique_ptr<RenderTexture> RenderTexture::Load(const AssetFile& file) {
    auto texture = LoadFields<RenderTexture>(file);
    // Clamping alters a size exactly when a side lies outside 1..LargestSide, so one comparison
    // covers both sides and both limits.
    if (texture->_size != glm::clamp(texture->_size, 1, PixelBuffer::LargestSide)) file.Fail("the size is unusable");
    return texture;
}

void RenderTexture::Resize(Vector2Int size, int32_t samples) {
    // This stores the wish alone. GraphicsDevice::Target compares it with what was allocated and
    // rebuilds the storage at the next use as a target.
    _size = glm::max(size, 1);
    _samples = samples;
}

void ReadValue(Ref<Texture>& value, const DataNode& node, const ReadContext&) {
    // An image wins where both kinds have the name, and a name that neither has is read as an
    // image's.
    const bool isTarget = node.IsText() && !Assets::Exists(node.AsText(), TypeOf<Texture>()) &&
                          Assets::Exists(node.AsText(), TypeOf<RenderTexture>());
    value = Ref<Texture>::FromIdentity(
        Detail::ReadAssetReference(node, isTarget ? TypeOf<RenderTexture>() : TypeOf<Texture>()));
}

}
