#include "core/ZlibModule.h"

#include "App.h"

#include <QHash>
#include <QLibrary>

#include <zlib.h>

// zlib.h supplies the types and result codes only; the functions themselves are
// looked up by name at every call, so a missing library is a message, not a failed start.

namespace {

using CompressFunction = int (*)(Bytef *dest, uLongf *destLen, const Bytef *source, uLong sourceLen);
using UncompressFunction = CompressFunction;
using VersionFunction = const char *(*)();

QList<qint64> s_bufferSizes;

// The library at a path, loaded on first use and kept loaded: the functions
// are still looked up by name at every call, and a library that cannot be
// loaded is tried again at the next one. Loading and unloading it per call made
// every compress cost a library load, which a stream of entries felt.
class BoundLibrary
{
public:
    explicit BoundLibrary(const QString &path)
        : m_library(loaded(path))
    {
    }

    // Null when the library cannot be loaded or lacks the function.
    template <typename Function>
    Function resolve(const char *name)
    {
        return m_library ? reinterpret_cast<Function>(m_library->resolve(name)) : nullptr;
    }

private:
    static QLibrary *loaded(const QString &path)
    {
        // Never destroyed: the libraries outlive every caller, including late ones at exit.
        static auto *libraries = new QHash<QString, QLibrary *>;
        QLibrary *&library = (*libraries)[path];
        if (!library)
            library = new QLibrary(path); // kept for the whole run, like the loader keeps it
        if (!library->isLoaded() && !library->load())
            return nullptr;
        return library;
    }

    QLibrary *m_library;
};

void reportMissingFunction(const QString &functionName)
{
    app().presenter().showMessage(
        QStringLiteral("An exception of class FunctionNotFoundException has occured. Exception Message: Could not load ")
        + functionName + QStringLiteral(" from ") + app().gZLIBexpectedPath + QStringLiteral("  -  ")
        + App::LanguageStringRequiresZLIB());
}

QString zlibVersionText(VersionFunction zlibVersion)
{
    const char *text = zlibVersion();
    return text ? QString::fromUtf8(text) : QString();
}

} // namespace

QByteArray zlibModule::zlibCompress(const QByteArray &data)
{
    pLastErrorCode = 0;
    s_bufferSizes.clear();
    try {
        BoundLibrary library(app().gZLIBexpectedPath);
        const auto compress = library.resolve<CompressFunction>("compress");
        if (!compress) {
            reportMissingFunction(QStringLiteral("zlibCompress"));
            return {};
        }
        // zlib's classic bound: 0.1 % more than the input plus 12 bytes, with room to spare.
        const auto capacity = static_cast<qint64>(static_cast<double>(data.size()) * 1.002 + 12.0);
        s_bufferSizes.append(capacity);
        QByteArray buffer(capacity, Qt::Uninitialized);
        uLongf outLength = static_cast<uLongf>(capacity);
        const int result = compress(reinterpret_cast<Bytef *>(buffer.data()), &outLength,
                                    reinterpret_cast<const Bytef *>(data.constData()),
                                    static_cast<uLong>(data.size()));
        pLastErrorCode = result;
        if (result != Z_OK)
            return {};
        buffer.truncate(static_cast<qsizetype>(outLength));
        return buffer;
    } catch (...) {
        App::HandleException(std::current_exception(), QStringLiteral("zlibCompress"));
        return {};
    }
}

QByteArray zlibModule::zlibUncompress(const QByteArray &data, qint64 expectedSize)
{
    pLastErrorCode = 0;
    s_bufferSizes.clear();
    try {
        BoundLibrary library(app().gZLIBexpectedPath);
        const auto uncompress = library.resolve<UncompressFunction>("uncompress");
        if (!uncompress) {
            reportMissingFunction(QStringLiteral("zlibUnCompress"));
            return {};
        }
        if (expectedSize < 0) {
            pLastErrorCode = Z_STREAM_ERROR;
            return {};
        }
        if (expectedSize > kMaxExpandedSize) {
            pLastErrorCode = Z_MEM_ERROR;
            return {};
        }
        qint64 size = expectedSize != 0 ? expectedSize : qMin(static_cast<qint64>(data.size()) * 8, kMaxExpandedSize);
        // Deflate expands at most 1032-fold (a 258-byte match per two bits), so
        // a larger stated size would only allocate memory that zlib never fills.
        size = qMin(size, qMax<qint64>(1, static_cast<qint64>(data.size()) * kMaxDeflateRatio));
        for (;;) {
            s_bufferSizes.append(size);
            QByteArray buffer(size, Qt::Uninitialized);
            uLongf outLength = static_cast<uLongf>(size);
            const int result = uncompress(reinterpret_cast<Bytef *>(buffer.data()), &outLength,
                                          reinterpret_cast<const Bytef *>(data.constData()),
                                          static_cast<uLong>(data.size()));
            pLastErrorCode = result;
            if (result == Z_OK) {
                const auto length = static_cast<qsizetype>(outLength);
                // A guessed buffer may be far larger than the result; don't keep it.
                return length == buffer.size() ? buffer : buffer.first(length);
            }
            if (result != Z_BUF_ERROR || size >= kMaxExpandedSize)
                return {};
            // At least 1, so an empty buffer still grows.
            size = qBound<qint64>(1, size * 2, kMaxExpandedSize);
        }
    } catch (...) {
        App::HandleException(std::current_exception(), QStringLiteral("zlibUnCompress"));
        return {};
    }
}

QString zlibModule::Version()
{
    try {
        BoundLibrary library(app().gZLIBexpectedPath);
        const auto zlibVersion = library.resolve<VersionFunction>("zlibVersion");
        if (!zlibVersion) {
            reportMissingFunction(QStringLiteral("zlibVersion"));
            return {};
        }
        return zlibVersionText(zlibVersion);
    } catch (...) {
        App::HandleException(std::current_exception(), QStringLiteral("zlibVersion"));
        return {};
    }
}

QString zlibModule::Probe(const QString &path)
{
    if (path.isEmpty())
        return {};
    try {
        // Asks the library at path itself, so the probe never shows the missing-library message.
        BoundLibrary library(path);
        const auto zlibVersion = library.resolve<VersionFunction>("zlibVersion");
        if (!zlibVersion)
            return QStringLiteral("not found");
        return zlibVersionText(zlibVersion);
    } catch (...) {
        App::HandleException(std::current_exception(), QStringLiteral("zlibVersion"));
        return {};
    }
}

const QList<qint64> &zlibModule::lastBufferSizes()
{
    return s_bufferSizes;
}
