#pragma once

// The game's language index `LanguageID` (strings/Languages.h) as start-up and the main screen decide it.
namespace LanguageDecision {

// The language the player chose, when there is one in the stored settings; else the device's.
int DecideLanguageID();

}  // namespace LanguageDecision
