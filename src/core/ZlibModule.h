// The zlib binding: compress, uncompress and the library's version, bound by name
// from the library at app().gZLIBexpectedPath at the moment of use, so the program
// starts and runs without zlib and says so only when a function is needed.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

class zlibModule
{
public:
    // The zlib stream of data (header, deflate data, Adler-32); empty on any failure.
    static QByteArray zlibCompress(const QByteArray &data);

    // The expanded bytes of a zlib stream; empty on any failure. expectedSize is the
    // caller's knowledge of the expanded length, 0 when unknown.
    //
    // expectedSize usually comes from a peer's 4-byte header, so neither it nor the
    // buffer doubling may grow past kMaxExpandedSize:
    // - expectedSize above the cap: refused before any attempt, pLastErrorCode Z_MEM_ERROR;
    // - negative expectedSize: refused before any attempt, pLastErrorCode Z_STREAM_ERROR;
    // - output that does not fit into a buffer of the cap: pLastErrorCode Z_BUF_ERROR,
    //   the code of the last attempt.
    // A stated size beyond what the data can expand to (kMaxDeflateRatio) gives a
    // buffer of that bound instead: the result is the same, without the memory.
    static QByteArray zlibUncompress(const QByteArray &data, qint64 expectedSize);

    // zlib's version text; empty when the library gives none or on failure.
    static QString Version();

    // What start-up stores in gZLIBversionFound for the library at path: "" for an
    // empty path, "not found" (silently) when it cannot be loaded or lacks
    // "zlibVersion", otherwise its version text.
    static QString Probe(const QString &path);

    // zlib's result code of the last compress or uncompress call (0 success,
    // -5 output buffer too small, other negative values errors).
    static inline qint64 pLastErrorCode = 0;

    // The largest buffer an uncompress call allocates.
    static constexpr qint64 kMaxExpandedSize = 64 * 1024 * 1024;
    // No zlib stream expands to more than this many times its length; the
    // first buffer of an uncompress call is no larger than that.
    static constexpr qint64 kMaxDeflateRatio = 1032;

    // The output buffer sizes of the last compress or uncompress call, one per
    // attempt, so the retry policy can be checked against the real library.
    static const QList<qint64> &lastBufferSizes();
};
