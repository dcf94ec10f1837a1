/*
 * Writes the notice to the log, with the quoted title first.
 */
#include "host/message_box.h"

#include "engine/base/log.h"

namespace brenvik {

void showMessageBox(const char* text, const char* title) {
    engine::log("message box \"%s\": %s", title, text);
}

}  // namespace brenvik
