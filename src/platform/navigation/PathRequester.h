#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {

struct NavigationPath {
    std::vector<Vector3> Corners;  ///< From the start to the end.
    bool Error = false;            ///< There is no way, or no graph.
};

/// An agent's place in the queue for paths, of which a few are found at the start of each frame.
class PathRequester : public Component {
public:
    /// The path lasts only for the call. Assign it to one of your own, which allocates only to grow.
    Event<const NavigationPath&> PathCompleted;

    /// Replaces a request that is still waiting. Switching the requester off drops it, unanswered.
    void RequestPath(Vector3 start, Vector3 end);
    /// No request is waiting.
    bool IsDone() const { return !_isWaiting; }

private:
    friend class PathQueue;

    void OnDisable() override;

    Vector3 _start, _end;
    bool _isWaiting = false;
};

}
