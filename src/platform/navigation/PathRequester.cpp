/*
 * Spreads path searches over frames: requesters join one shared queue, which answers up to four of
 * them at each input stage.
 */
#include "platform/navigation/PathRequester.h"

#include "platform/core/Guard.h"
#include "platform/navigation/NavigationGraph.h"
#include "platform/scene/Engine.h"

namespace Corvantis {

class PathQueue {
public:
    PathQueue() {
        Engine::Attach(Stage::Input, [this] { AnswerSome(); });
    }

    std::vector<Ref<PathRequester>> Waiting;

private:
    static constexpr size_t PathsPerFrame = 4;

    void AnswerSome() {
        // The count is taken beforehand, so with two waiting, a listener that asks again waits for
        // the next frame. Listeners may also empty the queue by disabling others, hence the second
        // test.
        for (size_t left = std::min(Waiting.size(), PathsPerFrame); left > 0 && !Waiting.empty(); --left) {
            const Ref<PathRequester> requester = Waiting.front();
            Waiting.erase(Waiting.begin());
            if (requester) Guarded(requester.Get(), [&] { Answer(*requester); });
        }
    }

    void Answer(PathRequester& requester) {
        // Cleared before the event, so that a listener can request its next path at once.
        requester._isWaiting = false;
        _path.Corners.clear();
        const Ref<NavigationGraph> graph = NavigationGraph::Active();
        _path.Error = !graph || !graph->FindPath(requester._start, requester._end, _path.Corners);
        requester.PathCompleted.Raise(_path);
    }

    NavigationPath _path;
};

void PathRequester::RequestPath(Vector3 start, Vector3 end) {
    _start = start;
    _end = end;
    // A requester already in line keeps its place and only gets new end points.
    if (!std::exchange(_isWaiting, true)) Service<PathQueue>().Waiting.push_back(this);
}

void PathRequester::OnDisable() {
    if (std::exchange(_isWaiting, false)) std::erase(Service<PathQueue>().Waiting, Ref(this));
}

}
