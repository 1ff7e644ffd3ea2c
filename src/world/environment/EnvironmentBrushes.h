#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace Corvantis::Environment {

/// For something that paints on the map: shows its renderer for a while after each enabling, and asks for early
/// read-backs so that gameplay soon sees the change.
class EnvironmentUpdateRequest : public Component {
public:
    bool UsePollutionThreshold = true;
    Vector2 PollutionRange{0.1f, 1};  ///< It asks only if it was enabled on such ground.
    bool RequestOnEnable = true;
    float RequestOnEnableDelay = 0.25f;
    bool RequestOnUpdate = false;
    float RequestUpdateInterval = 0.1f;
    float RequestUpdateDuration = 1;  ///< 0 or less: for ever.
    Ref<Corvantis::Renderer> Renderer;
    float RendererDuration = 1;

    static void Describe(TypeBuilder<EnvironmentUpdateRequest>& type);

private:
    void OnEnable() override;
    void Update() override;

    bool _requestsEnabled = false;
    float _nextRequestTime = 0;
    float _requestEndTime = 0;
    float _rendererEndTime = 0;
};

/// Stretches a plane over the whole level, and shows it.
class EnvironmentScaledToSize : public Component {
public:
    float ScaleFactor = 0.1f;  ///< One over the plane's own size.

    static void Describe(TypeBuilder<EnvironmentScaledToSize>& type);

private:
    void OnEnable() override;
};

// The rest only carries data for authoring tools.

enum class EnvironmentEditTool { None, Paint, Erase };
enum class EnvironmentPaintLayers { EarthAndWater, Earth, Water };

class EnvironmentPainter : public Component, public ForAuthoring {};

class EnvironmentEditMode : public Component, public ForAuthoring {
public:
    Ref<RenderTexture> RenderStateTexture;
    Color DefaultRenderStateColor = Color::Blue;

    static void Describe(TypeBuilder<EnvironmentEditMode>& type);
};

}
