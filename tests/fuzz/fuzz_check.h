#pragma once

#include <cstdio>
#include <cstdlib>

#include "engine/base/log.h"

// What a fuzz target holds true of every input: a broken promise stops the run, so that the fuzzer keeps
// the input and the corpus replay fails.
#define FUZZ_CHECK(condition)                                                            \
    do {                                                                                 \
        if (!(condition)) {                                                              \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                \
        }                                                                                \
    } while (false)

namespace fuzzing {

// The readers log what they refuse; a fuzzer would print millions of such lines.
inline void quietLog() {
    static const bool quiet = (engine::setLogToStandardError(false), true);
    (void)quiet;
}

}  // namespace fuzzing
