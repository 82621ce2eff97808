/*
 * Tests the zlib wrapper through round trips, the buffer sizes it tries while inflating, its
 * refusal of broken streams and of expected sizes out of range, the cap on expansion, and its
 * messages when the library or its functions cannot be loaded. lastBufferSizes() lists the buffer
 * each inflate attempt used, so the tests can check the guessing and doubling order, and
 * pLastErrorCode holds the zlib result of the last call. Every failure case expects an empty array
 * back.
 */
#include "core/ZlibModule.h"

#include "support/AppFixture.h"

#include <QRandomGenerator>

#include <algorithm>
#include <limits>

#include <zlib.h>

namespace {

// A fixed seed gives the same bytes on every run, so a failure repeats; bounded(256) gives 0 to
// 255 per byte.
QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

// All 256 byte values in order, zero included, so any handling that stops at a zero byte shows up.
QByteArray everyByteValue()
{
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes.append(static_cast<char>(value));
    return bytes;
}

// The message expected when a function cannot be loaded: the wrapper's function name, the path,
// then the language's requires-zlib text, matched character for character.
QString missingMessage(const QString &function, const QString &path)
{
    return QStringLiteral("An exception of class FunctionNotFoundException has occured. Exception Message: Could not load ")
        + function + QStringLiteral(" from ") + path + QStringLiteral("  -  ") + App::LanguageStringRequiresZLIB();
}

} // namespace

class ZlibModuleTest : public AppFixture
{
protected:
    // Output buffer sizes of the last call in order; empty when the call refused before making
    // one.
    QList<qint64> buffers() const { return zlibModule::lastBufferSizes(); }
};

