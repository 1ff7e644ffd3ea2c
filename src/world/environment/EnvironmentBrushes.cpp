/*
 * Lets objects that paint on the environment show themselves for a time and ask the manager for
 * fresh state. EnvironmentUpdateRequest decides in OnEnable whether it may ask at all and sets its
 * deadlines; Update then only compares the clock with them. EnvironmentScaledToSize fits a plane
 * to the level when it is enabled.
 */
#include "world/environment/EnvironmentBrushes.h"

#include "framework/math/MathUtil.h"
#include "world/environment/EnvironmentManager.h"

namespace Corvantis::Environment {

void EnvironmentUpdateRequest::Describe(TypeBuilder<EnvironmentUpdateRequest>& type) {
    type.Field("UsePollutionThreshold", &EnvironmentUpdateRequest::UsePollutionThreshold)
        .Field("PollutionRange", &EnvironmentUpdateRequest::PollutionRange)
        .Field("RequestOnEnable", &EnvironmentUpdateRequest::RequestOnEnable)
        .Field("RequestOnEnableDelay", &EnvironmentUpdateRequest::RequestOnEnableDelay)
        .Field("RequestOnUpdate", &EnvironmentUpdateRequest::RequestOnUpdate)
        .Field("RequestUpdateInterval", &EnvironmentUpdateRequest::RequestUpdateInterval)
        .Field("RequestUpdateDuration", &EnvironmentUpdateRequest::RequestUpdateDuration)
        .Field("Renderer", &EnvironmentUpdateRequest::Renderer)
        .Field("RendererDuration", &EnvironmentUpdateRequest::RendererDuration);
}

void EnvironmentUpdateRequest::OnEnable() {
    const float now = Time::Now();
    // Comes before the check of the ground, so the renderer shows even where no request will be
    // made.
    if (Renderer) Renderer->SetEnabled(true);
    _rendererEndTime = now + RendererDuration;

    const Ref<EnvironmentManager> environment = EnvironmentManager::Instance();
    // Decided once per enabling: ground that changes later does not alter it. Without a manager
    // there are no requests, and without the threshold the ground is not read.
    _requestsEnabled =
        environment &&
        (!UsePollutionThreshold || Math::MathUtil::IsWithin(environment->GetStateAt(Host()).Pollution, PollutionRange));
    if (!_requestsEnabled) return;
    if (RequestOnEnable) environment->RequestStateUpdate(RequestOnEnableDelay);
    // Makes the first request of Update due at once.
    _nextRequestTime = now;
    _requestEndTime = now + RequestUpdateDuration;
}

void EnvironmentUpdateRequest::Update() {
    const float now = Time::Now();
    if (Renderer && now > _rendererEndTime) Renderer->SetEnabled(false);
    if (!RequestOnUpdate || !_requestsEnabled || now < _nextRequestTime) return;
    // With an interval of 0.1 and a duration of 1, requests go out about ten times a second and
    // stop after one second.
    if (RequestUpdateDuration > 0 && now > _requestEndTime) return;
    EnvironmentManager::Instance()->RequestStateUpdate(0);
    // Counted from now, not from the time that was due, so a slow frame is not followed by a burst
    // of requests.
    _nextRequestTime = now + RequestUpdateInterval;
}

void EnvironmentScaledToSize::Describe(TypeBuilder<EnvironmentScaledToSize>& type) {
    type.Field("ScaleFactor", &EnvironmentScaledToSize::ScaleFactor);
}

void EnvironmentScaledToSize::OnEnable() {
    const Vector3 size = EnvironmentManager::Size();
    // With a factor of 0.1, a level 200 wide gives a scale of 20, which stretches a plane of 10
    // units to 200. The height keeps a scale of 1.
    Host().SetLocalScale({size.x * ScaleFactor, 1, size.z * ScaleFactor});
    if (const Ref<MeshRenderer> renderer = GetComponentInChildren<MeshRenderer>()) renderer->SetEnabled(true);
}

void EnvironmentEditMode::Describe(TypeBuilder<EnvironmentEditMode>& type) {
    type.Field("RenderStateTexture", &EnvironmentEditMode::RenderStateTexture)
        .Field("DefaultRenderStateColor", &EnvironmentEditMode::DefaultRenderStateColor);
}

}
