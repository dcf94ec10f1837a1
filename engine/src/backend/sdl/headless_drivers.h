#pragma once

namespace engine::backend {

// A headless run has no screen to show and no one listening: unless the environment names drivers, SDL
// starts its offscreen video and its dummy audio, so that the mixer still plays, into nothing, instead of
// probing for a sound card and a display that are not there. Takes effect for what SDL starts afterwards.
void preferHeadlessDrivers();

}  // namespace engine::backend
