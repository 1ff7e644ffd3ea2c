/*
 * Keeps a list of timed lines and draws them after the camera has rendered. DrawLine only queues;
 * OnPostRender sorts the queue into batches of equal thickness, draws them and then drops what has
 * expired. The material must exist before EndBatch uses it.
 */
#include "framework/debugging/DebugLineRenderer.h"

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"

namespace Corvantis::Debugging {

bool DebugLineRenderer::Active() {
    return HasInstance() && Instance()->IsActiveAndEnabled();
}

void DebugLineRenderer::DrawLine(Vector3 start, Vector3 end, Color color, float duration, bool, float thickness) {
    // With duration 0 at time 10, EraseTime is 10: the next pass still draws the line, because
    // erasing comes after drawing.
    if (Active()) Instance()->_lines.push_back({start, end, color, thickness, Time::Now() + duration});
}

void DebugLineRenderer::Start() {
    EnsureInstanceExists();
    EnsureMaterialExists();
}

void DebugLineRenderer::EnsureMaterialExists() {
    if (_lineMat) return;
    _lineMat.emplace();
    _lineMat->Shader = Shader::Find("Lines/Debug");
    _lineMat->Blend = BlendMode::Alpha;
    _lineMat->Cull = CullMode::None;
    _lineMat->Depth = DepthMode::Ignore;
}

void DebugLineRenderer::OnPostRender() {
    if (!IsEnabled()) return;
    EnsureMaterialExists();
    const Ref<Camera> camera = Camera::Main();
    float thickness = 0;
    for (auto line = _lines.rbegin(); line != _lines.rend(); ++line) {
        // The batch has one topology, so it is flushed whenever the thickness changes. Thicknesses
        // 1, 1, 3 give two batches; the flush before the first line finds nothing to draw.
        if (std::exchange(thickness, line->Thickness) != line->Thickness) EndBatch();
        thickness > 1 && camera ? AddBand(*line, *camera) : AddHairline(*line);
    }
    EndBatch();
    std::erase_if(_lines, [](const DebugLine& line) { return Time::Now() >= line.EraseTime; });
}

void DebugLineRenderer::AddHairline(const DebugLine& line) {
    _batch.Topology = Topology::Lines;
    for (const Vector3& end : {line.Start, line.End}) {
        _batch.Indices.push_back(static_cast<uint32_t>(_batch.Vertices.size()));
        _batch.Vertices.push_back({.Position = end, .Color = Color32::From(line.Color)});
    }
}

void DebugLineRenderer::AddBand(const DebugLine& line, const Camera& camera) {
    const Vector3 start = camera.WorldToScreenPoint(line.Start), end = camera.WorldToScreenPoint(line.End);
    // Perpendicular to the line on screen, half a thickness long. From (0, 0) to (10, 0) at
    // thickness 4 it is (0, -2), so the band spans y from -2 to 2. Its z of 0 leaves each end's
    // depth alone.
    const Vector3 across = Normalized(Vector3(end.y - start.y, start.x - end.x, 0)) * (line.Thickness / 2);
    const auto corner = [&](Vector3 screen) {
        return Vertex{.Position = camera.ScreenToWorldPoint(screen), .Color = Color32::From(line.Color)};
    };
    _batch.Topology = Topology::Triangles;
    _batch.AddQuad(corner(start - across), corner(start + across), corner(end + across), corner(end - across));
}

void DebugLineRenderer::EndBatch() {
    if (_batch.Indices.empty()) return;
    _batch.Apply();
    Graphics::DrawNow(_batch, *_lineMat);
    _batch.Clear();
}

}
