/*
 * Records where its object has been in a ring of samples and lays a mesh through them. Play sets
 * the times that LateUpdate works by: each frame it stops when due, records a point once emission
 * has begun, rebuilds the vertices and hides the renderer when nothing can show. A point keeps its
 * world position, cross direction, time and alpha, while width and colour follow from its age.
 */
#include "interaction/effects/Ribbon.h"

#include "framework/extensions/DebugExtensions.h"
#include "framework/math/MathUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace Corvantis::Effects {

using Math::MathUtil::Fraction;

void Ribbon::Describe(TypeBuilder<Ribbon>& type) {
    type.Field("Duration", &Ribbon::Duration)
        .Field("FadeInDuration", &Ribbon::FadeInDuration)
        .Field("FadeOutDuration", &Ribbon::FadeOutDuration)
        .Field("StartDelay", &Ribbon::StartDelay)
        .Field("StartLifetime", &Ribbon::StartLifetime)
        .Field("PlayOnAwake", &Ribbon::PlayOnAwake)
        .Field("StartWidth", &Ribbon::StartWidth)
        .Field("EndWidth", &Ribbon::EndWidth)
        .Field("UseColorGradient", &Ribbon::UseColorGradient)
        .Field("ColorOverLifetime", &Ribbon::ColorOverLifetime)
        .Field("StartColor", &Ribbon::StartColor)
        .Field("EndColor", &Ribbon::EndColor)
        .Field("Alpha", &Ribbon::Alpha)
        .Field("Orientation", &Ribbon::Orientation)
        .Field("OrientMode", &Ribbon::OrientMode)
        .Field("MinDistance", &Ribbon::MinDistance)
        .Property("Playing", &Ribbon::Playing)
        .Operation("Play", &Ribbon::Play)
        .Operation("Stop", &Ribbon::Stop)
        .Operation("ScheduleStop", &Ribbon::ScheduleStop)
        .Operation("FadeToStop", &Ribbon::FadeToStop)
        .Operation("Clear", &Ribbon::Clear);
}

// While it plays, another call changes nothing, so the times are not restarted. With a Duration of
// 2 and a FadeOutDuration of 0.1, the fade-out begins after 1.9 seconds and the stop comes after
// 2.
void Ribbon::Play() {
    if (std::exchange(_playing, true)) return;
    _startTime = Time::Now();
    _stopTime = Duration > 0 ? _startTime + Duration : 0;
    _fadeOutTime = Duration > 0 ? _stopTime - FadeOutDuration : 0;
    _emitTime = _startTime + StartDelay;
}

// The fade runs over FadeOutDuration whatever is passed here; the argument only sets the stop.
void Ribbon::ScheduleStop(float duration) {
    if (!_playing || (_fadeOutTime > 0 && Time::Now() >= _fadeOutTime)) return;
    _fadeOutTime = Time::Now();
    _stopTime = _fadeOutTime + duration;
}

void Ribbon::Clear() {
    _startIndex = -1;
    _activeCount = 0;
    ResetMesh();
}

void Ribbon::Awake() {
    // A lifetime of 0.5 gives 30 slots. Two are the least, since LayOutMesh divides by the columns
    // less one.
    _samples.resize(std::max(CeilToInt(StartLifetime * MaxSamplesPerSecond), 2));
    LayOutMesh();
    _renderer = GetComponent<MeshRenderer>();
    _renderer->Mesh = _mesh;
    if (PlayOnAwake) Play();
}

void Ribbon::OnEnable() {
    Clear();
    if (PlayOnAwake) Play();
}

void Ribbon::OnDisable() {
    // Without the stop, Play would return early at the next enabling and keep the old times.
    Stop();
    Clear();
}

void Ribbon::LateUpdate() {
    if (_stopTime > 0 && Time::Now() >= _stopTime) Stop();
    if (_playing && Time::Now() >= _emitTime) UpdateSamples();
    const bool isVisible = HasVisibleSamples();
    if (isVisible) UpdateMesh();
    _renderer->SetEnabled(isVisible);
}

