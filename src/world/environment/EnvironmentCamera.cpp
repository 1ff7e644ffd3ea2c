/*
 * Builds the pollution map as a feedback loop: when the camera has rendered, OnPostRender folds
 * the new frame and the current map into the texture of the previous map and swaps the two
 * references. Awake must first size the camera, fill both maps and read one back, so that queries
 * have pixels before the first fold. LateUpdate starts the renders itself when a framerate is set;
 * otherwise the enabled camera runs on its own. Gameplay samples the read-back, which is renewed
 * on a separate timer and so trails what the shaders see.
 */
#include "world/environment/EnvironmentCamera.h"

#include "framework/math/Colors.h"
#include "platform/render/Graphics.h"
#include "platform/scene/SceneLoader.h"
#include "world/environment/EnvironmentManager.h"
#include "world/terrains/TerrainUtil.h"

namespace Corvantis::Environment {
namespace {

constexpr PropertyId MapId = "_EnvironmentTex";
constexpr PropertyId StrengthId = "_PollutionStrength";
constexpr PropertyId CleanupColorId = "_PollutionCleanupColor";

}

void EnvironmentCamera::Describe(TypeBuilder<EnvironmentCamera>& type) {
    type.Field("Camera", &EnvironmentCamera::Camera)
        .Field("CurrentFrameTexture", &EnvironmentCamera::CurrentFrameTexture)
        .Field("CurrentStateTexture", &EnvironmentCamera::CurrentStateTexture)
        .Field("PreviousStateTexture", &EnvironmentCamera::PreviousStateTexture)
        .Field("UpdateStateMaterial", &EnvironmentCamera::UpdateStateMaterial)
        .Field("InitialColor", &EnvironmentCamera::InitialColor)
        .Field("InitialStatePath", &EnvironmentCamera::InitialStatePath)
        .Field("RenderFramerate", &EnvironmentCamera::RenderFramerate)
        .Field("ReadFramerate", &EnvironmentCamera::ReadFramerate)
        .Field("RenderDisabled", &EnvironmentCamera::RenderDisabled)
        .Field("DefaultPollutionTexture", &EnvironmentCamera::DefaultPollutionTexture)
        .Field("DefaultPollutionStrength", &EnvironmentCamera::DefaultPollutionStrength)
        .Field("DefaultPollutionSharpness", &EnvironmentCamera::DefaultPollutionSharpness)
        .Field("DefaultPollutionThreshold", &EnvironmentCamera::DefaultPollutionThreshold)
        .Field("DefaultPollutionCleanupColor", &EnvironmentCamera::DefaultPollutionCleanupColor)
        .Field("CleanupColorSmoothTime", &EnvironmentCamera::CleanupColorSmoothTime)
        .Field("DefaultPollutionCleanupStrength", &EnvironmentCamera::DefaultPollutionCleanupStrength)
        .Property("MeanEarthPollution", &EnvironmentCamera::MeanEarthPollution);
}

float EnvironmentCamera::EnvironmentSize() {
    return EnvironmentManager::Size().x;
}

float EnvironmentCamera::GetElevationAt(Vector3 position) {
    return Terrains::TerrainUtil::GetElevationAt(position);
}

// Pollution comes from the last read-back, while the elevation is asked of the terrain at once. On
// a map with a side of 64 the scale is 1/64, so x = 16 falls at 0.5 + 0.25 = 0.75, and the edges
// at -32 and 32 fall at 0 and 1.
EnvironmentState EnvironmentCamera::GetStateAt(Vector3 position) const {
    EnvironmentState state;
    state.Set(ReadableStateTexture.SampleBilinear(WorldToUv(position)), GetElevationAt(position));
    return state;
}

void EnvironmentCamera::RequestStateUpdate(float delay) {
    // The earlier time wins: with a read-back due at 10.0 and the clock at 9.8, a delay of 0.1
    // moves it to 9.9 and a delay of 0.5 changes nothing. The read itself waits for the first fold
    // at or after that time.
    _nextReadTime = std::min(_nextReadTime, Time::Now() + delay);
}

void EnvironmentCamera::Awake() {
    if (!Camera) Camera = GetComponent<Corvantis::Camera>();
    Camera->TargetTexture = CurrentFrameTexture;
    // Left enabled, the camera would also render by itself between the renders that UpdateState
    // starts.
    Camera->SetEnabled(RenderFramerate <= 0);
    // An orthographic size is half the height of the view. It has to be set before the scale is
    // taken on the next line, which divides by it.
    Camera->OrthographicSize = EnvironmentSize() * 0.5f;
    _worldToUv = GetWorldToUvScale();
    // Otherwise the first fold would be told that all the time since zero had elapsed.
    _lastFoldTime = Time::Now();

    ResetState();
    ReadRenderState(*CurrentStateTexture);
    // Colour and target start out equal, so nothing drifts until a new target is set. This comes
    // before the globals, which publish the colour.
    _cleanupColor = _cleanupColorTarget = DefaultPollutionCleanupColor;
    UpdateShaderGlobals();
}

void EnvironmentCamera::LateUpdate() {
    UpdateState();
    UpdateCleanupColor();
}

void EnvironmentCamera::OnPostRender() {
    const float now = Time::Now();
    // The new map is folded over the one before the current, and then the two trade places, which spares a copy.
    UpdateStateMaterial->Properties.SetTexture("_PrevState", CurrentStateTexture);
    // The exchange returns the time of the last fold and stores this one, so an uneven frame rate
    // still hands the material the true gap.
    UpdateStateMaterial->Properties.SetFloat("_Elapsed", now - std::exchange(_lastFoldTime, now));
    Graphics::Copy(*CurrentFrameTexture, *PreviousStateTexture, *UpdateStateMaterial);
    std::swap(CurrentStateTexture, PreviousStateTexture);
    // The swap has changed which texture is current. Without this the shaders would go on sampling
    // the one that the next fold overwrites.
    Graphics::Globals().SetTexture(MapId, CurrentStateTexture);
    if (now < _nextReadTime) return;
    ReadRenderState(*CurrentStateTexture);
    // At 2 reads a second the next is due in 0.5 s. This also uses up a request that brought the
    // read-back forward.
    _nextReadTime = now + 1 / ReadFramerate;
}

void EnvironmentCamera::OnDestroy() {
    // The next scene may have no map of its own.
    Graphics::Globals().Remove(MapId);
    Graphics::Globals().Remove(StrengthId);
}

Ref<Texture> EnvironmentCamera::InitialState() {
    if (!_initialStateLoaded) TryLoadInitialState();
    return _initialState;
}

bool EnvironmentCamera::TryLoadInitialState() {
    // Set before the outcome is known, so a missing image is looked up and warned about once,
    // although Awake and the first LateUpdate ask for it four times between them.
    _initialStateLoaded = true;
    const std::string& scene = Service<SceneLoader>().ActiveSceneName();
    const std::string path = InitialStatePath + scene;
    _initialState = Assets::Find<Texture>(path);
    if (_initialState) return true;
    Log::Warning(
        "EnvironmentCamera.TryLoadInitialState(): Failed to load initial environment state for level '{0}' from '{1}'.",
        scene, path);
    return false;
}

void EnvironmentCamera::ResetState() {
    ResetRenderState(*CurrentStateTexture);
    ResetRenderState(*PreviousStateTexture);
}

void EnvironmentCamera::ResetRenderState(RenderTexture& target) {
    if (const Ref<Texture> image = InitialState()) {
        Graphics::Copy(*image, target);
    } else {
        Graphics::Clear(target, InitialColor);
    }
}

void EnvironmentCamera::ReadRenderState(RenderTexture& source) {
    Graphics::ReadPixels(source, ReadableStateTexture);
}

void EnvironmentCamera::RenderState() {
    // Folds and read-backs follow from a render, so while this path is disabled the map stands
    // still and requested read-backs wait.
    if (!RenderDisabled) Camera->Render();
}

void EnvironmentCamera::UpdateState() {
    // The count runs down to 0 within one call, so both maps are filled once more in the first
    // LateUpdate and not again.
    for (; _warmupFrames > 0; --_warmupFrames) ResetState();
    if (RenderFramerate <= 0 || Time::Now() < _nextRenderTime) return;
    RenderState();
    // Counted from now and not from the time that was due, so a slow frame is not made up for by
    // extra renders. A rate above the game's own gives one render per LateUpdate.
    _nextRenderTime = Time::Now() + 1 / RenderFramerate;
}

void EnvironmentCamera::UpdateCleanupColor() {
    _cleanupColor =
        ColorUtil::SmoothDamp(_cleanupColor, _cleanupColorTarget, _cleanupColorVelocity, CleanupColorSmoothTime);
    Graphics::Globals().SetColor(CleanupColorId, _cleanupColor);
}

// Runs once, from Awake. The map and the cleanup colour are set again later, at the folds and in
// LateUpdate, but a change to one of the other defaults while the game runs does not reach the
// shaders from here.
void EnvironmentCamera::UpdateShaderGlobals() const {
    PropertyBlock& globals = Graphics::Globals();
    globals.SetTexture(MapId, CurrentStateTexture);
    globals.SetFloat("_EnvironmentSize", EnvironmentSize());
    globals.SetTexture("_PollutionTex", DefaultPollutionTexture);
    globals.SetFloat(StrengthId, DefaultPollutionStrength);
    globals.SetFloat("_PollutionSharpness", DefaultPollutionSharpness);
    globals.SetFloat("_PollutionThreshold", DefaultPollutionThreshold);
    globals.SetColor(CleanupColorId, _cleanupColor);
    globals.SetFloat("_PollutionCleanupStrength", DefaultPollutionCleanupStrength);
}

// Averages the red channel of the read-back and scales it to 0..1: two pixels of 255 and 0 give
// 255 / 255 / 2 = 0.5. An empty buffer gives 0, as the divisor is at least 1. The 32-bit sum has
// room for a 4096 by 4096 map that is red throughout.
float EnvironmentCamera::MeanEarthPollution() const {
    uint32_t sum = 0;
    for (const Color32 pixel : ReadableStateTexture.Data()) sum += pixel.r;
    return sum / 255.0f / std::max<size_t>(ReadableStateTexture.Data().size(), 1);
}

}
