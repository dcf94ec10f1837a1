#pragma once

#include <string_view>

namespace engine {
class Scene;
}

// The scene the game starts on. A device always starts where a player does, on the splash; the desktop
// launcher may ask for another ("main", "selection", "surgery") so that tests and players can start where
// they need.
namespace StartScene {

// Asks for the scene of that name at the next start, with `patient` (1 to 4) in the surgery; false, asking
// for nothing, for a name the game does not know. 0 leaves the patient to the game.
bool choose(std::string_view name, int patient = 0);
// Back to where a player starts.
void reset();
// The scene asked for, built now from the globals.
engine::Scene* make();

}  // namespace StartScene
