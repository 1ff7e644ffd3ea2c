#pragma once

#include "gameflow/audio/AudioManager.h"

namespace Corvantis::Music {

/// Keeps its object, and so the music, going across scene loads. The copies in later scenes destroy themselves.
class MusicManager : public Component {
public:
    static Ref<MusicManager> Instance() { return Service<Ref<MusicManager>>(); }
    static Ref<Audio::AudioManager> Audio() { return Audio::AudioManager::Instance(); }

private:
    void Awake() override {
        if (Instance()) {
            // Off at once, or its sources would sound for a frame.
            Host().SetActive(false);
            return Destroy(Host());
        }
        Service<Ref<MusicManager>>() = this;
        Host().KeepAcrossScenes();
    }
};

}
