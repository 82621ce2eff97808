// Reads one HTTP/1.x answer from the bytes a connection delivers, as they
// arrive: the status line and headers, then the body framed by its length,
// by chunks or by the close, unpacked when it came gzip or deflate coded
// (every member of a gzip body, in turn).
// It holds no more than the body limit and tells an answer that came whole
// from one that broke off, was cut inside a chunk or a compressed stream, or
// grew past the limit. Socket-free, so it is tested and fuzzed on bytes alone.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

class HttpResponseReader
{
public:
    enum class State {
        Head,      // the status line and headers are still coming
        Body,      // the body is coming
        Whole,     // the answer came whole
        NotWhole,  // it broke off, or a chunk or compressed stream is damaged
        TooLarge,  // the announced length or the body passed the limit
        Unreadable // not an HTTP answer this reader can read
    };

    explicit HttpResponseReader(qint64 maxBodyBytes);
    ~HttpResponseReader();
    HttpResponseReader(const HttpResponseReader &) = delete;
    HttpResponseReader &operator=(const HttpResponseReader &) = delete;

    // Bytes as they arrived. Anything after the answer's end is ignored.
    void take(QByteArrayView bytes);
    // The connection closed: the end of a body that runs to the close, a cut
    // answer in any other state.
    void closed();

    State state() const { return m_state; }
    bool ended() const { return m_state != State::Head && m_state != State::Body; }
    // Known once the head is whole.
    int status() const { return m_status; }
    QString reason() const { return m_reason; }
    // A header's value (the last, for one given twice); empty when absent.
    QByteArray header(QByteArrayView name) const;

    // The body as far as it came; empty unless the answer came whole.
    QByteArray takeBody();
    // The most bytes held at once: the room of the body and the bytes not
    // yet decoded.
    qint64 peakHeld() const { return m_peakHeld; }

    // The largest head (status line and headers) read; a longer one is no
    // answer of a central unit.
    static constexpr qsizetype kMaxHeadBytes = 64 * 1024;

private:
    struct Inflater;
    enum class Framing { Length, Chunked, ToTheClose };
    enum class ChunkPart { Size, Data, DataEnd, Trailer };

    bool readHead();
    bool startBody();
    void readBody();
    void readChunks();
    void append(QByteArrayView encoded);
    QByteArrayView inflate(QByteArrayView input);
    bool keep(QByteArrayView decoded);
    void finishBody();
    void end(State state);
    void notePeak();

    const qint64 m_maxBodyBytes;
    State m_state = State::Head;
    QByteArray m_pending; // received, not yet read
    int m_status = 0;
    QString m_reason;
    QList<QPair<QByteArray, QByteArray>> m_headers;

    Framing m_framing = Framing::ToTheClose;
    qint64 m_left = 0; // of the announced length or of the chunk
    ChunkPart m_chunkPart = ChunkPart::Size;
    std::unique_ptr<Inflater> m_inflater;
    QByteArray m_body;
    qint64 m_peakHeld = 0;
};
