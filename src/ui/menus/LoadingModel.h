#pragma once

#include "framework/singleton/Singleton.h"

namespace Corvantis {
class Label;
}

namespace Corvantis::Ui {

/// The scene's loading screen. It goes with its scene.
class LoadingModel : public Singleton::Singleton<LoadingModel> {
public:
    Ref<SceneObject> Content;
    Ref<Label> Message;

    static void Describe(TypeBuilder<LoadingModel>& type);

    static bool Showing() { return Instance() && Instance()->Content->ActiveSelf(); }

    /// It appears at once, animated or not, and sets the time scale to 1.
    void Show(bool animate = false);
    void Hide() { Content->SetActive(false); }

private:
    void Awake() override { Hide(); }
    void Update() override;
    void RefreshMessage();
};

}
