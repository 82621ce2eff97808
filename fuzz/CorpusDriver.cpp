// The corpus regression of the sanitized test build: every registered target is
// fed every file of its corpus folder once (fuzz/corpus/<target>/), so an input
// that once broke a reader keeps being tried without clang or libFuzzer.
// Arguments, when given, name the targets to run. A sanitizer report or a
// failed check ends the program; an input slower than the time-out fails it.
#include "FuzzTarget.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <map>
#include <string>

namespace {

std::map<std::string, FuzzFunction> &targets()
{
    static std::map<std::string, FuzzFunction> all;
    return all;
}

// The fuzzing runs stop at 2 s; this build has no optimisation, so it gets more.
constexpr qint64 kTimeoutMs = 10000;

} // namespace

bool FuzzRegistry::add(const char *name, FuzzFunction function)
{
    targets()[name] = function;
    return true;
}

int main(int argc, char **argv)
{
    const QDir corpus(QStringLiteral(ZELM_FUZZ_CORPUS));
    std::map<std::string, FuzzFunction> chosen;
    for (int i = 1; i < argc; ++i) {
        const auto found = targets().find(argv[i]);
        if (found == targets().end()) {
            std::fprintf(stderr, "no fuzz target %s\n", argv[i]);
            return 2;
        }
        chosen.insert(*found);
    }
    if (chosen.empty())
        chosen = targets();

    int failures = 0;
    for (const auto &[name, function] : chosen) {
        const QDir folder(corpus.filePath(QString::fromStdString(name)));
        const QStringList files = folder.entryList(QDir::Files, QDir::Name);
        if (files.isEmpty()) {
            std::fprintf(stderr, "%s: no corpus in %s\n", name.c_str(), qPrintable(folder.path()));
            ++failures;
            continue;
        }
        QElapsedTimer total;
        total.start();
        for (const QString &file : files) {
            QFile input(folder.filePath(file));
            if (!input.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "%s: cannot read %s\n", name.c_str(), qPrintable(file));
                ++failures;
                continue;
            }
            const QByteArray bytes = input.readAll();
            QElapsedTimer one;
            one.start();
            function(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
            if (one.elapsed() > kTimeoutMs) {
                std::fprintf(stderr, "%s: %s took %lld ms\n", name.c_str(), qPrintable(file), one.elapsed());
                ++failures;
            }
        }
        std::printf("%-14s %5lld inputs  %6lld ms\n", name.c_str(), static_cast<long long>(files.size()),
                    total.elapsed());
    }
    return failures == 0 ? 0 : 1;
}