// Each edge has its own row of vertices, the far row after the near one. Indices are appended, so
// a second call would double the triangles.
void Ribbon::LayOutMesh() {
    const auto columns = static_cast<uint32_t>(SampleCount());
    _mesh.Vertices.resize(2 * columns);
    for (uint32_t column = 0; column < columns; ++column) {
        const float along = static_cast<float>(column) / static_cast<float>(columns - 1);
        _mesh.Vertices[column].Uv = {along, 0};
        _mesh.Vertices[columns + column].Uv = {along, 1};
    }
    for (uint32_t near = 0, far = columns; near + 1 < columns; ++near, ++far) {
        _mesh.Indices.insert(_mesh.Indices.end(), {far, near, far + 1, near, near + 1, far + 1});
    }
    _mesh.Apply();
}

void Ribbon::UpdateSamples() {
    const Vector3 position = Host().Position();
    // Caught before the distance test, which would let a NaN position through into the ring.
    if (DebugExtensions::IsNaNOrInfinity(Ref(Host()))) {
        Log::Warning(
            "Ribbon.UpdateSamples() - Attached to invalid transform; de-activating: gameObject = {0}, "
            "position = {1}, rotation = {2}",
            Host().ToString(), position, Host().Rotation());
        return Host().SetActive(false);
    }
    if (_activeCount > 0 && Distance(position, SampleAt(0).Position) < MinDistance) return;

    // Built before the index moves on, because CrossDirectionAt needs SampleAt(0) to be the
    // previous point.
    const Sample sample{position, CrossDirectionAt(position), Time::Now(), FadeAt(Time::Now()) * Alpha};
    _startIndex = (_startIndex + 1) % SampleCount();
    _samples[_startIndex] = sample;
    _activeCount = std::min(_activeCount + 1, SampleCount());
}

// The first point has no path behind it, so it takes Orientation in every mode. Later ones lie at
// right angles to both path and view, and the strip narrows as those two align. Without a main
// camera, Screen works like Normals.
Vector3 Ribbon::CrossDirectionAt(Vector3 position) const {
    if (OrientMode == RibbonOrientMode::World || _activeCount == 0) return Host().TransformDirection(Orientation);
    const Ref<Camera> camera = OrientMode == RibbonOrientMode::Screen ? Camera::Main() : nullptr;
    return Cross(Normalized(position - SampleAt(0).Position), (camera ? camera->Host() : Host()).Forward());
}

float Ribbon::FadeAt(float time) const {
    if (_fadeOutTime > 0 && time > _fadeOutTime) return 1 - Fraction(time - _fadeOutTime, 0, FadeOutDuration);
    return Fraction(time - _startTime, 0, FadeInDuration);
}

void Ribbon::UpdateMesh() {
    if (_activeCount == 0) return;
    int32_t taken = 0;
    for (int32_t column = 0; column < SampleCount(); ++column) {
        // With three live points and 30 columns, columns 0 to 2 take points 0 to 2 and the rest
        // repeat point 2. The first expired point ends the strip in the same way.
        const Sample& sample = SampleAt(taken);
        const float age = Fraction(Time::Now() - sample.Timestamp, 0, StartLifetime);
        // The columns that are left over pile up on the last point, where they cover nothing.
        if (age < 1 && taken + 1 < _activeCount) ++taken;

        const Vector3 offset = sample.Orientation * (Lerp(StartWidth, EndWidth, age) * 0.5f);
        Color color = UseColorGradient ? ColorOverLifetime.Evaluate(age) : Lerp(StartColor, EndColor, age);
        color.a *= sample.Alpha;
        Vertex& near = _mesh.Vertices[column];
        Vertex& far = _mesh.Vertices[SampleCount() + column];
        // The mesh moves with the object, so world positions are converted afresh each frame to
        // keep the trail in place.
        near.Position = Host().InverseTransformPoint(sample.Position + offset);
        far.Position = Host().InverseTransformPoint(sample.Position - offset);
        near.Color = far.Color = Color32::From(color);
    }
    _mesh.ApplyVertices();
}

// Triangles with all corners on one spot draw nothing. This matters during StartDelay, when the
// renderer is on but UpdateMesh has no points and returns early.
void Ribbon::ResetMesh() {
    for (Vertex& vertex : _mesh.Vertices) vertex.Position = {};
    _mesh.ApplyVertices();
}

}
