// A pseudo-terminal pair standing in for a serial interface: the program opens
// the terminal side (slavePath) as its serial port, the test plays the
// interface on the controlling side. Closing the controlling side (hangUp) is
// what the program sees when an interface is unplugged: the line hangs up.
#pragma once

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

class PseudoTerminal
{
public:
    PseudoTerminal()
    {
        m_fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_fd < 0 || ::grantpt(m_fd) != 0 || ::unlockpt(m_fd) != 0) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        m_slavePath = QString::fromLocal8Bit(::ptsname(m_fd));
    }
    ~PseudoTerminal() { hangUp(); }
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    bool valid() const { return !m_slavePath.isEmpty(); }
    QString error() const { return m_error; }
    QString slavePath() const { return m_slavePath; }

    // What has arrived from the program so far.
    QByteArray readAvailable()
    {
        if (m_fd < 0)
            return {};
        char buffer[256];
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        return n > 0 ? QByteArray(buffer, n) : QByteArray();
    }
    bool write(const QByteArray &bytes)
    {
        return m_fd >= 0 && ::write(m_fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }

    // Closes the controlling side: the device is gone.
    void hangUp()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
    QString m_slavePath;
    QString m_error;
};
