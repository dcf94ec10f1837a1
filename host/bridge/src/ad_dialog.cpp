/*
 * Passes the dialog request to the current host as a static call without arguments.
 */
#include "host/ad_dialog.h"

#include "host/host.h"
#include "host/java_classes.h"

namespace brenvik {

void showAdDialog() {
    currentHost().callStatic({java::kHostActivityClass, "showAdDialog", java::kHostActivityAnswerSignature});
}

}  // namespace brenvik
