/*
 * Plays a round by itself through the pad. Act, meant for once a frame, has Decide fill an Intent,
 * which Press turns into sticks and buttons. Plan picks an errand, a route to it and the element
 * of the creature that can do it; Walk follows the route, WatchProgress gives up on what leads
 * nowhere, and Fight chooses aim and fire. They share the errand, its waypoints and the time of
 * the next plan, which is set to 0 to force a new one.
 */
#include "drive/bot/Bot.h"

#include "characters/abilities/ChargedAbility.h"
#include "characters/cameras/CameraController.h"
#include "characters/quorvel/QuorvelManager.h"
#include "drive/Devices.h"
#include "gameflow/gameplay/GameplayRound.h"
#include "gameflow/missions/Mission.h"
#include "interaction/damage/Damageable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "ui/dialogs/DialogManager.h"

namespace Corvantis::Drive {

using Creatures::Quorvel;
using Creatures::QuorvelManager;
using Damage::Damageable;
using Gameplay::GameplayRound;

namespace {

// In seconds; a plan is also made sooner, when the errand is done or has been given up.
constexpr float PlanInterval = 0.7f;
// Fight looks for enemies within this distance, and keeps its fire off the spared target for 3
// more.
constexpr float AttackRange = 6;
constexpr float Patience = 5;            ///< Seconds at an errand without any effect.
constexpr float TimeForOptionals = 210;  ///< After this long it makes for the end.

// Depends on the creature as well as the target, so Plan can ask it of each candidate in turn.
bool CanHurt(Quorvel& creature, Ref<Damageable> target) {
    return target && !target->IsDestroyed() && target->CanReceiveDamageFrom(creature.GetComponent<Damage::Damager>());
}

/// True and false in turn, for a button that has to be pressed again and again.
bool Tapping() {
    // Down for 0.3 s of every 0.5 s. Real time is used so that the tapping goes on even if the
    // game's clock stands still.
    return Repeat(Time::RealNow(), 0.5f) < 0.3f;
}

}

Bot::~Bot() {
    // An empty intent centres the sticks and lets go of every button, so nothing stays held after
    // the bot is gone.
    Press({});
}

void Bot::Act(const GameplayRound& round) {
    const auto dialogs = Ui::Dialogs::DialogManager::Instance();
    const Ref<Quorvel> creature = QuorvelManager::Current();
    if (round.IsIntro() || (dialogs && dialogs->Showing())) {
        // The jump button also confirms.
        Press({.Jump = Tapping()});
    } else {
        // Outside of play, or without a creature in the player's hands, the empty intent releases
        // what the last frame held.
        Press(round.IsPlaying() && creature && creature->HasPlayer() ? Decide(round, *creature) : Intent());
    }
}

Bot::Intent Bot::Decide(const GameplayRound& round, Quorvel& creature) {
    if (Time::Now() >= _nextPlanTime || (_errand && _errand->IsDone())) Plan(round, creature);

    Intent intent;
    const Vector3 position = creature.Host().Position();
    // Tapped until the creature with the wanted element is in play. Until then the bot does not
    // walk, as the route was planned for that element.
    intent.Swap = _errand && creature.Element != _wantedElement && Tapping();
    if (_errand && creature.Element == _wantedElement) {
        // Walk goes first, because WatchProgress judges by the movement it asked for.
        Walk(position, intent);
        WatchProgress(position, intent);
    }
    Fight(creature, intent);
    return intent;
}

// The round ends with the last mandatory objective, so that one waits for the optional ones while there is time. Of
// those, the marked ones (stars) come before the score, which there is always more ground to clean for: the nearest
// patch would otherwise win over a star across the level every time.
std::vector<Errand> Bot::OpenErrands(const GameplayRound& round, Ref<Damageable>& spared) const {
    // Cleared on each plan, so that a target is held back only while the choice below still says
    // so.
    spared = nullptr;
    std::vector<Errand> mandatory, marked, optional;
    for (const Ref<Missions::Objective> objective : round.Mission->Objectives()) {
        if (objective->Complete()) continue;
        const bool isMarked = !objective->Locations().empty();
        // Mandatory wins over marked, so an objective that is both goes into the first list alone.
        AddErrands(*objective, objective->IsMandatory() ? mandatory : isMarked ? marked : optional);
    }
    const auto isUnavailable = [&](const Errand& errand) {
        return errand.IsDone() || std::ranges::any_of(_postponed, [&](const auto& entry) {
                   // A postponed errand is known by its place: anything within 1 of it waits until
                   // the time has passed.
                   return Time::Now() < entry.second && Distance(entry.first, errand.Position()) < 1;
               });
    };
    std::erase_if(mandatory, isUnavailable);
    std::erase_if(marked, isUnavailable);
    std::erase_if(optional, isUnavailable);

    // What serves a mandatory objective and a marked one at once, as a star that scores does, comes first.
    std::vector<Errand> both;
    std::ranges::copy_if(mandatory, std::back_inserter(both), [&](const Errand& each) {
        return each.Object &&
               std::ranges::any_of(marked, [&](const Errand& other) { return other.Object == each.Object; });
    });
    if (!both.empty()) return both;
    // Marked errands replace the optional ones altogether, rather than being put in front of them.
    if (!marked.empty()) optional = std::move(marked);

    // A time limit of 0 or less means none. With a limit of 240 s, 185 s elapsed leave 55, so time
    // is up although 210 has not been reached.
    const bool hasTime = round.TimeElapsed() < TimeForOptionals && (round.TimeLimit() <= 0 || round.TimeLeft() > 60);
    if (mandatory.empty()) return optional;
    if (mandatory.size() == 1 && hasTime) {
        // Nor is the ground round it worth cleaning, which a machine fouls again.
        const Errand& last = mandatory.front();
        std::erase_if(optional, [&](const Errand& each) {
            return (last.Target && each.Target == last.Target) || Distance(each.Position(), last.Position()) < 6;
        });
        if (!optional.empty()) {
            // Tells Fight not to hit by accident the target whose end would end the round.
            spared = last.Target;
            return optional;
        }
    }
    return mandatory;
}

void Bot::Plan(const GameplayRound& round, Quorvel& creature) {
    // Set before anything can fail, so that a plan without a result is not tried again on every
    // frame.
    _nextPlanTime = Time::Now() + PlanInterval;
    _errand.reset();
    const std::vector<Errand> open = OpenErrands(round, _spared);

    std::vector<Ref<Quorvel>> candidates = QuorvelManager::Instance()->Quorvel;
    // The one that it is already changing to comes first, or two could take turns for ever.
    std::ranges::stable_partition(candidates, [&](Ref<Quorvel> each) { return each.Get() == &creature; });
    // The later partition weighs more, and both keep the order within their groups: first
    // creatures with the wanted element, then the current one, then the rest.
    std::ranges::stable_partition(candidates, [&](Ref<Quorvel> each) { return each->Element == _wantedElement; });
    for (const Ref<Quorvel> candidate : candidates) {
        std::vector<Errand> errands = open;
        std::erase_if(errands, [&](const Errand& each) { return each.Target && !CanHurt(*candidate, each.Target); });
        std::vector<RouteGoal> goals;
        std::ranges::transform(errands, std::back_inserter(goals), &Errand::Goal);
        // This candidate can hurt none of the targets and there is nothing else to do, so the next
        // one is tried.
        if (goals.empty()) continue;

        if (auto route = _planner.Plan(creature.Host().Position(), goals, candidate->Element)) {
            // Goals were made one for one from `errands`, so the route's index fits both lists.
            _errand = errands[route->Goal];
            _waypoints = std::move(route->Waypoints);
            _wantedElement = candidate->Element;
            return;
        }
    }
    // No candidate found a way to anything, so all of it rests for 10 seconds. The errand remains
    // empty, which keeps the bot from walking on along old waypoints.
    for (const Errand& errand : open) _postponed.emplace_back(errand.Position(), Time::Now() + 10);
}

void Bot::Walk(Vector3 position, Intent& intent) {
    // Height is left out, so a point counts as passed from above or below too.
    const auto isPassed = [&](const Waypoint& point) { return Length(Flattened(point.Position - position)) < 0.9f; };
    if (const auto passed = std::ranges::find_if(_waypoints, isPassed); passed != _waypoints.end()) {
        const bool isEntrance = passed + 1 != _waypoints.end() && passed[1].IsTeleport;
        // Points before the passed one go with it, which allows for cut corners. The entrance of a
        // teleport is kept, and the bot stands still on it until it finds itself at the exit.
        _waypoints.erase(_waypoints.begin(), isEntrance ? passed : passed + 1);
        if (isEntrance) return;
    }

    const Vector3 toErrand = Flattened(_errand->Position() - position);
    if (!_waypoints.empty()) {
        // The next point can't be reached on foot, so it waits to be carried there.
        if (_waypoints.front().IsTeleport) return;
        intent.Move = Normalized(Flattened(_waypoints.front().Position - position));
        intent.Jump = _waypoints.front().NeedsJump && Tapping();
    } else if (_errand->What == Errand::Kind::Visit) {
        intent.Move = Normalized(toErrand);
        // Jumps only for something more than 1.5 above it.
        intent.Jump = _errand->Position().y > position.y + 1.5f && Tapping();
    } else {
        // Swaying from side to side spoils the machines' aim, and finds a way past what is in the line of fire.
        intent.Move = Cross(Normalized(toErrand), Direction::Up) * (Repeat(Time::Now(), 2) < 1 ? 0.6f : -0.6f);
    }
}

void Bot::WatchProgress(Vector3 position, Intent& intent) {
    const float health = _errand->Target ? _errand->Target->Health() : 0;
    const bool hasArrived = Length(Flattened(_errand->Position() - position)) < _errand->Goal().Reach + 1.5f;
    // The clock runs only while the bot is near enough to act and the target's health stays the
    // same. The exchange stores the new health on every call, arrived or not.
    _timeAtErrand = std::exchange(_errandHealth, health) != health || !hasArrived ? 0 : _timeAtErrand + Time::Delta();
    if (_timeAtErrand > Patience) {
        // Rests longer than an unreachable errand, and the zeros bring a new plan on the next
        // frame.
        _postponed.emplace_back(_errand->Position(), Time::Now() + 20);
        _timeAtErrand = _nextPlanTime = 0;
    }

    // Standing still on purpose is not being stuck, so it renews the time as real movement does.
    if (Length(Flattened(position - _lastPlace)) > 1 || _waypoints.empty() || intent.Move == Vector3()) {
        _lastPlace = position;
        _lastMoveTime = Time::Now();
    }
    // A jump may clear a small obstacle; this is tried for a second before the route is blamed.
    intent.Jump |= Time::Now() > _lastMoveTime + 0.6f && Tapping();
    if (Time::Now() > _lastMoveTime + 1.6f) {
        // There is a first waypoint here: with none, the time was renewed just above and this
        // branch can't be taken.
        _planner.Shun(_waypoints.front().Position);
        // Starts the wait afresh, so that the new route gets its own 1.6 seconds.
        _lastMoveTime = Time::Now();
        _nextPlanTime = 0;
    }
}

void Bot::Fight(Quorvel& creature, Intent& intent) const {
    const Vector3 position = creature.Host().Position();
    const auto distanceTo = [&](Vector3 point) { return Length(Flattened(point - position)); };
    std::optional<Vector3> aimPoint;
    // What is only to be visited is no target, and the rest is aimed at only from within range.
    if (_errand && _errand->What != Errand::Kind::Visit && distanceTo(_errand->Position()) < AttackRange) {
        aimPoint = _errand->Position();
    }

    // Whatever moves may be coming for it, and so comes before the errand.
    std::array<Ref<Collider>, 32> buffer;
    float nearest = Infinity;
    for (const Ref<Collider> collider :
         Physics::OverlapSphere(position, AttackRange, buffer, LayerMask::Named("Enemy"))) {
        const Ref<Damageable> enemy = collider->GetComponent<Damageable>();
        const Vector3 place = collider->Host().Position();
        // With the errand already in aim, only a character may take its place at first. Once an
        // enemy has been chosen, any nearer one may follow.
        const bool isWorthIt = !aimPoint || nearest < Infinity || collider->GetComponent<Control::Character>();
        // Enemies more than 2 above or below are left out, as the aim is flat.
        if (!CanHurt(creature, enemy) || !isWorthIt || std::abs(place.y - position.y) > 2) continue;
        if (distanceTo(place) < nearest) {
            nearest = distanceTo(place);
            aimPoint = place;
        }
    }

    // With nothing to aim at, it faces the way it walks.
    intent.Aim = aimPoint ? Normalized(Flattened(*aimPoint - position)) : intent.Move;
    // Without a target it still fires while fewer than 12 waypoints remain, and holds its fire on
    // longer ways.
    intent.Fire = aimPoint || _waypoints.size() < 12;
    const auto special = creature.SpecialAbility();
    intent.Special = special && special->CanActivate() && aimPoint && distanceTo(*aimPoint) < 4.5f && Tapping();

    // Shots and blasts that would reach the spared target are held back.
    if (_spared && !_spared->IsDestroyed() && intent.Aim != Vector3()) {
        const Vector3 toSpared = Flattened(_spared->Host().Position() - position);
        // How far ahead the spared target lies, and how far to the side. At 4 ahead and 3 aside, 3
        // is more than 2.5, so shots may go; but the distance is 5, under 7, so the special may
        // not.
        const float along = Dot(toSpared, intent.Aim), across = Length(toSpared - intent.Aim * along);
        if (along > -1 && along < AttackRange + 3 && across < 2.5f) intent.Fire = false;
        if (Length(toSpared) < 7) intent.Special = false;
    }
}

void Bot::Press(const Intent& intent) {
    const auto camera = Cameras::CameraController::Instance();
    // Directions are decided in the world, while the game reads the sticks relative to the camera.
    // Without a camera they pass unturned.
    const Quaternion toStick = camera ? camera->WorldToInputRotation() : Quaternion();
    const Vector3 move = toStick * intent.Move, aim = toStick * intent.Aim;
    // Turning can push a component slightly past 1, beyond the range of a stick.
    _devices.SetPadAxis("leftx", Clamp(move.x, -1, 1));
    // Negated because the pad's y runs downwards, so that forward is -1.
    _devices.SetPadAxis("lefty", Clamp(-move.z, -1, 1));
    _devices.SetPadAxis("rightx", Clamp(aim.x, -1, 1));
    _devices.SetPadAxis("righty", Clamp(-aim.z, -1, 1));
    // The triggers are axes, so true and false become 1 and 0. Every control is set on each call,
    // which is why an intent need not say what to release.
    _devices.SetPadAxis("righttrigger", intent.Fire);
    _devices.SetPadAxis("lefttrigger", intent.Special);
    _devices.SetPadButton("a", intent.Jump);
    _devices.SetPadButton("rightshoulder", intent.Swap);
}

std::string Bot::Report(const GameplayRound& round) const {
    std::string text = Format("the round is {0}", round.State());
    if (const auto creature = QuorvelManager::Current()) {
        text += Format(", {0} is at {1}", creature->Id, creature->Host().Position());
    }
    // An empty errand means that the last plan found nothing it could reach or do, or that none
    // has been made yet.
    text += _errand ? Format(", on its way to {0} {1} at {2}", _errand->What, _errand->Object, _errand->Position())
                    : ", with no way to anything";
    for (const Ref<Missions::Objective> objective : round.Mission->Objectives()) {
        text += Format("; {0} {1:P0}", objective->Id(), objective->ProgressFraction());
    }
    return text;
}

}
