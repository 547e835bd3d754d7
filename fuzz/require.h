#pragma once

#include <cstdio>
#include <cstdlib>

/// Stops the fuzzer with `what` when a property of the code under test does not hold.
inline void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "fuzzer: %s\n", what);
        std::abort();
    }
}
