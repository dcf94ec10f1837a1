#pragma once

namespace engine {

// Pictures and decoded sounds are blocks of megabytes that come and go with the screens. The C library
// serves blocks below a threshold from its heap, and raises that threshold each time a larger block is
// freed; memory freed inside the heap is kept by the process rather than handed back, so after a few
// screens their pictures stayed resident long after they were freed. Fixing the threshold makes every large
// block a mapping of its own that goes back to the system when freed. Called once, as the director is made.
void returnLargeBlocksToTheSystem();

}  // namespace engine
