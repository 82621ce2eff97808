// Reading an HTTP answer from its bytes: the framings of a body (length,
// chunks, the close), gzip and deflate bodies, answers that break off or are
// damaged, gzip bodies of several members, the body limit, and heads that are
// no HTTP answer. Every answer is
// fed whole, a byte at a time and in pieces of seven, with the same verdict.
#include "link/HttpResponse.h"

#include "support/Gzip.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

using State = HttpResponseReader::State;

// Thirteen bytes, so withLength announces "Content-Length: 13".
const QByteArray kText = "[lokomotive]\n";
// kText packed: gzip, with the zlib wrapper, and as bare deflate data.
const QByteArray kGzip = QByteArray::fromHex("1f8b08000000000000038bcec9cfcecfcd2fc92c4b8de50200d4d397780d000000");
const QByteArray kZlib = QByteArray::fromHex("789c8bcec9cfcecfcd2fc92c4b8de502002597050c");
const QByteArray kRawDeflate = QByteArray::fromHex("8bcec9cfcecfcd2fc92c4b8de50200");
// A second text, so that bodies joined from several gzip members can be told apart.
const QByteArray kSecond = "lokomotive\n .name=V 200\n";

// The headers must each end in CRLF. For example, head("X: 1\r\n") gives "HTTP/1.1 200 OK\r\nX:
// 1\r\n\r\n".
QByteArray head(const QByteArray &headers)
{
    return "HTTP/1.1 200 OK\r\n" + headers + "\r\n";
}

// The length is taken from the body as given, i.e. the packed size for coded bodies.
QByteArray withLength(const QByteArray &body, const QByteArray &headers = {})
{
    return head(headers + "Content-Length: " + QByteArray::number(body.size()) + "\r\n") + body;
}

// The body must already be packed; only the header says so.
QByteArray gzipCoded(const QByteArray &body)
{
    return withLength(body, "Content-Encoding: gzip\r\n");
}

// A gzip member with one byte of its trailer (CRC-32, then length) changed.
QByteArray withTrailerByteChanged(QByteArray member, qsizetype fromEnd)
{
    // The gzip trailer is the last 8 bytes, so fromEnd 8 hits the first CRC byte and fromEnd 1 the
    // last length byte. XOR with 0x40 flips one bit, so the byte always differs.
    member[member.size() - fromEnd] = char(member.at(member.size() - fromEnd) ^ 0x40);
    return member;
}

struct Read
{
    State state;
    int status;
    QString reason;
    QByteArray body;
    qint64 peakHeld;
};

// Feeds answer in slices of piece bytes, the last one shorter; 13 bytes in pieces of 7 go in as 7
// then 6. The state is kept before takeBody is called. Braced initialisation evaluates left to
// right, so peakHeld is read after it.
Read readIn(const QByteArray &answer, bool close, qint64 limit, qsizetype piece)
{
    HttpResponseReader reader(limit);
    for (qsizetype at = 0; at < answer.size(); at += piece)
        reader.take(QByteArrayView(answer).sliced(at, std::min(piece, answer.size() - at)));
    if (close)
        reader.closed();
    const State state = reader.state();
    return {state, reader.status(), reader.reason(), reader.takeBody(), reader.peakHeld()};
}

