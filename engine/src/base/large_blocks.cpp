#include "base/large_blocks.h"

#include <cstdlib>  // names the C library (__GLIBC__)

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void returnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
    // A quarter of a megabyte: a row of small nodes stays in the heap, any picture or sound is mapped.
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace engine