TEST_F(ZlibModuleTest, RoundTripsBinaryAndLargeData)
{
    struct Case {
        const char *name;
        QByteArray data;
    };
    // Every byte value, short text, incompressible random data and highly repetitive data of
    // several hundred kilobytes.
    const Case cases[] = {
        {"every byte value", everyByteValue().repeated(4)},
        {"text", QByteArrayLiteral("[lokomotive]\n lok\n .name=BR 218\n .uid=0x4006\n")},
        {"300 KB random", randomBytes(300 * 1024, 7)},
        {"400 KB repetitive", QByteArrayLiteral("magnetartikel ").repeated(30000)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray compressed = zlibModule::zlibCompress(c.data);
        ASSERT_FALSE(compressed.isEmpty());
        EXPECT_EQ(zlibModule::pLastErrorCode, Z_OK);
        // Both the true size and 0, meaning unknown, must restore the data; with 0 the wrapper has
        // to grow its buffer on its own.
        EXPECT_EQ(zlibModule::zlibUncompress(compressed, c.data.size()), c.data);
        EXPECT_EQ(zlibModule::zlibUncompress(compressed, 0), c.data);
        EXPECT_EQ(zlibModule::pLastErrorCode, Z_OK);
    }
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST_F(ZlibModuleTest, EmptyInputGivesZlibsEightByteStreamFromATwelveByteBuffer)
{
    // Even empty input must give this exact eight-byte stream, made in a single 12-byte buffer.
    EXPECT_EQ(zlibModule::zlibCompress(QByteArray()), QByteArray::fromHex("789c030000000001"));
    EXPECT_EQ(buffers(), QList<qint64>{12});
    EXPECT_EQ(zlibModule::pLastErrorCode, Z_OK);
}

TEST_F(ZlibModuleTest, BufferSizesOfUncompressAttempts)
{
    const QByteArray thousandZeros(1000, '\0');
    const QByteArray compressed = zlibModule::zlibCompress(thousandZeros);
    ASSERT_EQ(compressed.size(), 17); // so the guess is 8 x 17 = 136 bytes
    struct Case {
        const char *name;
        qint64 expectedSize;
        QList<qint64> buffers;
    };
    // For 17 input bytes: a stated size at least the data's size is used once; 60,000,000 is cut
    // to 17 x 1032 = 17,544 bytes; 0 starts at 136 and doubles to 1088, the first step of at least
    // 1000; a stated 100 doubles through 1600.
    const Case cases[] = {
        {"exact size: one call", 1000, {1000}},
        {"larger than needed: one call", 5000, {5000}},
        {"more than the data can expand to: one call of the bound", 60'000'000, {17 * 1032}},
        {"unknown: eight times the input, doubled", 0, {136, 272, 544, 1088}},
        {"understated: doubled from the stated size", 100, {100, 200, 400, 800, 1600}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zlibModule::zlibUncompress(compressed, c.expectedSize), thousandZeros);
        EXPECT_EQ(buffers(), c.buffers);
        EXPECT_EQ(zlibModule::pLastErrorCode, Z_OK);
    }
}

TEST_F(ZlibModuleTest, BrokenStreamsGiveEmptyWithoutMessage)
{
    // 5000 random bytes give a valid stream to truncate and to corrupt.
    const QByteArray compressed = zlibModule::zlibCompress(randomBytes(5000, 3));
    struct Case {
        const char *name;
        QByteArray data;
        qint64 expectedSize;
        int code;
    };
    // XOR with 0x55 surely changes the last byte; every broken case must give empty output and its
    // error code.
    const Case cases[] = {
        {"not a zlib stream", QByteArrayLiteral("hello, central station"), 0, Z_DATA_ERROR},
        {"empty input", QByteArray(), 0, Z_DATA_ERROR},
        {"truncated stream", compressed.left(compressed.size() / 2), 5000, Z_DATA_ERROR},
        {"corrupt checksum", compressed.left(compressed.size() - 1) + char(compressed.back() ^ 0x55), 5000,
         Z_DATA_ERROR},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(zlibModule::zlibUncompress(c.data, c.expectedSize).isEmpty());
        EXPECT_EQ(zlibModule::pLastErrorCode, c.code);
    }
    // Broken data is reported only through the code: no message and no beep.
    EXPECT_TRUE(presenter->messages.isEmpty());
    EXPECT_EQ(presenter->beeps, 0);
}

TEST_F(ZlibModuleTest, HostileExpectedSizesAreRefusedBeforeAnyBufferIsMade)
{
    const QByteArray compressed = zlibModule::zlibCompress(QByteArray(1000, 'x'));
    struct Case {
        const char *name;
        qint64 expectedSize;
        int code;
    };
    // Sizes above kMaxExpandedSize fail with Z_MEM_ERROR and negative sizes with Z_STREAM_ERROR,
    // and buffers() must stay empty, so no buffer was made.
    const Case cases[] = {
        {"0x7FFFFFFF", 0x7FFFFFFF, Z_MEM_ERROR},
        {"one byte over the cap", zlibModule::kMaxExpandedSize + 1, Z_MEM_ERROR},
        {"largest Integer", std::numeric_limits<qint64>::max(), Z_MEM_ERROR},
        {"negative", -1, Z_STREAM_ERROR},
        {"most negative", std::numeric_limits<qint64>::min(), Z_STREAM_ERROR},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(zlibModule::zlibUncompress(compressed, c.expectedSize).isEmpty());
        EXPECT_TRUE(buffers().isEmpty());
        EXPECT_EQ(zlibModule::pLastErrorCode, c.code);
    }
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST_F(ZlibModuleTest, ExpandedSizeOfExactlyTheCapIsAccepted)
{
    // Data of exactly kMaxExpandedSize bytes uses one buffer of that size, so the cap is
    // inclusive.
    const QByteArray data(zlibModule::kMaxExpandedSize, 'z');
    const QByteArray compressed = zlibModule::zlibCompress(data);
    EXPECT_EQ(zlibModule::zlibUncompress(compressed, zlibModule::kMaxExpandedSize), data);
    EXPECT_EQ(buffers(), QList<qint64>{zlibModule::kMaxExpandedSize});
}

TEST_F(ZlibModuleTest, ZipBombStopsDoublingAtTheCap)
{
    // 100 MiB of zeros compresses below 1 MiB, so inflating it would pass the cap.
    const QByteArray bomb = zlibModule::zlibCompress(QByteArray(100 * 1024 * 1024, '\0'));
    ASSERT_FALSE(bomb.isEmpty());
    ASSERT_LT(bomb.size(), 1024 * 1024);

    // With 0 and with 1000 the doubling must stop at a buffer of exactly the cap, used once and
    // last, then give empty output with Z_BUF_ERROR.
    for (const qint64 expectedSize : {qint64(0), qint64(1000)}) {
        SCOPED_TRACE(expectedSize);
        EXPECT_TRUE(zlibModule::zlibUncompress(bomb, expectedSize).isEmpty());
        EXPECT_EQ(zlibModule::pLastErrorCode, Z_BUF_ERROR);
        const QList<qint64> sizes = buffers();
        ASSERT_FALSE(sizes.isEmpty());
        EXPECT_EQ(sizes.back(), zlibModule::kMaxExpandedSize);
        EXPECT_EQ(std::count(sizes.begin(), sizes.end(), zlibModule::kMaxExpandedSize), 1);
    }
    EXPECT_TRUE(presenter->messages.isEmpty());
}

TEST_F(ZlibModuleTest, MissingLibraryShowsOneMessagePerCallWithoutBeep)
{
    // A path inside the config directory that does not exist.
    const QString path = configDir() + QStringLiteral("/no-such-libz.so.1");
    app().gZLIBexpectedPath = path;
    app().gLanguage = 2;
    const QByteArray stream = QByteArray::fromHex("789c030000000001");

    // Four calls give four messages in call order, so each call reports again; uncompress is named
    // zlibUnCompress in its message.
    EXPECT_TRUE(zlibModule::zlibCompress(QByteArrayLiteral("data")).isEmpty());
    EXPECT_TRUE(zlibModule::zlibUncompress(stream, 0).isEmpty());
    EXPECT_TRUE(zlibModule::Version().isEmpty());
    EXPECT_TRUE(zlibModule::zlibUncompress(stream, 0).isEmpty());

    EXPECT_EQ(presenter->messages,
              QStringList({missingMessage(QStringLiteral("zlibCompress"), path),
                           missingMessage(QStringLiteral("zlibUnCompress"), path),
                           missingMessage(QStringLiteral("zlibVersion"), path),
                           missingMessage(QStringLiteral("zlibUnCompress"), path)}));
    // Language 2 puts the German requires-zlib text at the end.
    EXPECT_TRUE(presenter->messages.front().endsWith(
        QStringLiteral("erfordert die Installation der ZLIB-Bibliothek: https://zlib.net/")));
    EXPECT_EQ(presenter->beeps, 0);
}

TEST_F(ZlibModuleTest, LibraryWithoutZlibFunctionsCountsAsMissing)
{
    // A library that loads but lacks the zlib functions gives the same message, naming the first
    // function asked for.
    app().gZLIBexpectedPath = QStringLiteral("libc.so.6");
    EXPECT_TRUE(zlibModule::zlibCompress(QByteArrayLiteral("data")).isEmpty());
    EXPECT_EQ(presenter->messages, QStringList{missingMessage(QStringLiteral("zlibCompress"), QStringLiteral("libc.so.6"))});
}

TEST_F(ZlibModuleTest, VersionAndProbe)
{
    // ZLIB_VERSION comes from the header the test builds against; the loaded library must report
    // the same version.
    const QString headerVersion = QString::fromLatin1(ZLIB_VERSION);
    EXPECT_EQ(zlibModule::Version(), headerVersion);
    EXPECT_EQ(zlibModule::Probe(app().gZLIBexpectedPath), headerVersion);
    // Probe gives an empty result for an empty path and "not found" for a missing file or a
    // library without zlib, and none of these shows a message.
    EXPECT_EQ(zlibModule::Probe(QString()), QString());
    EXPECT_EQ(zlibModule::Probe(configDir() + QStringLiteral("/no-such-libz.so.1")), QStringLiteral("not found"));
    EXPECT_EQ(zlibModule::Probe(QStringLiteral("libc.so.6")), QStringLiteral("not found"));
    EXPECT_TRUE(presenter->messages.isEmpty());
}
