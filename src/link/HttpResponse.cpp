#include "link/HttpResponse.h"

#include <zlib.h>

#include <algorithm>
#include <utility>

namespace {

// A chunk's size line or a trailer line longer than this is no chunked body.
constexpr qsizetype kMaxChunkLineBytes = 4096;
// Unpacked output is taken this much at a time, so the limit is checked
// before a compressed body can grow far past it.
constexpr qsizetype kInflateStepBytes = 64 * 1024;

QByteArrayView withoutCR(QByteArrayView line)
{
    return line.endsWith('\r') ? line.chopped(1) : line;
}

// A whole number of digits in the given base, as a chunk size or a length
// is written; -1 for anything else.
qint64 numberOf(QByteArrayView text, int base)
{
    text = text.trimmed();
    if (text.isEmpty() || text.size() > 15)
        return -1;
    bool ok = false;
    const qint64 value = QByteArray(text.data(), text.size()).toLongLong(&ok, base);
    const bool digitsOnly = std::all_of(text.begin(), text.end(), [base](char c) {
        return (c >= '0' && c <= '9') || (base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
    });
    return ok && digitsOnly && value >= 0 ? value : -1;
}

} // namespace

// A gzip or deflate coded body, unpacked as its bytes come. A gzip body may
// hold several members one after another, as a file joined from several .gz
// files does; each is unpacked in turn. Zero bytes after the last member are
// padding; anything else after the end of the compressed data is damage.
struct HttpResponseReader::Inflater
{
    enum class Phase {
        Stream,         // inside a gzip member or the deflate stream
        BetweenMembers, // a stream ended: a new gzip member or the body's end
        Padding         // zero bytes after the last gzip member
    };

    explicit Inflater(bool gzip)
        : gzip(gzip)
    {
        // A deflate body waits for its first two bytes: they tell whether it
        // has the zlib wrapper or is bare deflate data, as some servers send.
        if (gzip)
            usable = inflateInit2(&stream, MAX_WBITS + 32) == Z_OK;
    }
    ~Inflater()
    {
        if (started())
            inflateEnd(&stream);
    }
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    bool started() const { return gzip || !head.isNull(); }

    // Whether the body stopped inside compressed data: inside a stream that
    // began, or inside the first bytes of what follows one.
    bool cut() const
    {
        return !waiting.isEmpty() || !nextMember.isEmpty() || (phase == Phase::Stream && fed);
    }

    // Whether the bytes begin a zlib stream: method 8, a window it allows,
    // and a check value that fits.
    static bool isZlibHeader(QByteArrayView two)
    {
        const auto cmf = uchar(two.at(0));
        const auto flg = uchar(two.at(1));
        return (cmf & 0x0f) == 8 && (cmf >> 4) <= 7 && ((cmf << 8) | flg) % 31 == 0;
    }

    // The bytes to inflate next; empty while a deflate body's first two
    // bytes have not come.
    QByteArray input(QByteArrayView encoded)
    {
        if (started())
            return encoded.toByteArray();
        waiting.append(encoded);
        if (waiting.size() < 2)
            return {};
        head = waiting.first(2);
        usable = inflateInit2(&stream, isZlibHeader(head) ? MAX_WBITS : -MAX_WBITS) == Z_OK;
        return std::exchange(waiting, {});
    }

