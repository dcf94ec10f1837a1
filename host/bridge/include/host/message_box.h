#pragma once

namespace brenvik {

// The host's notices to the player. The native library has no dialog of its own, so the notice goes to
// the log.
void showMessageBox(const char* text, const char* title);

}  // namespace brenvik
