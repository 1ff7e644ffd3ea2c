#pragma once

#include "ui/objectives/NearestLocation.h"
#include "ui/objectives/ObjectiveWidgets.h"

namespace Corvantis {
class SpriteRenderer;
}

namespace Corvantis::Ui {

/// How a flat arrow in the world circles its parent and turns towards the nearest location. The curves of the arrows
/// run over the distance as a fraction of MaxDistance.
class WorldArrow {
public:
    Ref<Corvantis::SpriteRenderer> SpriteRenderer;  ///< Unset: the one on this object.
    float CurrentLocationUpdateInterval = 1;
    float TargetSmoothTime = 0.5f;
    float DistanceFromOrigin = 2;
    float Height = 0.1f;         ///< In the world.
    Vector3 Rotation{90, 0, 0};  ///< Degrees, after aiming; this lays a sprite flat.
    float MaxDistance = 100;
    Curve ScaleForDistance;

protected:
    template <class Arrow>
    static void DescribeArrow(TypeBuilder<Arrow>& type);

    /// Gives the fraction of MaxDistance; none, and the sprite is hidden, when there is nothing to point at.
    std::optional<float> Point(SceneObject& arrow);

    NearestLocation _location;
    Vector3 _target;

private:
    Vector3 _targetSmoothingVelocity;
};

/// Points at one objective, in its colour, until it is complete.
class UiObjectiveArrow : public ObjectiveWidget, public WorldArrow {
public:
    Gradient ColorForDistance;

    static void Describe(TypeBuilder<UiObjectiveArrow>& type);

private:
    void OnEnable() override;
    void OnDisable() override { SetObjective(nullptr); }
    void LateUpdate() override;
    void Register(Missions::Objective& objective) override;
    void Hide() { Host().SetActive(false); }
};

/// Takes the round's mission by itself.
class UiObjectiveArrows : public ObjectiveList {
    void OnEnable() override;
    /// The arrows have let go of their objectives.
    void OnDisable() override { MarkStale(); }
    Ref<ObjectiveWidget> TemplateFor(const Missions::Objective& objective) const override {
        return objective.Complete() ? nullptr : objective.ObjectiveArrowPrefab;
    }
};

/// Points at the nearest location of any objective while the round is being played, and fades with the distance.
class UiMissionArrow : public Component, public WorldArrow {
public:
    float CurrentLocationInitialInterval = 5;  ///< It shows no sooner than this after being enabled.
    Curve AlphaForDistance;
    Curve AlphaSmoothTimeForDistance;  ///< A factor on AlphaSmoothTime.
    float AlphaSmoothTime = 2;

    static void Describe(TypeBuilder<UiMissionArrow>& type);

    Ref<Missions::Mission> Mission() const { return _mission; }
    void SetMission(Ref<Missions::Mission> mission);

private:
    void OnEnable() override;
    void OnDisable() override { SetMission(nullptr); }
    void LateUpdate() override;
    void Hide() { Host().SetActive(false); }

    Ref<Missions::Mission> _mission;
    float _initialUpdateTime = 0;
    float _alphaSmoothingVelocity = 0;
};

}