    z_stream stream{};
    bool gzip;
    bool usable = true;
    bool fed = false; // the stream took a byte since it (re)started
    Phase phase = Phase::Stream;
    QByteArray waiting;    // a deflate body's first byte
    QByteArray head;       // its first two bytes, once they came
    QByteArray nextMember; // the first byte of what follows a gzip member
};

HttpResponseReader::HttpResponseReader(qint64 maxBodyBytes)
    : m_maxBodyBytes(maxBodyBytes)
{
}

HttpResponseReader::~HttpResponseReader() = default;

QByteArray HttpResponseReader::header(QByteArrayView name) const
{
    for (auto it = m_headers.crbegin(); it != m_headers.crend(); ++it) {
        if (it->first.compare(name, Qt::CaseInsensitive) == 0)
            return it->second;
    }
    return {};
}

QByteArray HttpResponseReader::takeBody()
{
    return m_state == State::Whole ? std::exchange(m_body, {}) : QByteArray();
}

void HttpResponseReader::take(QByteArrayView bytes)
{
    if (ended() || bytes.isEmpty())
        return;
    m_pending.append(bytes);
    notePeak();
    if (m_state == State::Head && !readHead())
        return;
    if (m_state == State::Body)
        readBody();
}

void HttpResponseReader::closed()
{
    if (ended())
        return;
    if (m_state == State::Body && m_framing == Framing::ToTheClose)
        finishBody();
    else
        end(State::NotWhole);
}

bool HttpResponseReader::readHead()
{
    // Answers of 1xx (such as 100 Continue) come before the real one.
    for (;;) {
        QList<QByteArrayView> lines;
        qsizetype at = 0;
        bool whole = false;
        while (!whole) {
            const qsizetype lineEnd = m_pending.indexOf('\n', at);
            if (lineEnd < 0)
                break;
            const QByteArrayView line = withoutCR(QByteArrayView(m_pending).sliced(at, lineEnd - at));
            at = lineEnd + 1;
            if (line.isEmpty() && lines.isEmpty())
                continue; // an empty line before the status line is tolerated
            if (line.isEmpty())
                whole = true;
            else
                lines << line;
        }
        if (!whole) {
            if (m_pending.size() > kMaxHeadBytes)
                end(State::Unreadable);
            return false;
        }
        if (at > kMaxHeadBytes) {
            end(State::Unreadable);
            return false;
        }

        // "HTTP/1.1 404 Not Found"
        const QByteArrayView statusLine = lines.constFirst();
        const qsizetype firstBlank = statusLine.indexOf(' ');
        const QByteArrayView version = firstBlank < 0 ? statusLine : statusLine.first(firstBlank);
        const QByteArrayView rest = firstBlank < 0 ? QByteArrayView() : statusLine.sliced(firstBlank + 1);
        const QByteArrayView code = rest.first(std::min<qsizetype>(3, rest.size()));
        const qint64 status = code.size() == 3 ? numberOf(code, 10) : -1;
        if (!version.startsWith("HTTP/1.") || status < 100 || (rest.size() > 3 && rest.at(3) != ' ')) {
            end(State::Unreadable);
            return false;
        }
        m_status = int(status);
        m_reason = QString::fromLatin1(rest.size() > 4 ? rest.sliced(4).trimmed() : QByteArrayView());
        m_headers.clear();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArrayView line = lines.at(i);
            if ((line.startsWith(' ') || line.startsWith('\t')) && !m_headers.isEmpty()) {
                m_headers.last().second += ' ' + line.trimmed().toByteArray(); // a folded line
                continue;
            }
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            m_headers.append({line.first(colon).trimmed().toByteArray(), line.sliced(colon + 1).trimmed().toByteArray()});
        }
        m_pending.remove(0, at);

        if (m_status == 101) {
            end(State::Unreadable); // another protocol from here on
            return false;
        }
        if (m_status >= 200)
            return startBody();
    }
}

