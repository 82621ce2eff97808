// One fuzz target: a function that takes one input of any bytes and feeds it to
// one reader of outside bytes. Under libFuzzer (ZELM_FUZZ_LIBFUZZER) the
// macro makes it the program's LLVMFuzzerTestOneInput; in the sanitized test
// build every target registers itself under its name, and the corpus driver
// replays each one's corpus folder.
//
// A target signals a fault by crashing: a sanitizer report, or fuzzCheck's
// abort for a reader that lost or changed what it accepted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using FuzzFunction = int (*)(const std::uint8_t *data, std::size_t size);

namespace FuzzRegistry {
// Registers a target of the corpus driver; returns true for static initialisation.
bool add(const char *name, FuzzFunction function);
}

// A broken invariant: says which and aborts, so libFuzzer keeps the input.
#define fuzzCheck(condition)                                                                              \
    do {                                                                                                  \
        if (!(condition)) {                                                                               \
            std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", __FILE__, __LINE__, #condition);       \
            std::abort();                                                                                 \
        }                                                                                                 \
    } while (false)

#ifdef ZELM_FUZZ_LIBFUZZER
#define ZELM_FUZZ_TARGET(name)                                                                            \
    static int zelmFuzz_##name(const std::uint8_t *data, std::size_t size);                               \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)                     \
    {                                                                                                     \
        return zelmFuzz_##name(data, size);                                                               \
    }                                                                                                     \
    static int zelmFuzz_##name(const std::uint8_t *data, std::size_t size)
#else
#define ZELM_FUZZ_TARGET(name)                                                                            \
    static int zelmFuzz_##name(const std::uint8_t *data, std::size_t size);                               \
    [[maybe_unused]] static const bool zelmFuzzRegistered_##name = FuzzRegistry::add(#name, zelmFuzz_##name); \
    static int zelmFuzz_##name(const std::uint8_t *data, std::size_t size)
#endif
