/*
 * Fits parts of a scene to the graphics quality. The threshold base compares the quality index and
 * the frame rate with its limits and hands the verdict to SetActive, which the subclasses pass on
 * to components, objects or renderers. ShaderQuality also follows changes of level through the
 * manager's event, while PhysicsQuality reads the quality once, in Awake.
 */
#include "gameflow/quality/QualityThreshold.h"

#include "framework/timing/Framerate.h"
#include "gameflow/quality/QualityManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Renderer.h"

namespace Corvantis::Quality {
namespace {

template <class T>
void EnableAll(const std::vector<Ref<T>>& components, bool enabled) {
    for (const Ref<T> component : components) {
        if (component) component->SetEnabled(enabled);
    }
}

}

void QualityThreshold::Describe(TypeBuilder<QualityThreshold>& type) {
    type.Field("MinQuality", &QualityThreshold::MinQuality)
        .Field("MaxQuality", &QualityThreshold::MaxQuality)
        .Field("MinFps", &QualityThreshold::MinFps)
        .Field("MaxFps", &QualityThreshold::MaxFps);
}

// The index starts at 0, so these numbers are one lower than those of Quality::Level: Medium is 2
// here and 3 there. The two enums must not be cast into each other.
QualityThreshold::Level QualityThreshold::CurrentQuality() {
    return static_cast<Level>(Service<GraphicsQuality>().Index());
}

float QualityThreshold::Framerate() {
    return Framerate::FramerateManager::Instance()->Framerate();
}

void QualityThreshold::Start() {
    // Without a manager there is no event to follow, and after this check only being enabled again
    // leads to another.
    UpdateActive();
    // Never removed, so that one which has switched its own object off can bring it back.
    if (const auto manager = QualityManager::Instance()) {
        manager->OnQualityLevelChanged.Add(this, &QualityThreshold::UpdateActive);
    }
}

void QualityThreshold::UpdateActive() {
    const float fps = Framerate();
    // A frame rate of 0 or less passes whatever the limits are. With MinFps 30 and MaxFps 0, 45
    // passes and 20 does not.
    const bool framerateFits = fps <= 0 || (fps >= MinFps && (MaxFps <= 0 || fps <= MaxFps));
    SetActive(CurrentQuality() >= MinQuality && CurrentQuality() <= MaxQuality && framerateFits);
}

void QualityBehaviorThreshold::Describe(TypeBuilder<QualityBehaviorThreshold>& type) {
    type.Base<QualityThreshold>().Field("Behaviors", &QualityBehaviorThreshold::Behaviors);
}

void QualityBehaviorThreshold::SetActive(bool active) {
    EnableAll(Behaviors, active);
}

void QualityObjectThreshold::Describe(TypeBuilder<QualityObjectThreshold>& type) {
    type.Base<QualityThreshold>().Field("Objects", &QualityObjectThreshold::Objects);
}

// With itself as the target, the object is switched off together with this component, and the
// level event is what can switch it on again.
void QualityObjectThreshold::Awake() {
    if (Objects.empty()) Objects = {Host()};
}

void QualityObjectThreshold::SetActive(bool active) {
    for (const Ref<SceneObject> object : Objects) {
        if (object) object->SetActive(active);
    }
}

void QualityRendererThreshold::Describe(TypeBuilder<QualityRendererThreshold>& type) {
    type.Base<QualityThreshold>().Field("Renderers", &QualityRendererThreshold::Renderers);
}

void QualityRendererThreshold::OnEnable() {
    // Filled before the base call, which uses the list at once. Inactive children are included,
    // but renderers added after the list has been filled are not.
    if (Renderers.empty()) Renderers = Host().GetComponentsInChildren<Renderer>(Search::IncludeInactive);
    QualityThreshold::OnEnable();
}

void QualityRendererThreshold::SetActive(bool active) {
    EnableAll(Renderers, active);
}

void ShaderQuality::Describe(TypeBuilder<ShaderQuality>& type) {
    type.Field("VeryLowLOD", &ShaderQuality::VeryLowLOD)
        .Field("LowLOD", &ShaderQuality::LowLOD)
        .Field("MediumLOD", &ShaderQuality::MediumLOD)
        .Field("HighLOD", &ShaderQuality::HighLOD)
        .Field("VeryHighLOD", &ShaderQuality::VeryHighLOD);
}

void ShaderQuality::Start() {
    // Applied once here, so the limit is set even where no manager exists.
    Apply();
    if (const auto manager = QualityManager::Instance())
        manager->OnQualityLevelChanged.Add(this, &ShaderQuality::Apply);
}

void ShaderQuality::Apply() {
    GraphicsQuality& graphics = Service<GraphicsQuality>();
    // The array must follow the order of the index: 3 picks HighLOD. An index outside 0 to 4 makes
    // at() throw.
    graphics.MaxShaderLod = std::array{VeryLowLOD, LowLOD, MediumLOD, HighLOD, VeryHighLOD}.at(graphics.Index());
}

void PhysicsQuality::Config::Describe(TypeBuilder<Config>& type) {
    type.Field("Level", &Config::Level)
        .Field("FixedDeltaTime", &Config::FixedDeltaTime)
        .Field("MaxDeltaTime", &Config::MaxDeltaTime)
        .Field("SolverIterationCount", &Config::SolverIterationCount);
}

void PhysicsQuality::Describe(TypeBuilder<PhysicsQuality>& type) {
    type.Field("Configuration", &PhysicsQuality::Configuration);
}

void PhysicsQuality::Awake() {
    // The first entry for the quality wins if there are several.
    const auto config = std::ranges::find(Configuration, QualityThreshold::CurrentQuality(), &Config::Level);
    if (config == Configuration.end()) return;
    Time::SetPhysicsStep(config->FixedDeltaTime);
    // The longest frame is never shorter than one physics step: a step of 0.02 with a maximum of
    // 0.01 gives 0.02.
    Service<Clock>().MaxFrameTime = std::max(config->MaxDeltaTime, config->FixedDeltaTime);
    Physics::SetSolverIterations(config->SolverIterationCount);
}

}