bool HttpResponseReader::startBody()
{
    const QByteArray coding = header("Content-Encoding").trimmed().toLower();
    if (coding == "gzip" || coding == "x-gzip" || coding == "deflate") {
        m_inflater = std::make_unique<Inflater>(coding != "deflate");
        if (!m_inflater->usable) {
            end(State::Unreadable);
            return false;
        }
    } else if (!coding.isEmpty() && coding != "identity") {
        end(State::Unreadable);
        return false;
    }

    const QByteArray transfer = header("Transfer-Encoding").trimmed().toLower();
    if (m_status == 204 || m_status == 304) {
        m_state = State::Body;
        finishBody();
        return false;
    }
    if (!transfer.isEmpty()) {
        if (transfer != "chunked") {
            end(State::Unreadable);
            return false;
        }
        m_framing = Framing::Chunked;
    } else if (const QByteArray length = header("Content-Length"); !length.isEmpty()) {
        // Two different lengths leave the end of the body unknown.
        for (const auto &[name, value] : std::as_const(m_headers)) {
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0 && value.trimmed() != length.trimmed()) {
                end(State::Unreadable);
                return false;
            }
        }
        m_left = numberOf(length, 10);
        if (m_left < 0) {
            end(State::Unreadable);
            return false;
        }
        // Ended before any byte of a body announced larger than the limit.
        if (m_left > m_maxBodyBytes) {
            end(State::TooLarge);
            return false;
        }
        m_framing = Framing::Length;
        if (!m_inflater)
            m_body.reserve(m_left);
    }
    m_state = State::Body;
    if (m_framing == Framing::Length && m_left == 0) {
        finishBody();
        return false;
    }
    return true;
}

void HttpResponseReader::readBody()
{
    switch (m_framing) {
    case Framing::Length: {
        const qsizetype taken = qsizetype(std::min<qint64>(m_left, m_pending.size()));
        append(QByteArrayView(m_pending).first(taken));
        m_left -= taken;
        m_pending.clear(); // what follows the announced length belongs to no answer
        if (m_state == State::Body && m_left == 0)
            finishBody();
        break;
    }
    case Framing::ToTheClose:
        append(m_pending);
        m_pending.clear();
        break;
    case Framing::Chunked:
        readChunks();
        break;
    }
}

void HttpResponseReader::readChunks()
{
    qsizetype at = 0;
    const auto nextLine = [this, &at](QByteArrayView &line) {
        const qsizetype lineEnd = m_pending.indexOf('\n', at);
        if (lineEnd < 0) {
            if (m_pending.size() - at > kMaxChunkLineBytes)
                end(State::NotWhole);
            return false;
        }
        if (lineEnd - at > kMaxChunkLineBytes) {
            end(State::NotWhole);
            return false;
        }
        line = withoutCR(QByteArrayView(m_pending).sliced(at, lineEnd - at));
        at = lineEnd + 1;
        return true;
    };
    while (m_state == State::Body) {
        if (m_chunkPart == ChunkPart::Data) {
            const qsizetype taken = qsizetype(std::min<qint64>(m_left, m_pending.size() - at));
            append(QByteArrayView(m_pending).sliced(at, taken));
            at += taken;
            m_left -= taken;
            if (m_left > 0)
                break;
            m_chunkPart = ChunkPart::DataEnd;
            continue;
        }
        // Every other part is a line: a chunk's size, the line end after its
        // data, or a trailer line (the empty one ends the body).
        QByteArrayView line;
        if (!nextLine(line))
            break;
        if (m_chunkPart == ChunkPart::Size) {
            const qsizetype extension = line.indexOf(';');
            m_left = numberOf(extension < 0 ? line : line.first(extension), 16);
            if (m_left < 0)
                end(State::NotWhole);
            else if (!m_inflater && m_body.size() + m_left > m_maxBodyBytes)
                end(State::TooLarge);
            else
                m_chunkPart = m_left == 0 ? ChunkPart::Trailer : ChunkPart::Data;
        } else if (m_chunkPart == ChunkPart::DataEnd) {
            if (line.isEmpty())
                m_chunkPart = ChunkPart::Size;
            else
                end(State::NotWhole); // the chunk was longer than it said
        } else if (line.isEmpty()) {
            finishBody();
        }
    }
    if (m_state == State::Body)
        m_pending.remove(0, at);
}

