/*
 * Offers drawing to the rest of the program as free functions that hold no state of their own.
 * They pass their work to the render system service or to its painter, which talks to the driver.
 * Targets are given as views, and a null source means the screen when reading.
 */
#include "platform/render/Graphics.h"

#include "platform/render/internal/RenderSystem.h"
#include "platform/window/Screen.h"

namespace Corvantis::Graphics {
namespace {

struct UnitQuad : Mesh {
    UnitQuad() {
        // Texture coordinates from 0 to 1 become positions from -0.5 to 0.5.
        const auto corner = [](float u, float v) { return Vertex{{u - 0.5f, v - 0.5f, 0}, Direction::Back, {u, v}}; };
        AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
        Apply();
    }
};

Painter& ThePainter() {
    return Service<RenderSystem>().Painter;
}

}

void Connect() {
    ThePainter().Connect();
}

bool IsAvailable() {
    return ThePainter().IsConnected();
}

void SetDrawsScreen(bool drawsScreen) {
    Service<RenderSystem>().DrawsScreen = drawsScreen;
}

PropertyBlock& Globals() {
    return ThePainter().Globals;
}

Event<DrawList&>& DrawingOverlay() {
    return Service<RenderSystem>().DrawingOverlay;
}

void DrawNow(Mesh& mesh, Material& material) {
    Service<RenderSystem>().DrawInCurrentView({&mesh, mesh.Submesh(0), &material});
}

void Clear(RenderTexture& target, Color color) {
    ThePainter().Clear({&target}, color);
}

void Copy(Texture& source, RenderTexture& target) {
    ThePainter().Copy(source, {&target});
}

void Copy(Texture& source, RenderTexture& target, Material& material) {
    // Doubling the unit quad makes it reach from -1 to 1, which is all of clip space, so it covers
    // the target.
    const View view{.Target = &target, .ViewProjection = ComposeMatrix({}, {}, {2, 2, 1})};
    // Depth left from earlier drawing could hide the quad. No colour is given to clear with.
    if (target.HasDepth) ThePainter().Clear(view, std::nullopt);
    ThePainter().Draw(view, {&Quad(), Quad().Submesh(0), &material, &source});
}

void ReadPixels(RenderTexture& source, PixelBuffer& pixels) {
    ThePainter().Read(&source, pixels);
}

void Finish() {
    ThePainter().Finish();
}

PixelBuffer CaptureScreen() {
    Service<RenderSystem>().DrawScreenAgain();
    PixelBuffer pixels;
    ThePainter().Read(nullptr, pixels);
    // The screen's alpha is whatever blending left there, so the picture is made opaque.
    for (Color32& pixel : pixels.Data()) pixel.a = 255;
    return pixels;
}

Mesh& Quad() {
    return Service<UnitQuad>();
}

}
