#pragma once

#include "platform/core/Event.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace Corvantis {

/// Totals since the start of the run: `Service<RenderStats>()`. Calls and triangles are counted whether or not there
/// is a driver to draw them.
struct RenderStats {
    uint64_t DrawCalls = 0;
    uint64_t Triangles = 0;
    double DriverSeconds = 0;  ///< Real time spent in the graphics driver's calls.
    bool IsInDriver = false;
};

/// Everything here works without a graphics driver too. Nothing is drawn then, but render textures can still be
/// cleared, copied plainly and read.
namespace Graphics {

/// For the window, once its context is current.
void Connect();
bool IsAvailable();
/// Off, frames are culled and batched as ever, but only render textures are drawn into.
void SetDrawsScreen(bool drawsScreen);

/// Parameters for all shaders. A material's own values hold over them.
PropertyBlock& Globals();

/// Raised each frame after the cameras. What is added to the list is drawn over the screen in that order, with
/// positions in pixels.
Event<DrawList&>& DrawingOverlay();

/// From OnPostRender: draws a mesh, whose positions are in world space, as that camera sees it.
void DrawNow(Mesh& mesh, Material& material);

void Clear(RenderTexture& target, Color color);
/// Stretches the source over the target.
void Copy(Texture& source, RenderTexture& target);
/// Draws `Quad` over the target with the material, which gets the source as "_MainTex".
void Copy(Texture& source, RenderTexture& target, Material& material);
/// Waits for all drawing so far. The pixels take the source's size.
void ReadPixels(RenderTexture& source, PixelBuffer& pixels);
/// Waits for all drawing so far, so that it can be timed.
void Finish();
/// Draws the screen afresh, between frames, and reads it.
PixelBuffer CaptureScreen();

/// A unit square about the origin in the x-y plane, facing backwards, with texture coordinates from 0 to 1.
Mesh& Quad();

}

}