void HttpResponseReader::append(QByteArrayView encoded)
{
    if (encoded.isEmpty() || m_state != State::Body)
        return;
    if (!m_inflater) {
        keep(encoded);
        return;
    }

    using Phase = Inflater::Phase;
    Inflater &inflater = *m_inflater;
    const QByteArray input = inflater.input(encoded);
    if (!inflater.usable) {
        end(State::Unreadable);
        return;
    }
    QByteArrayView rest(input);
    while (!rest.isEmpty() && m_state == State::Body) {
        switch (inflater.phase) {
        case Phase::Stream:
            rest = inflate(rest);
            break;
        case Phase::BetweenMembers: {
            // Only a gzip body goes on after its stream's end: with a new
            // member's magic bytes, or with zero padding.
            if (!inflater.gzip) {
                end(State::NotWhole);
                return;
            }
            if (inflater.nextMember.isEmpty() && rest.front() == '\0') {
                inflater.phase = Phase::Padding;
                break;
            }
            const qsizetype taken = std::min(2 - inflater.nextMember.size(), rest.size());
            inflater.nextMember.append(rest.first(taken));
            rest = rest.sliced(taken);
            if (inflater.nextMember.size() < 2)
                break;
            if (inflater.nextMember != QByteArrayView("\x1f\x8b")) {
                end(State::NotWhole);
                return;
            }
            inflateReset(&inflater.stream);
            inflater.phase = Phase::Stream;
            inflater.fed = false;
            inflate(std::exchange(inflater.nextMember, {}));
            break;
        }
        case Phase::Padding:
            if (std::any_of(rest.begin(), rest.end(), [](char byte) { return byte != '\0'; }))
                end(State::NotWhole);
            return;
        }
    }
}

QByteArrayView HttpResponseReader::inflate(QByteArrayView input)
{
    Inflater &inflater = *m_inflater;
    inflater.fed = true;
    char out[kInflateStepBytes];
    inflater.stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.data()));
    inflater.stream.avail_in = uInt(input.size());
    for (;;) {
        inflater.stream.next_out = reinterpret_cast<Bytef *>(out);
        inflater.stream.avail_out = uInt(sizeof out);
        const int result = ::inflate(&inflater.stream, Z_NO_FLUSH);
        const qsizetype produced = qsizetype(sizeof out) - qsizetype(inflater.stream.avail_out);
        // What came before a damaged spot still counts against the limit, so
        // the verdict does not hang on how the bytes were cut into pieces.
        if (produced > 0 && !keep(QByteArrayView(out, produced)))
            return {};
        if (result == Z_STREAM_END) {
            inflater.phase = Inflater::Phase::BetweenMembers;
            return input.last(qsizetype(inflater.stream.avail_in));
        }
        if (result != Z_OK && result != Z_BUF_ERROR) {
            end(State::NotWhole);
            return {};
        }
        if (inflater.stream.avail_in == 0 && inflater.stream.avail_out != 0)
            return {};
        if (result == Z_BUF_ERROR && produced == 0)
            return {};
    }
}

bool HttpResponseReader::keep(QByteArrayView decoded)
{
    const qint64 needed = m_body.size() + decoded.size();
    if (needed > m_maxBodyBytes) {
        end(State::TooLarge);
        return false;
    }
    // The room grows as appending would grow it, but never past the limit.
    if (needed > m_body.capacity())
        m_body.reserve(qsizetype(std::min(m_maxBodyBytes, std::max(needed, 2 * qint64(m_body.capacity())))));
    m_body.append(decoded);
    notePeak();
    return true;
}

void HttpResponseReader::finishBody()
{
    if (m_state != State::Body)
        return;
    // A compressed body that stops inside its data is cut short; one that
    // never began is an empty body.
    end(m_inflater && m_inflater->cut() ? State::NotWhole : State::Whole);
}

void HttpResponseReader::end(State state)
{
    m_state = state;
    m_pending.clear();
    m_inflater.reset();
    if (state != State::Whole)
        m_body = QByteArray();
}

void HttpResponseReader::notePeak()
{
    m_peakHeld = std::max(m_peakHeld, qint64(m_body.capacity()) + m_pending.size());
}
