// One HTTP GET that the caller waits for: the event loop keeps running until
// the answer is whole or the time-out has passed. The web server's port seam
// of LinkApp applies to every request.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <exception>

class QNetworkReply;
class QUrl;

namespace Http {

// What one GET gave: a response (with its status, possibly an error page) or
// a failure that produced none (no host, refused, time-out, a bad address).
struct Result
{
    std::exception_ptr failure;
    int status = 0;
    QString reason;
    QByteArray body;
    // The most bytes of the body held at once while it came: the room taken
    // for what was read and what still waited to be read.
    qint64 peakHeld = 0;

    bool errorStatus() const { return status >= 400; }
};

// No answer is taken whose body is larger than this: whatever answers at the
// central unit's address could otherwise fill the memory. It is the limit of
// an inflated file too.
inline constexpr qint64 kMaxBodyBytes = 64 * 1024 * 1024;

// At most this much of a body waits unread in a reply: the network thread
// reads no more from the socket until it has been taken.
inline constexpr qint64 kReadBufferBytes = 64 * 1024;

// A GET of urlText ("http://host/path"), waiting at most timeoutMs. A body
// larger than maxBodyBytes (announced, or as it arrives) ends the request as
// a failure without a body.
Result get(const QString &urlText, int timeoutMs, qint64 maxBodyBytes = kMaxBodyBytes);

// Takes a reply's body as it arrives, under a read buffer of kReadBufferBytes,
// and ends the reply as soon as the length its headers announce or the bytes
// received pass maxBodyBytes, so that the program never holds much more than
// that whatever the sender's speed. A child of the reply: it lives as long
// as the reply does.
class BodyReader : public QObject
{
public:
    BodyReader(QNetworkReply &reply, qint64 maxBodyBytes);

    bool tooLarge() const { return m_tooLarge; }
    qint64 peakHeld() const { return m_peakHeld; }
    // Everything received, the bytes still waiting included.
    QByteArray takeBody();

private:
    void checkAnnouncedLength();
    void readArrived();
    void endAsTooLarge();

    QNetworkReply &m_reply;
    const qint64 m_maxBodyBytes;
    QByteArray m_body;
    qint64 m_peakHeld = 0;
    bool m_tooLarge = false;
};

// Ends a reply that is still running and has not failed yet. One that has
// failed finishes on its own at once; failing it a second time is a fault.
void abortRunning(QNetworkReply &reply);

// The pieces of a GET for callers that run several at a time:
// the URL a GET of urlText goes to, the port seam applied (invalid for a text
// that names no host), the result of such a text, and what a reply that has
// ended gave (timedOut when the caller's time-out cut it off).
QUrl requestUrl(const QString &urlText);
Result invalidAddress(const QString &urlText);
Result resultOf(QNetworkReply &reply, BodyReader &body, bool timedOut, const QString &urlText, int timeoutMs);

} // namespace Http
