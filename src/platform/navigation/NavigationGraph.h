#pragma once

#include "platform/navigation/NavigationSettings.h"
#include "platform/scene/Component.h"

namespace Corvantis {

class TiledNavMesh;

/// What the graph says of a point.
struct NavigationNode {
    Vector3 Position;         ///< The nearest spot to stand on; the point itself when there is none within a few units.
    bool IsWalkable = false;  ///< Whether an agent can stand at the point, or touch it, whatever its height.
    uint32_t Area = 0;        ///< Shared by all spots that are connected, until the graph next changes. 0 for no spot.
};

/// Where agents can walk in a level. It is baked from the colliders when it starts, or when it is first asked, and
/// follows obstacles that come, go or move within about half a second, baking them off the frame. Its settings count
/// until then.
class NavigationGraph : public Component, public NavigationSettings {
public:
    std::optional<Bounds> Region;  ///< In world space. Unset: around the terrains.

    static void Describe(TypeBuilder<NavigationGraph>& type);

    NavigationGraph();
    ~NavigationGraph() override;

    /// The scene's enabled graph, if it has one.
    static Ref<NavigationGraph> Active();

    NavigationNode NearestNode(Vector3 position);
    /// For nodes of this frame.
    static bool IsPathPossible(const NavigationNode& from, const NavigationNode& to) {
        return from.Area != 0 && from.Area == to.Area;
    }

    /// Fills in the corners of the shortest way between the spots nearest to the two points, ends included. False, with
    /// no corners, when there is no way. A PathRequester spreads such searches over frames.
    bool FindPath(Vector3 start, Vector3 end, std::vector<Vector3>& corners);

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    TiledNavMesh& Baked();

    std::unique_ptr<TiledNavMesh> _mesh;
    float _tilesDue = 0;
};

}