TEST(HttpResponseTest, AnswersAreReadTheSameInAnyPieces)
{
    // A few rows mark edges. Bytes beyond an announced length are ignored. A to-the-close body
    // stays in Body until the close. A chunk size line or a head that grows past its bound ends as
    // NotWhole or Unreadable instead of waiting. Zero padding after gzip members is accepted,
    // while any byte after a deflate stream, zero bytes included, is not.
    const struct
    {
        const char *name;
        QByteArray answer;
        bool close; // the connection closes after the bytes
        State state;
        QByteArray body;
        // Rows that name no status expect 200; the status is checked only for whole answers.
        int status = 200;
    } cases[] = {
        {"length", withLength(kText), false, State::Whole, kText},
        {"length, more bytes after it", withLength(kText) + "HTTP/1.1 200 OK", true, State::Whole, kText},
        {"length, closed early", withLength(kText).chopped(3), true, State::NotWhole, {}},
        {"length 0", withLength({}), false, State::Whole, {}},
        {"to the close, HTTP/1.0", "HTTP/1.0 200 OK\r\n\r\n" + kText, true, State::Whole, kText},
        {"to the close, not yet closed", "HTTP/1.0 200 OK\r\n\r\n" + kText, false, State::Body, {}},
        {"line ends LF alone", "HTTP/1.1 200 OK\nContent-Length: 2\n\nhi", false, State::Whole, "hi"},
        {"chunks with an extension and a trailer",
         head("Transfer-Encoding: chunked\r\n") + "5;name=x\r\nhello\r\n1\r\n!\r\n0\r\nX-Check: 1\r\n\r\n", false,
         State::Whole, "hello!"},
        {"chunked, the last chunk missing", head("Transfer-Encoding: chunked\r\n") + "d\r\n" + kText + "\r\n", true,
         State::NotWhole, {}},
        {"chunked, closed inside a chunk", head("Transfer-Encoding: chunked\r\n") + "20\r\n" + kText, true,
         State::NotWhole, {}},
        {"chunk size no number", head("Transfer-Encoding: chunked\r\n") + "zz\r\nab\r\n0\r\n\r\n", false,
         State::NotWhole, {}},
        {"chunk longer than it said", head("Transfer-Encoding: chunked\r\n") + "3\r\nabcd\r\n0\r\n\r\n", false,
         State::NotWhole, {}},
        {"chunk size line past its bound", head("Transfer-Encoding: chunked\r\n") + "1;" + QByteArray(5000, 'x'),
         false, State::NotWhole, {}},
        {"100 Continue before the answer", "HTTP/1.1 100 Continue\r\n\r\n" + withLength(kText), false, State::Whole,
         kText},
        {"204 has no body", "HTTP/1.1 204 No Content\r\n\r\n", false, State::Whole, {}, 204},
        {"an error page", "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nNot Found", false, State::Whole,
         "Not Found", 404},
        {"gzip", withLength(kGzip, "Content-Encoding: gzip\r\n"), false, State::Whole, kText},
        {"gzip, chunked", head("Content-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n") + "7\r\n" + kGzip.left(7)
                              + "\r\n" + QByteArray::number(kGzip.size() - 7, 16) + "\r\n" + kGzip.mid(7) + "\r\n0\r\n\r\n",
         false, State::Whole, kText},
        {"gzip stream cut short", withLength(kGzip.left(20), "Content-Encoding: gzip\r\n"), false, State::NotWhole, {}},
        {"gzip data damaged", withLength(kGzip.left(10) + '\x07' + kGzip.mid(11), "Content-Encoding: gzip\r\n"), false,
         State::NotWhole, {}},
        {"gzip, empty body", withLength({}, "Content-Encoding: gzip\r\n"), false, State::Whole, {}},
        {"gzip, two members", gzipCoded(gzipMember(kText) + gzipMember(kSecond)), false, State::Whole,
         kText + kSecond},
        {"gzip, three members, one empty", gzipCoded(gzipMember(kText) + gzipMember({}) + gzipMember(kSecond)), false,
         State::Whole, kText + kSecond},
        {"gzip, two members to the close",
         "HTTP/1.0 200 OK\r\nContent-Encoding: gzip\r\n\r\n" + gzipMember(kText) + gzipMember(kSecond), true,
         State::Whole, kText + kSecond},
        {"gzip, second member cut", gzipCoded(gzipMember(kText) + gzipMember(kSecond).chopped(5)), false,
         State::NotWhole, {}},
        {"gzip, second member cut after its first byte", gzipCoded(gzipMember(kText) + "\x1f"), false,
         State::NotWhole, {}},
        {"gzip, second member cut after its magic", gzipCoded(gzipMember(kText) + "\x1f\x8b"), false,
         State::NotWhole, {}},
        {"gzip, second member's CRC damaged",
         gzipCoded(gzipMember(kText) + withTrailerByteChanged(gzipMember(kSecond), 8)), false, State::NotWhole, {}},
        {"gzip, second member's length damaged",
         gzipCoded(gzipMember(kText) + withTrailerByteChanged(gzipMember(kSecond), 1)), false, State::NotWhole, {}},
        {"gzip, then bytes that start no member", gzipCoded(gzipMember(kText) + "<html>"), false, State::NotWhole,
         {}},
        {"gzip, then a zlib stream", gzipCoded(gzipMember(kText) + kZlib), false, State::NotWhole, {}},
        {"gzip, then zero padding", gzipCoded(gzipMember(kText) + QByteArray(9, '\0')), false, State::Whole, kText},
        {"gzip, zero padding, then other bytes", gzipCoded(gzipMember(kText) + QByteArray(3, '\0') + "x"), false,
         State::NotWhole, {}},
        {"deflate with the zlib wrapper", withLength(kZlib, "Content-Encoding: deflate\r\n"), false, State::Whole, kText},
        {"deflate bare", "HTTP/1.0 200 OK\r\nContent-Encoding: deflate\r\n\r\n" + kRawDeflate, true, State::Whole,
         kText},
        {"deflate, then more bytes", withLength(kZlib + "x", "Content-Encoding: deflate\r\n"), false,
         State::NotWhole, {}},
        {"deflate, then zero bytes", withLength(kZlib + QByteArray(2, '\0'), "Content-Encoding: deflate\r\n"), false,
         State::NotWhole, {}},
        {"deflate bare, then more bytes",
         "HTTP/1.0 200 OK\r\nContent-Encoding: deflate\r\n\r\n" + kRawDeflate + kRawDeflate, true, State::NotWhole,
         {}},
        {"not HTTP", "SSH-2.0-OpenSSH_9.2\r\n\r\n", false, State::Unreadable, {}},
        {"no status number", "HTTP/1.1 OK\r\n\r\n", false, State::Unreadable, {}},
        {"a head past its bound", "HTTP/1.1 200 OK\r\nX-Long: " + QByteArray(70000, 'x'), false, State::Unreadable, {}},
        {"two different lengths", head("Content-Length: 2\r\nContent-Length: 3\r\n") + "abc", false,
         State::Unreadable, {}},
        {"an unknown coding", withLength(kText, "Content-Encoding: br\r\n"), false, State::Unreadable, {}},
        {"a transfer coding other than chunks", head("Transfer-Encoding: gzip, chunked\r\n") + "0\r\n\r\n", false,
         State::Unreadable, {}},
        {"closed before any byte of a head", "HTTP/1.1 200", true, State::NotWhole, {}},
    };
    for (const auto &row : cases) {
        // The whole answer at once, a byte at a time, and pieces of seven, which cut headers,
        // chunk sizes and packed data at odd places.
        for (const qsizetype piece : {row.answer.size(), qsizetype(1), qsizetype(7)}) {
            SCOPED_TRACE(std::string(row.name) + ", pieces of " + std::to_string(piece));
            // The step must never be 0, or the loop in readIn would not advance.
            const Read read = readIn(row.answer, row.close, 1024 * 1024, std::max<qsizetype>(piece, 1));
            EXPECT_EQ(read.state, row.state);
            EXPECT_EQ(read.body, row.body);
            if (row.state == State::Whole) {
                EXPECT_EQ(read.status, row.status);
            }
        }
    }
}

