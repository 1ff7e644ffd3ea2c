/*
 * Declares the call that registers the audio assets and components.
 */
#pragma once

namespace Corvantis {

void RegisterAudioTypes();

}
