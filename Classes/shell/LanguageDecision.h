#pragma once

#include "engine/app/language.h"

// The game's language index `LanguageID` (0 Chinese, 1 French, 2 German, 3 Spanish, 4 Russian, 5 Korean,
// 6 Japanese, 7 Dutch, 8 Arabic, 9 Hindi, 10 English, 11 a language without texts of its own) as start-up
// and the main screen decide it.
namespace LanguageDecision {

// The index for a device language. Italian, Hungarian and Portuguese have no texts of their own.
int LanguageIdForDevice(engine::LanguageType deviceLanguage);

// The language the player chose, when there is one in the stored settings; else the device's.
int DecideLanguageID();

}  // namespace LanguageDecision
