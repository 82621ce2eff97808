// One HTTP GET that the caller waits for: the event loop keeps running until
// the answer is whole or the time-out has passed. The web server's port seam
// of LinkApp applies to every request.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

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

// At most this much of an answer waits unread in the connection: no more is
// read from the system until it has been taken.
inline constexpr qint64 kReadBufferBytes = 64 * 1024;

// A GET of urlText ("http://host/path"), waiting at most timeoutMs. A body
// larger than maxBodyBytes (announced, or as it arrives) ends the request as
// a failure without a body.
Result get(const QString &urlText, int timeoutMs, qint64 maxBodyBytes = kMaxBodyBytes);

// The pieces of a GET for callers that run several at a time (with
// HttpGetRequest): the URL a GET of urlText goes to, the port seam applied
// (invalid for a text that names no host), and the result of such a text.
QUrl requestUrl(const QString &urlText);
Result invalidAddress(const QString &urlText);

} // namespace Http
