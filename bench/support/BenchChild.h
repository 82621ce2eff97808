// A benchmark that must measure a fresh process starts its own program again
// as a child with ZELM_BENCH_CHILD set to a name. main() then runs the child
// program registered under that name instead of the benchmarks.
#pragma once

#include <map>
#include <string>

namespace BenchChild {

using Program = int (*)(int &argc, char **argv);

inline std::map<std::string, Program> &programs()
{
    static std::map<std::string, Program> byName;
    return byName;
}

// For a static initialiser: const bool registered = BenchChild::add(...).
inline bool add(const char *name, Program program)
{
    programs()[name] = program;
    return true;
}

} // namespace BenchChild
