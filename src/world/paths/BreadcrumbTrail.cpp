/*
 * Moves a reveal distance along a path after the current creature and feeds it, with a fade, to
 * the material of the path's mesh. Start finds the parts and measures the path. Update then looks
 * up the creature's index at intervals, adds the distance gained to a target, eases the shown
 * distance towards it and writes the shader values. SetVisible fades by tweening the opacity that
 * Update passes on.
 */
#include "world/paths/BreadcrumbTrail.h"

#include "characters/quorvel/Quorvel.h"
#include "characters/quorvel/QuorvelManager.h"

namespace Corvantis {

void BreadcrumbTrail::Describe(TypeBuilder<BreadcrumbTrail>& type) {
    type.Field("Path", &BreadcrumbTrail::Path)
        .Field("Mesher", &BreadcrumbTrail::Mesher)
        .Field("Renderer", &BreadcrumbTrail::Renderer)
        .Field("ShowOnEnable", &BreadcrumbTrail::ShowOnEnable)
        .Field("HideOnComplete", &BreadcrumbTrail::HideOnComplete)
        .Field("FadeInDuration", &BreadcrumbTrail::FadeInDuration)
        .Field("FadeOutDuration", &BreadcrumbTrail::FadeOutDuration)
        .Field("ProgressUpdateInterval", &BreadcrumbTrail::ProgressUpdateInterval)
        .Field("ProgressSearchResolution", &BreadcrumbTrail::ProgressSearchResolution)
        .Field("ProgressLookaheadDistance", &BreadcrumbTrail::ProgressLookaheadDistance)
        .Field("ProgressSmoothTime", &BreadcrumbTrail::ProgressSmoothTime)
        .Field("ProgressUvDistanceShaderProperty", &BreadcrumbTrail::ProgressUvDistanceShaderProperty)
        .Field("OpacityShaderProperty", &BreadcrumbTrail::OpacityShaderProperty)
        .Property("Visible", &BreadcrumbTrail::Visible)
        .Property("Complete", &BreadcrumbTrail::Complete)
        .Property("ProgressFraction", &BreadcrumbTrail::ProgressFraction)
        .Property("ControlPointCount", &BreadcrumbTrail::ControlPointCount)
        .Property("ProgressIndex", &BreadcrumbTrail::ProgressIndex)
        .Property("ProgressDistance", &BreadcrumbTrail::ProgressDistance)
        .Property("Opacity", &BreadcrumbTrail::Opacity)
        .Operation("Show", &BreadcrumbTrail::Show)
        .Operation("Hide", &BreadcrumbTrail::Hide)
        .Operation("SetVisible", &BreadcrumbTrail::SetVisible)
        .Operation("SetProgressIndex", &BreadcrumbTrail::SetProgressIndex)
        .Operation("UpdateShaderParameters", &BreadcrumbTrail::UpdateShaderParameters)
        .Operation("HideRenderer", &BreadcrumbTrail::HideRenderer);
}

float BreadcrumbTrail::ProgressFraction() const {
    return _pathDistance > 0 ? Clamp01(_progressDistance / _pathDistance) : 0;
}

void BreadcrumbTrail::Start() {
    // Parts set beforehand are kept. Inactive children are searched too, so a mesh that is
    // switched off in the scene is still found.
    if (!Path) Path = GetComponent<Paths::Path>();
    if (!Mesher) Mesher = GetComponentInChildren<Paths::PathMesher>(Search::IncludeInactive);
    if (!Renderer) Renderer = GetComponentInChildren<MeshRenderer>(Search::IncludeInactive);
    // Measured once, at the path's own resolution; moving control points later does not change the
    // length that progress is held against.
    _pathDistance = Path->ComputeDistance();
    if (ShowOnEnable) {
        SetVisible(true);
    } else {
        HideRenderer();
    }
    // Written here as well, because Update returns early while the renderer is off or no creature
    // is active.
    UpdateShaderParameters();
}

void BreadcrumbTrail::Update() {
    if (!Renderer->IsEnabled()) return;
    const Ref<Creatures::Quorvel> creature = Creatures::QuorvelManager::Current();
    if (!creature || !creature->Activated()) return;

    if (Time::Now() >= _nextIndexUpdate) {
        float index = 0, distance = 0;
        Path->GetClosestPointTo(creature->Host().Position(), index, distance, ProgressSearchResolution);
        // Only a further index counts, so a creature that walks back leaves the trail as it is.
        if (index > _index) SetProgressIndex(index);
        _nextIndexUpdate = Time::Now() + ProgressUpdateInterval;
    }
    _progressDistance = SmoothDamp(_progressDistance, _progressDistanceTarget, _progressSmoothVelocity,
                                   ProgressSmoothTime, Infinity, Time::Delta());
    // Smoothing only ever nears the target, and may come to rest a rounding short of it, and so short of the end.
    if (std::abs(_progressDistanceTarget - _progressDistance) < ArrivalTolerance) {
        _progressDistance = _progressDistanceTarget;
        _progressSmoothVelocity = 0;
    }
    UpdateShaderParameters();
    // A path without length has a fraction of 0, so it never hides by itself.
    if (HideOnComplete && _visible && ProgressFraction() >= 1) SetVisible(false);
}

void BreadcrumbTrail::SetProgressIndex(float index) {
    index = Clamp(index, 0, static_cast<float>(ControlPointCount()));
    // Adds just the stretch since the last index: from 1.2 to 1.5 with the default 10 steps it
    // sums 3 short chords. The resolution is the one Update searches with, so the indices found
    // there fall on these same steps.
    _progressDistanceTarget += Path->GetDistanceBetween(_index, index, ProgressSearchResolution);
    // The end of an open path is its end, though the sum of the steps may fall short of its length by a rounding.
    if (!Path->Closed && index >= static_cast<float>(ControlPointCount() - 1))
        _progressDistanceTarget = std::max(_progressDistanceTarget, _pathDistance);
    _index = index;
}

void BreadcrumbTrail::UpdateShaderParameters() {
    PropertyBlock& block = Renderer->Properties;
    // The lookahead stops at the path's end: with 10 shown of 12 and 3 ahead, 13 becomes 12, and a
    // UvScale.x of 0.5 turns that into 6. BuildPathStrip scales the distance along the strip in
    // the same way.
    block.SetFloat(ProgressUvDistanceShaderProperty,
                   Clamp(_progressDistance + ProgressLookaheadDistance, 0, _pathDistance) * Mesher->UvScale.x);
    block.SetFloat(OpacityShaderProperty, _opacity);
}

void BreadcrumbTrail::SetVisible(bool visible) {
    // Asking again for the current state must not restart the fade.
    if (visible == _visible) return;
    _visible = visible;
    const auto get = [this] { return _opacity; };
    const auto set = [this](float value) { _opacity = value; };
    if (visible) {
        _opacity = 0;
        Renderer->SetEnabled(true);
        Tweens::To(*this, get, set, 1, FadeInDuration);
    } else {
        // The renderer stays on until the fade ends; switched off now, the trail would vanish at
        // once.
        Tweens::To(*this, get, set, 0, FadeOutDuration).OnComplete(this, [this] {
            // Unless it was shown again meanwhile.
            if (!_visible) HideRenderer();
        });
    }
}

void BreadcrumbTrail::HideRenderer() {
    _opacity = 0;
    Renderer->SetEnabled(false);
}

}
