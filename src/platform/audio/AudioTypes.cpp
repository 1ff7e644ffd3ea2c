/*
 * Registers the audio assets and components with the type system in one call.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"

namespace Corvantis {

void RegisterAudioTypes() {
    RegisterTypes<AudioClip, AudioListener, AudioMixer, AudioMixerSnapshot, AudioSource>();
}

}
