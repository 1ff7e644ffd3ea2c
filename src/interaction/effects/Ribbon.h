#pragma once

#include "platform/math/Curve.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace Corvantis {
class MeshRenderer;
}

namespace Corvantis::Effects {

/// A flat trail through the places where its object has been, drawn by the MeshRenderer beside it. All times are
/// seconds of game time.
class Ribbon : public Component {
public:
    /// Which way the strip lies across its path: along `Orientation`, facing the camera, or facing the object's z.
    enum class RibbonOrientMode { World, Screen, Normals };

    float Duration = 0;  ///< From Play to the stop. 0 or less: until it is stopped.
    float FadeInDuration = 0.1f;
    float FadeOutDuration = 0.1f;
    float StartDelay = 0;
    float StartLifetime = 0.5f;  ///< Of a point. It sizes the mesh when the ribbon wakes.
    bool PlayOnAwake = true;     ///< And whenever it is enabled.
    float StartWidth = 1;
    float EndWidth = 0;
    bool UseColorGradient = false;
    Gradient ColorOverLifetime;
    Color StartColor = Color::Clear;
    Color EndColor = Color::Clear;
    float Alpha = 1;  ///< A point keeps the value that this had when it was recorded.
    Vector3 Orientation = Direction::Forward;
    RibbonOrientMode OrientMode = RibbonOrientMode::World;
    float MinDistance = 0.1f;  ///< Between points.

    static void Describe(TypeBuilder<Ribbon>& type);

    bool Playing() const { return _playing; }
    bool HasVisibleSamples() const { return _playing || Time::Now() < _fadeOutTime + FadeOutDuration + StartLifetime; }

    void Play();
    /// Unless it was fading out, the strip vanishes at once.
    void Stop() { _playing = false; }
    /// Starts the fade-out, unless that has begun.
    void ScheduleStop(float duration);
    void FadeToStop() { ScheduleStop(FadeOutDuration); }
    void Clear();

private:
    struct Sample {
        Vector3 Position;
        Vector3 Orientation;  ///< Across the strip; its length scales the width.
        float Timestamp = 0;
        float Alpha = 1;
    };

    static constexpr float MaxSamplesPerSecond = 60;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    int32_t SampleCount() const { return static_cast<int32_t>(_samples.size()); }
    /// Counted back from the newest.
    const Sample& SampleAt(int32_t age) const { return _samples[(_startIndex - age + SampleCount()) % SampleCount()]; }
    void LayOutMesh();
    void UpdateSamples();
    Vector3 CrossDirectionAt(Vector3 position) const;
    float FadeAt(float time) const;
    void UpdateMesh();
    void ResetMesh();

    Mesh _mesh;
    Ref<MeshRenderer> _renderer;
    std::vector<Sample> _samples;  ///< A ring.
    int32_t _startIndex = -1;      ///< Of the newest.
    int32_t _activeCount = 0;
    bool _playing = false;
    float _startTime = 0;
    float _stopTime = 0;     ///< 0: none is set.
    float _fadeOutTime = 0;  ///< Likewise.
    float _emitTime = 0;
};

}
