#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {

/// Lists the components by type, so that a search or a phase of the frame visits only those that it concerns.
class ComponentIndex {
public:
    /// Its object has become active or inactive.
    void SetActive(Component& component, bool active);
    /// It has been enabled or disabled.
    void SetLive(Component& component, bool live);

    void VisitActive(const Kind& kind, FunctionRef<bool(Component&)> visit);
    /// Starts the components that wait for it, and then calls PhysicsUpdate, Update or LateUpdate.
    void RunPhase(Hook phase, void (Component::*update)());

private:
    /// Keeps its order. A removal leaves a hole, so the list can change while it is being walked.
    struct List {
        uint32_t Component::*Slot;
        std::vector<Component*> Entries;
        size_t Holes = 0;
        int Walkers = 0;
    };

    struct Bucket {
        const TypeInfo& Type;
        List Active{&Component::_activeSlot};
        List Updating{&Component::_updateSlot};
    };

    /// Whether each bucket, by its place in `_buckets`, holds the kind; unknown while it has never held anything.
    enum class Holds : uint8_t { Unknown, No, Yes };
    struct KindAnswers {
        const Kind* Of;
        std::vector<Holds> ByBucket;
    };

    Bucket& BucketOf(const Component& component);
    /// Its place in `_kindAnswers`, which it is given when first asked about.
    size_t AnswersFor(const Kind& kind);
    static void SetListed(List& list, Component& component, bool listed);
    static void CloseHoles(List& list);
    void StartWaiting();

    std::vector<std::unique_ptr<Bucket>> _byTypeIndex;
    std::vector<Bucket*> _buckets;
    std::vector<Bucket*> _updateOrder;
    std::vector<KindAnswers> _kindAnswers;  ///< A few kinds are visited every frame, and most buckets hold none.
    bool _updateOrderIsStale = false;
    std::vector<Ref<Component>> _waitingToStart;
    std::vector<Ref<Component>> _starting;
};

}
