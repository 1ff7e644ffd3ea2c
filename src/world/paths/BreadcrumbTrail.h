#pragma once

#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"
#include "world/paths/PathGenerators.h"

namespace Corvantis {

/// A mesh along a path that shows how far the creature in play has come along it. Its material reveals the mesh up
/// to "_ProgressUvDistance", in texture units along it, and fades it by "_Opacity". Progress is followed only while
/// the renderer is on, and never goes back.
class BreadcrumbTrail : public Component {
public:
    static constexpr float ArrivalTolerance = 0.001f;  ///< The shown distance is as good as there.

    Ref<Paths::Path> Path;          ///< None: the one on this object.
    Ref<Paths::PathMesher> Mesher;  ///< None: the first below; its `UvScale.x` turns distance into texture units.
    Ref<MeshRenderer> Renderer;     ///< None: the first below.
    bool ShowOnEnable = false;
    bool HideOnComplete = true;
    float FadeInDuration = 0.5f;            ///< Seconds.
    float FadeOutDuration = 0.5f;           ///< Seconds.
    float ProgressUpdateInterval = 0.5f;    ///< Seconds of game time between looking for the creature on the path.
    int32_t ProgressSearchResolution = 10;  ///< Steps for each stretch between control points.
    float ProgressLookaheadDistance = 3;    ///< Shown ahead of the creature.
    float ProgressSmoothTime = 0.25f;       ///< Seconds.
    std::string ProgressUvDistanceShaderProperty = "_ProgressUvDistance";
    std::string OpacityShaderProperty = "_Opacity";

    static void Describe(TypeBuilder<BreadcrumbTrail>& type);

    bool Visible() const { return _visible; }
    bool Complete() const { return ProgressFraction() >= 1; }
    /// Of the path's length, 0..1; 0 for a path without length.
    float ProgressFraction() const;
    int32_t ControlPointCount() const { return Path->GetControlPointCount(); }
    /// The furthest index of the path reached, and the distance shown.
    float ProgressIndex() const { return _index; }
    float ProgressDistance() const { return _progressDistance; }
    float Opacity() const { return _opacity; }

    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    /// Fades in from nothing, or out and then switches the renderer off.
    void SetVisible(bool visible);
    /// Moves the progress on to this index, counting the distance from the last one.
    void SetProgressIndex(float index);
    void UpdateShaderParameters();
    /// At once.
    void HideRenderer();

private:
    void Start() override;
    void Update() override;

    bool _visible = false;
    float _index = 0;
    float _nextIndexUpdate = 0;
    float _pathDistance = 0;
    float _progressDistance = 0;
    float _progressDistanceTarget = 0;
    float _progressSmoothVelocity = 0;
    float _opacity = 0;
};

}
