// The checks of the fuzz targets: a broken rule prints where and what, and
// aborts, which libFuzzer reports as a crash with the input that made it.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition) \
    ((condition) ? static_cast<void>(0) : ::tpb::fuzz::CheckFailed(#condition, __FILE__, __LINE__))

namespace tpb::fuzz {

[[noreturn]] inline void CheckFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}

}  // namespace tpb::fuzz
