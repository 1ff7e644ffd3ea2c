#pragma once

#include "ui/menus/MenuViewGroup.h"

namespace Corvantis::Ui {

class UiStatus;

/// The splash. It stays for three seconds, and then until a key is pressed or four more have passed.
class IntroSequence : public Component {
public:
    Ref<CanvasGroup> Fader;  ///< Covers the screen at the end.
    std::string InitialSceneId = "RegionMapIslands";

    static void Describe(TypeBuilder<IntroSequence>& type);

private:
    void Start() override;
    Routine Run();
};

/// What the home menu and the map's have in common: time runs, and they are left only once.
class FrontEndModel : public MenuModel {
public:
    bool Busy() const { return _busy; }

protected:
    void Start() override;
    /// False when it is on its way out already, or has not quite arrived.
    bool BeginLeaving();

private:
    bool _busy = false;
};

class MainMenuModel : public FrontEndModel {
public:
    Ref<CanvasGroup> Fader;

    static void Describe(TypeBuilder<MainMenuModel>& type);

    static Ref<UiStatus> Status();
    void Play();
    /// Asks first.
    void Quit();

private:
    Routine PlayRoutine();
    Routine QuitRoutine();

    bool _quitting = false;
};

class MapMenuModel : public FrontEndModel {
public:
    static void Describe(TypeBuilder<MapMenuModel>& type);

    void Home();
};

}