TEST(HttpResponseTest, TheStatusAndItsReasonAndTheHeadersAreRead)
{
    HttpResponseReader reader(1000);
    // The reason keeps its inner space, the header name is in lower case, and the second X-Folded
    // line continues the first.
    reader.take("HTTP/1.1 403 Forbidden here\r\ncontent-type: text/html\r\nX-Folded: one\r\n two\r\n\r\n");
    EXPECT_EQ(reader.status(), 403);
    EXPECT_EQ(reader.reason(), QStringLiteral("Forbidden here"));
    // Header names are looked up without regard to case.
    EXPECT_EQ(reader.header("Content-Type"), "text/html");
    // A folded value is joined to the line before with a single space.
    EXPECT_EQ(reader.header("x-folded"), "one two");
    // A header that is absent gives an empty array.
    EXPECT_EQ(reader.header("Location"), QByteArray());
}

TEST(HttpResponseTest, NoBodyPassesTheLimitAndWhatIsHeldStaysNearIt)
{
    constexpr qint64 kLimit = 1000;
    // zlib-wrapped deflate data (Qt's own packing, without its length prefix)
    // of far more than the limit.
    const QByteArray bomb = qCompress(QByteArray(1024 * 1024, '\0')).mid(4);
    // Hex chunk sizes: 3e9 is 1001, past the limit from its size line alone, and 3e8 is 1000, so
    // one chunk more of 1 byte makes 1001. The gzip members add up across members: 600 + 400 =
    // 1000 is taken, while 400 + 400 + 201 = 1001 is not.
    const struct
    {
        const char *name;
        QByteArray answer;
        bool close;
        State state;
    } cases[] = {
        {"announced, at the limit", withLength(QByteArray(kLimit, 'z')), false, State::Whole},
        {"announced, one more", head("Content-Length: 1001\r\n"), false, State::TooLarge},
        {"to the close, at the limit", "HTTP/1.0 200 OK\r\n\r\n" + QByteArray(kLimit, 'z'), true, State::Whole},
        {"to the close, one more", "HTTP/1.0 200 OK\r\n\r\n" + QByteArray(kLimit + 1, 'z'), true, State::TooLarge},
        {"a chunk past the limit", head("Transfer-Encoding: chunked\r\n") + "3e9\r\n", false, State::TooLarge},
        {"chunks past the limit", head("Transfer-Encoding: chunked\r\n") + "3e8\r\n" + QByteArray(kLimit, 'z')
                                      + "\r\n1\r\nz\r\n0\r\n\r\n",
         false, State::TooLarge},
        {"unpacked past the limit", withLength(bomb, "Content-Encoding: deflate\r\n"), false, State::TooLarge},
        {"gzip members, together at the limit",
         gzipCoded(gzipMember(QByteArray(600, 'z')) + gzipMember(QByteArray(kLimit - 600, 'y'))), false, State::Whole},
        {"gzip members, together past the limit",
         gzipCoded(gzipMember(QByteArray(400, 'z')) + gzipMember(QByteArray(400, 'y')) + gzipMember(QByteArray(201, 'x'))),
         false, State::TooLarge},
    };
    for (const auto &row : cases) {
        // Pieces of 64 make the limit be checked while data is still arriving, not only once the
        // whole answer is in.
        for (const qsizetype piece : {row.answer.size(), qsizetype(64)}) {
            SCOPED_TRACE(std::string(row.name) + ", pieces of " + std::to_string(piece));
            const Read read = readIn(row.answer, row.close, kLimit, piece);
            EXPECT_EQ(read.state, row.state);
            // Even a rejected body never holds more than the limit.
            EXPECT_LE(read.body.size(), kLimit);
            // What is held stays within the limit plus the answer's own bytes, which a fully
            // unpacked 1 MiB body would exceed.
            EXPECT_LE(read.peakHeld, kLimit + row.answer.size());
        }
    }
}

} // namespace
