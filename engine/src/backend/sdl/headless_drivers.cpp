#include "backend/sdl/headless_drivers.h"

#include <SDL.h>

namespace engine::backend {

// At the default priority a hint gives way to an environment variable of the same name.
void preferHeadlessDrivers() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_DEFAULT);
}

}  // namespace engine::backend
