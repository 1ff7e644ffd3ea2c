#pragma once

#include "platform/render/Graphics.h"

namespace Corvantis {

class GraphicsDevice;

/// Where drawing goes, and how it is seen.
struct View {
    RenderTexture* Target = nullptr;  ///< Null for the screen.
    Matrix4 ViewProjection{1};
    bool IsShown = true;  ///< Otherwise the work is only counted.
};

/// Counts and times all drawing, and passes it to the device. Without one, a render texture's picture is kept in its
/// own pixels.
class Painter {
public:
    PropertyBlock Globals;

    Painter();
    ~Painter();

    void Connect();
    bool IsConnected() const { return _device != nullptr; }

    /// Without a colour only depth is cleared.
    void Clear(const View& view, std::optional<Color> color);
    void Draw(const View& view, DrawList& list);
    void Draw(const View& view, const Drawable& drawable);
    void Copy(Texture& source, const View& view);
    /// A null source is the screen.
    void Read(RenderTexture* source, PixelBuffer& pixels);
    void Finish();
    /// What a target that asks for that many samples a pixel gets: as many, without a device.
    int32_t SamplesFor(int32_t asked) const;

private:
    /// Out of line, so that a profiler can leave the driver out by this name.
    template <class Work>
    [[gnu::noinline]] void InDriver(const View& view, Work work);

    RenderStats& _stats;
    std::unique_ptr<GraphicsDevice> _device;
    DrawList _single;
};

}
