// How the program's heap hands freed memory back to the system. glibc moves
// its thresholds by what the program happened to free before, so opening a
// large backup file again often finds the memory of the last one returned and
// takes it back page by page (its text, the scan of its lines, the document):
// at 5,000 locomotives that was thousands of page faults per open. The
// thresholds are set once to the values glibc itself moves up to: blocks
// below 32 MiB come from the heap, and up to 64 MiB of freed heap stay for
// the next document. Larger blocks still go back as soon as they are freed.
#pragma once

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace HeapReuse {

// Once, at the start of main, before the first large block.
inline void keepFreedMemoryForTheNextDocument()
{
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
    constexpr int kMiB = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, 32 * kMiB);
    mallopt(M_TRIM_THRESHOLD, 64 * kMiB);
#endif
}

} // namespace HeapReuse
