#include "base/large_blocks.h"

#include <cstdint>
#include <cstdlib>  // names the C library (__GLIBC__)

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace engine {

void returnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
    // A quarter of a megabyte: a row of small nodes stays in the heap, any picture or sound is mapped.
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void giveBackPages(void* begin, std::size_t bytes) {
#if defined(__linux__)
    static const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(begin);
    const std::uintptr_t firstPage = (start + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t endOfPages = (start + bytes) / pageSize * pageSize;
    if (endOfPages > firstPage)
        madvise(reinterpret_cast<void*>(firstPage), endOfPages - firstPage, MADV_DONTNEED);
#else
    (void)begin;
    (void)bytes;
#endif
}

}  // namespace engine
