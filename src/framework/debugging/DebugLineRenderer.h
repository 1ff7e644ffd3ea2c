#pragma once

#include "framework/singleton/Singleton.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace Corvantis::Debugging {

/// Draws timed lines over all that the camera on its object has rendered.
class DebugLineRenderer : public Singleton::Singleton<DebugLineRenderer> {
public:
    struct DebugLine {
        Vector3 Start, End;
        Corvantis::Color Color;
        float Thickness = 1;  ///< Pixels. Up to 1, or without a main camera to measure by, it is a hairline.
        float EraseTime = 0;  ///< The first pass at or after this game time is its last.
    };

    /// False until the scene's renderer has had its first frame.
    static bool Active();
    /// Does nothing unless `Active`. Lines are never tested for depth.
    static void DrawLine(Vector3 start, Vector3 end, Color color, float duration = 0, bool depthTest = true,
                         float thickness = 1);

private:
    void OnEnable() override { _lines.clear(); }
    void Start() override;
    void OnPostRender() override;

    void EnsureMaterialExists();
    void AddHairline(const DebugLine& line);
    void AddBand(const DebugLine& line, const Camera& camera);
    void EndBatch();

    std::vector<DebugLine> _lines;
    std::optional<Material> _lineMat;
    Mesh _batch;
};

}
