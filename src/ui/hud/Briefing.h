#pragma once

#include "framework/singleton/Singleton.h"
#include "ui/showers/UiShower.h"

namespace Corvantis {
class Image;
class RawImage;
class SequencePlayer;
class Texture;
}

namespace Corvantis::Ui {

class MenuViewGroup;

class BriefingHudModel : public Component {
public:
    Ref<MenuViewGroup> Locations;

    static void Describe(TypeBuilder<BriefingHudModel>& type);
};

/// The sequence that opens a level. Its presence quietens the game from the start of the scene until it has stopped.
class Briefing : public Singleton::Singleton<Briefing> {
public:
    Ref<BriefingHudModel> Hud;  ///< Given by the intro.
    Ref<SequencePlayer> Director;
    BindableEvent<> OnComplete;

    static void Describe(TypeBuilder<Briefing>& type);

    bool Playing() const { return _playing; }
    void Play();
    /// Lets the intro go on, while the sequence plays to its end.
    void SignalBriefingComplete();

private:
    void Awake() override;
    void OnDisable() override;
    void HandleStopped();

    bool _playing = false;
};

/// A view with a picture of what the briefing is talking about.
class UiBriefingLocation : public Component {
public:
    Ref<RawImage> Screen;
    Ref<Image> Fader;  ///< Covers the screen while its picture changes.

    static void Describe(TypeBuilder<UiBriefingLocation>& type);

    void SetScreenImage(Ref<Texture> texture);
};

class BriefingLocationShower : public UiShower<UiBriefingLocation> {
public:
    std::string LocationId;  ///< The name of a view among the briefing's locations.
    Ref<Texture> ScreenImage;

    static void Describe(TypeBuilder<BriefingLocationShower>& type);

private:
    Ref<UiBriefingLocation> ShowImpl() override;
    bool CloseImpl(UiBriefingLocation& item) override;

    Ref<MenuViewGroup> _locations;
};

}
