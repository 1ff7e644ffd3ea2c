#pragma once

#include "gameflow/progress/ProgressManager.h"

/// Actions look for what they need on the user's own object, and do nothing without it. A toast is a localization key,
/// shown when the action has taken effect; an empty one is left out.
namespace Corvantis::Pickups {

/// What taking a pickup does. The component's own switch, "Enabled", turns it off.
class PickupAction : public Component {
public:
    virtual bool CanBeUsedBy([[maybe_unused]] SceneObject& user) const { return true; }
    void UseIfEnabled(SceneObject& user);

protected:
    static void AddToast(std::string_view toast);

private:
    virtual void Use(SceneObject& user) = 0;
};

class AddHealthAction : public PickupAction {
public:
    float Health = 10;
    std::string Toast = "AddHealthToast";
    bool CanUseWithFullHealth = false;

    static void Describe(TypeBuilder<AddHealthAction>& type);

    bool CanBeUsedBy(SceneObject& user) const override;

private:
    void Use(SceneObject& user) override;
};

class AddLivesAction : public PickupAction {
public:
    int32_t Lives = 1;
    std::string Toast;

    static void Describe(TypeBuilder<AddLivesAction>& type);

private:
    void Use(SceneObject& user) override;
};

class AddProgressAction : public PickupAction {
public:
    std::string Id;
    Progress::ProgressAction Action = Progress::ProgressAction::Increment;
    float Value = 1;

    static void Describe(TypeBuilder<AddProgressAction>& type);

private:
    void Use(SceneObject& user) override;
};

class AddScoreAction : public PickupAction {
public:
    int32_t Score = 10;
    std::string Toast = "AddScoreToast";

    static void Describe(TypeBuilder<AddScoreAction>& type);

private:
    void Use(SceneObject& user) override;
};

/// Charges the special ability.
class AddSpecialAction : public PickupAction {
public:
    float Energy = 1;
    std::string Toast = "AddSpecialToast";

    static void Describe(TypeBuilder<AddSpecialAction>& type);

private:
    void Use(SceneObject& user) override;
};

/// For whoever controls the user. It alone also sends an empty toast.
class AddToastAction : public PickupAction {
public:
    std::string Toast;

    static void Describe(TypeBuilder<AddToastAction>& type);

private:
    void Use(SceneObject& user) override;
};

/// Has the map of pollution read back soon, for a pickup whose effect paints on it.
class UpdateEnvironmentAction : public PickupAction {
public:
    float Delay = 0.25f;  ///< Seconds.

    static void Describe(TypeBuilder<UpdateEnvironmentAction>& type);

private:
    void Use(SceneObject& user) override;
};

}
