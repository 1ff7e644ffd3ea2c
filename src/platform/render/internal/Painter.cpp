/*
 * Counts draw calls and triangles, then passes the work to the device inside a timed bracket.
 * InDriver is the one way to the device for clearing, drawing, copying, reading and finishing, and
 * it skips the work until Connect has made a device, or while the view is not shown. The counts
 * are raised outside it, so they grow even then. Without a device, clearing and copying change the
 * target's own pixels, and reading takes them from there.
 */
#include "platform/render/internal/Painter.h"

#include "platform/core/Service.h"
#include "platform/core/Stopwatch.h"
#include "platform/render/internal/GraphicsDevice.h"
#include "platform/render/internal/IgnoredLeaks.h"
#include "platform/window/Screen.h"

namespace Corvantis {

Painter::Painter() : _stats(Service<RenderStats>()) {}
Painter::~Painter() = default;

int32_t Painter::SamplesFor(int32_t asked) const {
    return _device ? _device->Samples(asked) : asked;
}

void Painter::Connect() {
    const IgnoredLeaks ofTheDriver;  // The device starts by building mipmaps.
    _device = std::make_unique<GraphicsDevice>();
}

template <class Work>
void Painter::InDriver(const View& view, Work work) {
    if (!_device || !view.IsShown) return;
    const IgnoredLeaks ofTheDriver;
    const Stopwatch stopwatch;
    _stats.IsInDriver = true;
    work();
    _stats.IsInDriver = false;
    _stats.DriverSeconds += stopwatch.Seconds();
}

void Painter::Clear(const View& view, std::optional<Color> color) {
    InDriver(view, [&] { _device->Clear(view.Target, color); });
    // A clear of depth alone has no colour and leaves the kept pixels as they are.
    if (!_device && view.Target && view.IsShown && color) {
        view.Target->Pixels.Reset(view.Target->Size(), Color32::From(*color));
    }
}

void Painter::Draw(const View& view, DrawList& list) {
    list.Batch();
    for (const DrawList::Call& call : list.Calls()) {
        ++_stats.DrawCalls;
        if (call.What->Mesh->Topology == Topology::Triangles) {
            // A range of 36 indices drawn with 10 instances adds 12 * 10 = 120. The product is
            // taken in 64 bits.
            _stats.Triangles += uint64_t{call.What->Range.Count / 3} * call.InstanceCount;
        }
    }
    InDriver(view, [&] { _device->Draw(view.Target, list, view.ViewProjection, Globals); });
}

void Painter::Draw(const View& view, const Drawable& drawable) {
    _single.Clear();
    _single.Add(drawable);
    Draw(view, _single);
}

void Painter::Copy(Texture& source, const View& view) {
    // Copying a texture onto itself returns before anything is counted.
    if (&source == view.Target) return;
    ++_stats.DrawCalls;
    ++_stats.Triangles;
    InDriver(view, [&] { _device->Copy(source, view.Target); });
    if (!_device && view.Target) {
        view.Target->Pixels.Reset(view.Target->Size());
        view.Target->Pixels.StretchFrom(source.Pixels);
    }
}

void Painter::Finish() {
    InDriver({}, [this] { _device->Finish(); });
}

void Painter::Read(RenderTexture* source, PixelBuffer& pixels) {
    // The driver writes every pixel, so a picture of the right size is not cleared first.
    if (const Vector2Int size = source ? source->Size() : Screen::Size(); !_device || pixels.Size() != size) {
        // Without a device this happens even at the right size, so reading the screen, which then
        // has no pixels to stretch from, does not return the caller's old picture.
        pixels.Reset(size);
    }
    InDriver({}, [&] { _device->Read(source, pixels); });
    if (!_device && source) pixels.StretchFrom(source->Pixels);
}

}
