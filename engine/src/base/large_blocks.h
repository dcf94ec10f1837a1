#pragma once

#include <cstddef>

namespace engine {

// Pictures and decoded sounds are blocks of megabytes that come and go with the screens. The C library
// serves blocks below a threshold from its heap, and raises that threshold each time a larger block is
// freed; memory freed inside the heap is kept by the process rather than handed back, so after a few
// screens their pictures stayed resident long after they were freed. Fixing the threshold makes every large
// block a mapping of its own that goes back to the system when freed. Called once, as the director is made.
void returnLargeBlocksToTheSystem();

// Hands the memory of the whole pages inside `bytes` bytes from `begin` back to the system, for a block
// still allocated whose contents are no longer wanted; those pages read as zeros when next touched. A picture
// copied into the renderer a band of rows at a time gives back each band once it is copied, so that the
// picture and the renderer's copy of it are never both whole. Does nothing off Linux.
void giveBackPages(void* begin, std::size_t bytes);

}  // namespace engine
