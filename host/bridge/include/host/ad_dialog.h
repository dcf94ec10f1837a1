#pragma once

namespace brenvik {

// Asks the host to show its ad dialog ("showAdDialog"); the zoom layer calls it when it opens.
void showAdDialog();

}  // namespace brenvik
