/*
 * Points arrows in the world at the nearest location of an objective or of the whole mission. Each
 * LateUpdate first lets NearestLocation pick and then calls Point, which places, turns and scales
 * the arrow around its parent. Point returns the distance as a fraction, from which the caller
 * sets color or alpha. UiObjectiveArrows keeps the arrows for the round's current mission.
 */
#include "ui/objectives/UiObjectiveArrow.h"

#include "gameflow/gameplay/GameplayManager.h"
#include "platform/render/SpriteRenderer.h"

namespace Corvantis::Ui {

using Gameplay::GameplayManager;

template <class Arrow>
void WorldArrow::DescribeArrow(TypeBuilder<Arrow>& type) {
    // Gives each arrow type the late order, so that the focus is settled before a location is
    // picked.
    type.Order(NearestLocation::UpdateOrder)
        .Field("SpriteRenderer", &WorldArrow::SpriteRenderer)
        .Field("CurrentLocationUpdateInterval", &WorldArrow::CurrentLocationUpdateInterval)
        .Field("TargetSmoothTime", &WorldArrow::TargetSmoothTime)
        .Field("DistanceFromOrigin", &WorldArrow::DistanceFromOrigin)
        .Field("Height", &WorldArrow::Height)
        .Field("Rotation", &WorldArrow::Rotation)
        .Field("MaxDistance", &WorldArrow::MaxDistance)
        .Field("ScaleForDistance", &WorldArrow::ScaleForDistance);
}

// The arrow needs a parent, as that is the point it circles. Without a location it is not drawn,
// and the result is empty.
std::optional<float> WorldArrow::Point(SceneObject& arrow) {
    const Ref<SceneObject> location = _location.Current();
    SpriteRenderer->SetEnabled(static_cast<bool>(location));
    if (!location) return std::nullopt;

    // The smoothed target glides to a new location, so the arrow swings round instead of jumping.
    _target =
        SmoothDamp(_target, location->Position(), _targetSmoothingVelocity, TargetSmoothTime, Infinity, Time::Delta());
    // Smoothing also moves the height, so it is put back each frame.
    _target.y = Height;

    const Vector3 origin = arrow.Parent()->Position();
    const Vector3 direction = Normalized(_target - origin);
    // With the parent at the origin, a target 10 along x, a distance of 2 and a height of 0, the
    // arrow sits at x = 2.
    const Vector3 position = Flattened(origin + direction * DistanceFromOrigin) + Direction::Up * Height;
    // Not clamped: with a maximum of 50, a target 75 away gives 1.5 to the curves.
    const float fraction = Distance(origin, _target) / MaxDistance;
    // The extra rotation applies in the arrow's own frame, after it faces the target.
    arrow.SetPose(position, LookRotation(Flattened(direction)) * FromEuler(Rotation));
    arrow.SetLocalScale(Vector3(ScaleForDistance.Evaluate(fraction)));
    return fraction;
}

void UiObjectiveArrow::Describe(TypeBuilder<UiObjectiveArrow>& type) {
    DescribeArrow(type);
    type.Field("ColorForDistance", &UiObjectiveArrow::ColorForDistance);
}

void UiObjectiveArrow::OnEnable() {
    if (!SpriteRenderer) SpriteRenderer = GetComponent<Corvantis::SpriteRenderer>();
    _target = Host().Position();
}

void UiObjectiveArrow::Register(Missions::Objective& objective) {
    // The objective may arrive before OnEnable has found the renderer. Clear hides the arrow until
    // LateUpdate colors it.
    if (SpriteRenderer) SpriteRenderer->Color = Color::Clear;
    objective.OnComplete.Add(this, &UiObjectiveArrow::Hide);
}

void UiObjectiveArrow::LateUpdate() {
    if (Objective()) _location.Update(Objective()->Locations(), CurrentLocationUpdateInterval);
    const std::optional<float> distance = Point(Host());
    SpriteRenderer->Color =
        distance && Objective() ? Objective()->Data.Color * ColorForDistance.Evaluate(*distance) : Color::Clear;
}

void UiObjectiveArrows::OnEnable() {
    // Rebuilds a stale list first. SetMission then does nothing if the mission is still the same.
    ObjectiveList::OnEnable();
    SetMission(GameplayManager::CurrentRound()->Mission);
}

void UiMissionArrow::Describe(TypeBuilder<UiMissionArrow>& type) {
    DescribeArrow(type);
    type.Field("CurrentLocationInitialInterval", &UiMissionArrow::CurrentLocationInitialInterval)
        .Field("AlphaForDistance", &UiMissionArrow::AlphaForDistance)
        .Field("AlphaSmoothTimeForDistance", &UiMissionArrow::AlphaSmoothTimeForDistance)
        .Field("AlphaSmoothTime", &UiMissionArrow::AlphaSmoothTime);
}

void UiMissionArrow::OnEnable() {
    if (!SpriteRenderer) SpriteRenderer = GetComponent<Corvantis::SpriteRenderer>();
    SpriteRenderer->Color.a = 0;
    // Holds back the first pick, so the arrow stays hidden for this long after it is first
    // enabled.
    _initialUpdateTime = Time::Now() + CurrentLocationInitialInterval;
    SetMission(GameplayManager::CurrentRound()->Mission);
}

void UiMissionArrow::SetMission(Ref<Missions::Mission> mission) {
    if (mission == _mission) return;
    if (_mission) _mission->OnComplete.Remove(this);
    _mission = mission;
    if (_mission) _mission->OnComplete.Add(this, &UiMissionArrow::Hide);
}

void UiMissionArrow::LateUpdate() {
    // Outside play no new location is picked, but Point still follows the last one while that is
    // active.
    if (_mission && Time::Now() >= _initialUpdateTime && GameplayManager::CurrentRound()->IsPlaying()) {
        _location.Update(_mission->Locations(), CurrentLocationUpdateInterval);
    }
    float& alpha = SpriteRenderer->Color.a;
    if (const std::optional<float> distance = Point(Host())) {
        // The curve stretches the smoothing time: 0.5 seconds with a curve value of 2 gives 1
        // second.
        const float smoothTime = AlphaSmoothTime * AlphaSmoothTimeForDistance.Evaluate(*distance);
        alpha = SmoothDamp(alpha, AlphaForDistance.Evaluate(*distance), _alphaSmoothingVelocity, smoothTime, Infinity,
                           Time::Delta());
    } else {
        // Drops at once, so that the next location fades in from nothing.
        alpha = 0;
    }
}

}
