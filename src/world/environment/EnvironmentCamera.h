#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "world/environment/EnvironmentState.h"

namespace Corvantis::Environment {

/// Keeps the map of pollution, a picture that stays with the graphics driver. A camera that looks straight down on the
/// origin renders whatever cleans or fouls, a material folds each such frame into the map, and now and then the map is
/// read back for gameplay. The world's shaders sample it directly.
class EnvironmentCamera : public Component {
public:
    Ref<Corvantis::Camera> Camera;           ///< Unset: the one on this object.
    Ref<RenderTexture> CurrentFrameTexture;  ///< The camera's target.
    Ref<RenderTexture> CurrentStateTexture;
    Ref<RenderTexture> PreviousStateTexture;  ///< The map before the current one. The two trade places at each fold.
    PixelBuffer ReadableStateTexture;         ///< The latest read-back.
    /// Gets the frame as "_MainTex", the old map as "_PrevState", and the seconds since the last fold as "_Elapsed".
    Ref<Material> UpdateStateMaterial;
    Color InitialColor = Color::Grey;                      ///< For a scene without an image.
    std::string InitialStatePath = "Levels/Environment/";  ///< The scene's name follows.
    float RenderFramerate = 30;                            ///< In game time. 0 or less: every frame.
    float ReadFramerate = 2;
    bool RenderDisabled = false;

    // For the world's shaders.
    Ref<Texture> DefaultPollutionTexture;
    float DefaultPollutionStrength = 0.85f;
    float DefaultPollutionSharpness = 2;
    float DefaultPollutionThreshold = 0.25f;
    Color DefaultPollutionCleanupColor{0.5f, 1, 0.1f};
    float CleanupColorSmoothTime = 0.5f;
    float DefaultPollutionCleanupStrength = 10;

    static void Describe(TypeBuilder<EnvironmentCamera>& type);

    /// The side of the square that the map covers.
    static float EnvironmentSize();
    static float GetElevationAt(Vector3 position);

    EnvironmentState GetStateAt(Vector3 position) const;
    /// Never postpones a read-back.
    void RequestStateUpdate(float delay);
    float GetWorldToUvScale() const { return 1 / (2 * Camera->OrthographicSize); }
    Vector2 WorldToUv(Vector3 position) const { return 0.5f + _worldToUv * Vector2(position.x, position.z); }

    /// The colour that the glowing edge between clean and polluted ground turns to.
    void SetCleanupColorTarget(Color color) { _cleanupColorTarget = color; }

    /// Loaded when first asked for. None, with a warning, for a scene without one.
    Ref<Texture> InitialState();
    void ResetRenderState(RenderTexture& target);
    void ReadRenderState(RenderTexture& source);
    void RenderState();

private:
    void Awake() override;
    void LateUpdate() override;
    void OnPostRender() override;
    void OnDestroy() override;

    bool TryLoadInitialState();
    void ResetState();
    void UpdateState();
    void UpdateCleanupColor();
    void UpdateShaderGlobals() const;
    float MeanEarthPollution() const;

    float _nextRenderTime = 0;
    float _nextReadTime = 0;
    float _lastFoldTime = 0;
    float _worldToUv = 0;
    bool _initialStateLoaded = false;
    Ref<Texture> _initialState;
    int32_t _warmupFrames = 1;
    Color _cleanupColor = Color::White;
    Color _cleanupColorTarget = Color::White;
    Color _cleanupColorVelocity;
};

}
