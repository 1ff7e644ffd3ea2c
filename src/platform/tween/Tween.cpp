/*
 * Keeps the running tweens and moves them on whenever the engine runs its tween stage. The
 * functions in Tweens wrap a getter and a setter into an entry and hand out its id; the setters of
 * Tween find that entry again through Edit. Advance steps each live entry, which reads its start
 * value once, turns elapsed time into eased progress and passes the result to the setter. An empty
 * or dead Target is the one sign that a tween has ended, and such entries are swept up for reuse
 * after the stepping.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Guard.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"

namespace Corvantis {

class Tweener {
public:
    /// A point that a punch or a shake passes through, relative to the start value.
    struct Waypoint {
        float Time;  ///< 0..1.
        Vector4 Offset;
    };

    struct Motion {
        uint64_t Id = 0;
        Handle Target;  ///< Cleared when the tween ends.
        std::function<Vector4()> Get;
        std::function<void(Vector4)> Set;
        // End is also the strength of a punch or a shake, whose waypoints scale it and are added
        // to Start.
        Vector4 Start, End;
        float Duration = 0;
        float Delay = 0;
        // Counts the delay too. A double, so that small frame times still add up exactly enough in
        // a tween that runs for long.
        double Elapsed = 0;
        Ease Easing = Ease::OutQuad;
        int Loops = 1;
        LoopType Looping = LoopType::Restart;
        bool IsRealtime = false;
        bool IsRelative = false;
        bool HasStartValue = false;
        Ref<Object> CallbackOwner;
        std::function<void()> Completed;
    };

    /// Recycled, with the capacity of its waypoints.
    struct Entry : Motion {
        std::vector<Waypoint> Waypoints;
    };

    Tweener() {
        Engine::Attach(Stage::Tweens, [this] { Advance(); });
    }

    // Ids only grow and entries go in at the back, which keeps the list sorted for Edit. The first
    // id is 1, so a default Tween, with id 0, matches nothing.
    Tween Add(Motion motion) {
        if (_spare.empty()) _spare.push_back(std::make_unique<Entry>());
        Entry& entry = *_running.emplace_back(std::move(_spare.back()));
        _spare.pop_back();
        // Assigns only the Motion part, so the waypoint vector and its capacity survive; its old
        // contents are cleared next.
        static_cast<Motion&>(entry) = std::move(motion);
        entry.Waypoints.clear();

        Tween tween;
        tween._id = entry.Id = ++_lastId;
        return tween;
    }

    /// Calls `change` unless the tween has ended.
    static Tween Edit(Tween tween, FunctionRef<void(Entry&)> change) {
        auto& running = Service<Tweener>()._running;
        const auto found = std::ranges::lower_bound(running, tween._id, {}, [](auto& entry) { return entry->Id; });
        // The search may stop at the next higher id, and an ended entry stays in the list until
        // the next sweep, so both are checked.
        if (found != running.end() && (*found)->Id == tween._id && (*found)->Target.Resolve()) change(**found);
        return tween;
    }

    std::span<const std::unique_ptr<Entry>> Running() const { return _running; }

    // Reads the start value once. From may do so before the delay is over, and Step must not then
    // overwrite the swapped ends.
    static void ReadStartValue(Entry& entry) {
        if (std::exchange(entry.HasStartValue, true)) return;
        entry.Start = entry.Get();
        if (entry.IsRelative) entry.End += entry.Start;
    }

private:
    void Advance() {
        // Setters and callbacks may start tweens in here. The count is fixed first, so those wait
        // for the next pass, and indexing survives a growing vector. The entries are on the heap,
        // so the reference stays valid as well.
        for (size_t index = 0, count = _running.size(); index < count; ++index) {
            Entry& entry = *_running[index];
            const Object* target = entry.Target.Resolve();
            if (!target) continue;
            try {
                Step(entry);
            } catch (const std::exception& exception) {
                // Ends the tween, which would otherwise be likely to throw again on every pass.
                entry.Target = {};
                LogException(target, exception);
            }
        }
        // Moving an entry out leaves a null, which the erase below drops without disturbing the
        // order of the ids.
        for (std::unique_ptr<Entry>& entry : _running) {
            if (!entry->Target.Resolve()) _spare.push_back(std::move(entry));
        }
        std::erase(_running, nullptr);
    }

    static void Step(Entry& entry) {
        const float delta = entry.IsRealtime ? Time::RealDelta() : Time::Delta();
        entry.Elapsed += delta;
        const double played = entry.Elapsed - entry.Delay;
        // While no time passes, the setter is not called, so a value set from elsewhere stays.
        if (delta == 0 || played < 0) return;
        ReadStartValue(entry);

        // With a duration of 2, a delay of 1 and 4.5 elapsed, 3.5 have been played, or 1.75 loops:
        // loop 1 at t = 0.75. As a yoyo that loop is odd and runs backwards, so the value is taken
        // at 0.25.
        const double loopsDone = entry.Duration > 0 ? played / entry.Duration : Infinity;
        // The small tolerance lets a tween finish on the frame that reaches its end but for
        // rounding.
        const bool isOver = entry.Duration <= 0 || (entry.Loops != Tween::Forever && loopsDone >= entry.Loops - 1e-6);
        // The last step lands exactly on the end of the last loop, which for a yoyo of two loops
        // is the start value.
        const double loop = isOver ? entry.Loops - 1 : std::floor(loopsDone);
        const float t = isOver ? 1 : static_cast<float>(loopsDone - loop);
        const bool isBackwards = entry.Looping == LoopType::Yoyo && std::fmod(loop, 2) == 1;
        entry.Set(ValueAt(entry, isBackwards ? 1 - t : t));

        // The setter may itself have killed the tween or destroyed the target, and then the
        // callback must not run.
        if (!isOver || !entry.Target.Resolve()) return;
        // Cleared before the callback, which therefore finds the tween no longer running.
        entry.Target = {};
        if (entry.CallbackOwner) entry.Completed();
    }

    // Each stretch between two waypoints is eased on its own, the first from no offset at time 0.
    // AsSwings puts its last waypoint at time 1, so a swinging tween never reaches the plain mix
    // below.
    static Vector4 ValueAt(const Entry& entry, float t) {
        Waypoint from{0, {}};
        for (const Waypoint& to : entry.Waypoints) {
            if (t <= to.Time) {
                const float along = Eased(entry.Easing, InverseLerp(from.Time, to.Time, t));
                return entry.Start + glm::mix(from.Offset, to.Offset, along);
            }
            from = to;
        }
        return glm::mix(entry.Start, entry.End, Eased(entry.Easing, t));
    }

    std::vector<std::unique_ptr<Entry>> _running;  ///< In the order of their ids.
    std::vector<std::unique_ptr<Entry>> _spare;
    uint64_t _lastId = 0;
};

Tween Tween::SetEase(Ease ease) const {
    return Tweener::Edit(*this, [&](auto& entry) { entry.Easing = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    // A negative delay would make the tween begin part of the way through.
    return Tweener::Edit(*this, [&](auto& entry) { entry.Delay = std::max(0.0f, seconds); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Tweener::Edit(*this, [&](auto& entry) {
        // Zero plays once, and any negative count means forever.
        entry.Loops = count < 0 ? Forever : std::max(count, 1);
        entry.Looping = type;
    });
}

Tween Tween::SetRealtime(bool realtime) const {
    return Tweener::Edit(*this, [&](auto& entry) { entry.IsRealtime = realtime; });
}

// Works only until the start value has been read, so it has to come before From.
Tween Tween::SetRelative() const {
    return Tweener::Edit(*this, [](auto& entry) { entry.IsRelative = true; });
}

// A relative tween to 2 from a value of 5 gets the end 7; after the swap it jumps to 7 and returns
// to 5. The jump does not wait for the delay.
Tween Tween::From() const {
    return Tweener::Edit(*this, [](auto& entry) {
        Tweener::ReadStartValue(entry);
        std::swap(entry.Start, entry.End);
        entry.Set(entry.Start);
    });
}

Tween Tween::OnComplete(Ref<Object> owner, std::function<void()> callback) const {
    return Tweener::Edit(*this, [&](auto& entry) {
        entry.CallbackOwner = owner;
        entry.Completed = std::move(callback);
    });
}

bool Tween::IsRunning() const {
    bool found = false;
    // Edit calls back only for a live tween, so being called is the answer.
    Tweener::Edit(*this, [&](auto&) { found = true; });
    return found;
}

void Tween::Kill() const {
    // Only marks the tween as ended; the next Advance recycles the entry, and Completed is not
    // called.
    Tweener::Edit(*this, [](auto& entry) { entry.Target = {}; });
}

namespace Tweens {
namespace {

// The lambdas hold the target by plain reference. That relies on Step and Edit resolving the
// tween's target before they call them.
template <auto Getter, auto Setter>
Tween OfPose(SceneObject& target, Vector3 to, float duration) {
    return To(
        target, [&target] { return (target.*Getter)(); }, [&target](Vector3 value) { (target.*Setter)(value); }, to,
        duration);
}

/// Swings that die away, each lasting longer than the one before. `direction` gives each its full-strength offset.
Tween AsSwings(Tween tween, int vibrato, FunctionRef<Vector4(int swing)> direction) {
    // With a vibrato of 10 and a duration of 0.5 there are 5 swings, ending at 2/30, 6/30, 12/30,
    // 20/30 and 1, with strengths 1, 0.8, 0.6, 0.4 and 0. The count and offsets are fixed here,
    // from the duration and end value at this moment.
    return Tweener::Edit(tween, [&](Tweener::Entry& entry) {
        const int count = Clamp(TruncateToInt(static_cast<float>(vibrato) * entry.Duration), 2, 1000);
        entry.Waypoints.reserve(count);
        for (int swing = 0; swing < count; ++swing) {
            const float time = static_cast<float>((swing + 1) * (swing + 2)) / static_cast<float>(count * (count + 1));
            const float strength = swing + 1 < count ? 1 - static_cast<float>(swing) / static_cast<float>(count) : 0;
            entry.Waypoints.push_back({time, entry.End * direction(swing) * strength});
        }
    });
}

}

Tween Detail::Start(const Object& target, std::function<Vector4()> get, std::function<void(Vector4)> set, Vector4 to,
                    float duration) {
    return Service<Tweener>().Add(
        {.Target = target.Identity(), .Get = std::move(get), .Set = std::move(set), .End = to, .Duration = duration});
}

Tween Move(SceneObject& target, Vector3 position, float duration) {
    return OfPose<&SceneObject::Position, &SceneObject::SetPosition>(target, position, duration);
}

Tween LocalMove(SceneObject& target, Vector3 position, float duration) {
    return OfPose<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(target, position, duration);
}

// Reads the whole position again for every step and replaces one axis, so tweens of different axes
// can run together.
static Tween LocalMoveAlong(SceneObject& target, int axis, float to, float duration) {
    const auto set = [&target, axis](float value) {
        Vector3 position = target.LocalPosition();
        position[axis] = value;
        target.SetLocalPosition(position);
    };
    return To(
        target, [&target, axis] { return target.LocalPosition()[axis]; }, set, to, duration);
}

Tween LocalMoveX(SceneObject& target, float x, float duration) {
    return LocalMoveAlong(target, 0, x, duration);
}

Tween LocalMoveY(SceneObject& target, float y, float duration) {
    return LocalMoveAlong(target, 1, y, duration);
}

Tween Scale(SceneObject& target, Vector3 scale, float duration) {
    return OfPose<&SceneObject::LocalScale, &SceneObject::SetLocalScale>(target, scale, duration);
}

Tween LocalRotate(SceneObject& target, Vector3 degrees, float duration) {
    return OfPose<&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles>(target, degrees, duration);
}

// The end value given to Scale is no destination here, but the strength of the swings. Five swings
// with an elasticity of 0.5 reach 1, -0.4, 0.6, -0.2 and 0 times the punch.
Tween PunchScale(SceneObject& target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return AsSwings(Scale(target, punch, duration), vibrato,
                    [&](int swing) { return Vector4(swing % 2 == 0 ? 1 : -Clamp01(elasticity)); });
}

Tween ShakePosition(SceneObject& target, float duration, Vector3 strength, int vibrato, float randomness) {
    return AsShake(LocalMove(target, strength, duration), vibrato, randomness);
}

Tween AsShake(Tween tween, int vibrato, float randomness) {
    float roll = Random::Range(0.0f, 360.0f);
    return AsSwings(tween, vibrato, [&](int) {
        // The angle carries over from swing to swing: half a turn makes each jolt oppose the last,
        // and the random part bends it.
        roll += 180 + Random::Range(-randomness, randomness);
        return Vector4(FromEuler(0, Random::Range(-randomness, randomness), roll) * Direction::Right, 0);
    });
}

void Kill(Ref<Object> target) {
    for (const auto& entry : Service<Tweener>().Running()) {
        // Leaves the list itself alone, so a setter or callback may call this in the middle of
        // Advance.
        if (entry->Target == target.Identity()) entry->Target = {};
    }
}

bool IsTweening(Ref<Object> target) {
    return target && std::ranges::any_of(Service<Tweener>().Running(),
                                         [&](const auto& entry) { return entry->Target == target.Identity(); });
}

}

}
