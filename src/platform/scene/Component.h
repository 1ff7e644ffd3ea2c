#pragma once

// All that an ordinary component needs is included here.
#include "platform/content/BindableEvent.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace Corvantis {

class Camera;
class Collider;
struct Collision;

// clang-format off
#define CORVANTIS_HOOKS(X) \
    X(Start) \
    X(PhysicsUpdate) \
    X(Update) \
    X(LateUpdate) \
    X(OnTriggerEnter) \
    X(OnTriggerStay) \
    X(OnTriggerExit) \
    X(OnCollisionEnter) \
    X(OnCollisionStay) \
    X(OnCollisionExit) \
    X(OnBecameVisible) \
    X(OnBecameInvisible) \
    X(OnPreRender) \
    X(OnPostRender) \
    X(OnAnimatorIk) \
    X(OnDrawGizmos) \
    X(OnPoseChanged) \
    X(OnParentChanged) \
    X(OnLayerChanged)
// clang-format on

/// The callbacks that cost nothing for a type that does not override them.
enum class Hook {
#define CORVANTIS_ENUMERATOR(name) name,
    CORVANTIS_HOOKS(CORVANTIS_ENUMERATOR)
#undef CORVANTIS_ENUMERATOR
};

/// Behaviour attached to a scene object. A component is default-constructed, gets its described fields, and then
/// wakes; do the work in the hooks, not in the constructor. Override them privately, or protected if a derived class
/// extends them.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;

    SceneObject& Host() const { return *_host; }
    /// Its object's path and its type.
    std::string ToString() const override;

    /// Its own switch: "Enabled" in content.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from OnEnable until OnDisable.
    bool IsActiveAndEnabled() const { return _live; }

    template <class T>
    Ref<T> GetComponent() const {
        return _host->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return _host->GetComponentInChildren<T>(search);
    }
    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const {
        return _host->GetComponentInParent<T>(search);
    }

    /// Runs the routine at once up to its first wait. It ends when this component's object is deactivated or the
    /// component is destroyed, but not when it is only disabled. On an inactive object it warns and starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls one of this component's described operations after that much game time, in a later frame. The call
    /// survives deactivation, but not destruction. Throws when there is no such operation without a parameter.
    RoutineHandle CallLater(std::string_view operation, float delay);

    /// Once, when its object first becomes active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, when it is enabled, before its first update or physics step.
    virtual void Start() {}
    /// Before each physics step.
    virtual void PhysicsUpdate() {}
    virtual void Update() {}
    /// After all updates, routines, tweens and animation.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// After OnDisable, and only if it has woken.
    virtual void OnDestroy() {}

    // The rest also reach a disabled component on an active object.

    virtual void OnTriggerEnter([[maybe_unused]] Collider& other) {}
    virtual void OnTriggerStay([[maybe_unused]] Collider& other) {}
    virtual void OnTriggerExit([[maybe_unused]] Collider& other) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    /// The renderer on its object came into the view of a camera, or left that of the last.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    /// The camera on its object is about to render, or has rendered.
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}
    /// The animator on its object has posed the model, and is about to move the hands to their targets.
    virtual void OnAnimatorIk() {}
    virtual void OnDrawGizmos() {}

    /// Its object's world pose has changed for the first time since anything read it. Only take a note: this is
    /// called in the middle of the change.
    virtual void OnPoseChanged() {}
    /// Its object, or an ancestor, has a new parent.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

    virtual void OnApplicationFocus([[maybe_unused]] bool hasFocus) {}
    virtual void OnApplicationPause([[maybe_unused]] bool isPaused) {}
    /// Before anything is disabled or destroyed at the end of the run.
    virtual void OnApplicationQuit() {}

    template <class T>
    static void Classify(TypeInfo& info) {
        DescribeCommonMembers(info);
        // Naming an override fails if it is private, and otherwise gives a member of another class.
#define CORVANTIS_DETECT(name)                                                                              \
    if constexpr (!requires { requires std::is_same_v<decltype(&T::name), decltype(&Component::name)>; }) { \
        info.Hooks |= 1u << static_cast<int>(Hook::name);                                                   \
    }
        CORVANTIS_HOOKS(CORVANTIS_DETECT)
#undef CORVANTIS_DETECT
    }

    bool Overrides(Hook hook) const {
        return (DescribedType()->Hooks >> static_cast<int>(hook) & 1) != 0;
    }

private:
    friend class ComponentIndex;
    friend class SceneGraph;
    friend class SceneObject;
    friend class Scheduler;

    enum class Life : uint8_t { Asleep, Waking, Awake, Destroyed };
    static constexpr uint32_t Unlisted = UINT32_MAX;

    static void DescribeCommonMembers(TypeInfo& info);

    SceneObject* _host = nullptr;
    Life _life = Life::Asleep;
    bool _enabled = true;
    bool _live = false;
    bool _hasStarted = false;
    uint32_t _activeSlot = Unlisted;
    uint32_t _updateSlot = Unlisted;
    uint32_t _firstRoutine = 0;
};

#undef CORVANTIS_HOOKS

/// Here, where a component is complete, so that each type's test is inlined: the interface asks every frame.
template <class... T>
std::tuple<T*...> SceneObject::FirstComponents() const {
    std::tuple<T*...> first{};
    std::array<bool, sizeof...(T)> found{};
    for (const auto& component : _components) {
        [&]<size_t... Index>(std::index_sequence<Index...>) {
            const auto take = [&]<class U>(U*& part, bool& isFound) {
                if (isFound || !KindOf<U>.Includes(*component)) return;
                isFound = true;
                if (component->IsAlive()) part = static_cast<U*>(component.get());
            };
            (take(std::get<Index>(first), found[Index]), ...);
        }
        (std::index_sequence_for<T...>());
    }
    return first;
}

}
