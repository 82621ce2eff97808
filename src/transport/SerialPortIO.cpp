#include "transport/SerialPortIO.h"

#include <QSerialPortInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <termios.h>
#include <unistd.h>
#endif

QSerialPortIO::QSerialPortIO(QObject *parent)
    : SerialPortIO(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, &SerialPortIO::readyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &QSerialPortIO::forwardError);
}

void QSerialPortIO::forwardError(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::NoError:
        return;
    case QSerialPort::ResourceError:
        Q_EMIT errorOccurred(Error::Resource);
        return;
    case QSerialPort::PermissionError:
        Q_EMIT errorOccurred(Error::Permission);
        return;
    case QSerialPort::WriteError:
        Q_EMIT errorOccurred(Error::Write);
        return;
    case QSerialPort::ReadError:
        // A line whose device went away reads as ended, which the port calls a
        // read error, again at every turn of the event loop; only the next
        // write would tell it as a resource error.
        Q_EMIT errorOccurred(lineHungUp() ? Error::Resource : Error::Other);
        return;
    default:
        Q_EMIT errorOccurred(Error::Other);
        return;
    }
}

bool QSerialPortIO::lineHungUp() const
{
#ifdef Q_OS_UNIX
    // Once the device is gone every control request on the line fails with an
    // input/output error, while a present line answers it.
    termios settings{};
    return m_port.isOpen() && ::tcgetattr(int(m_port.handle()), &settings) != 0 && errno == EIO;
#else
    return false;
#endif
}

QSerialPortIO::~QSerialPortIO()
{
    close();
}

QStringList QSerialPortIO::systemPortNames()
{
    QStringList names;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    names.reserve(ports.size());
    for (const QSerialPortInfo &port : ports)
        names.append(port.portName());
    return names;
}

QStringList QSerialPortIO::portNames() const
{
    return m_portList.isEmpty() ? systemPortNames() : m_portList;
}

void QSerialPortIO::setPortName(const QString &name)
{
    m_port.setPortName(name);
}

QString QSerialPortIO::portName() const
{
    return m_port.portName();
}

bool QSerialPortIO::open()
{
    return m_port.open(QIODevice::ReadWrite);
}

void QSerialPortIO::close()
{
    if (!m_port.isOpen())
        return;
#ifdef Q_OS_UNIX
    // The port puts back the line settings it found at opening when it closes,
    // "hang up on close" among them, and the last close of the line then drops
    // DTR. A second descriptor outlives the port's close, so the last close
    // happens here, after the hang-up has been switched off.
    const int keep = m_leaveDtrOnClose ? ::dup(int(m_port.handle())) : -1;
    m_port.close();
    if (keep >= 0) {
        termios settings{};
        if (::tcgetattr(keep, &settings) == 0) {
            settings.c_cflag &= ~tcflag_t(HUPCL);
            ::tcsetattr(keep, TCSANOW, &settings);
        }
        ::close(keep);
    }
#else
    m_port.close();
#endif
}

bool QSerialPortIO::isOpen() const
{
    return m_port.isOpen();
}

QString QSerialPortIO::errorString() const
{
    return m_port.errorString();
}

bool QSerialPortIO::setBaudRate(qint32 baud)
{
    return m_port.setBaudRate(baud);
}

bool QSerialPortIO::setDataBits(int bits)
{
    switch (bits) {
    case 5:
        return m_port.setDataBits(QSerialPort::Data5);
    case 6:
        return m_port.setDataBits(QSerialPort::Data6);
    case 7:
        return m_port.setDataBits(QSerialPort::Data7);
    case 8:
        return m_port.setDataBits(QSerialPort::Data8);
    default:
        return false;
    }
}

bool QSerialPortIO::setParity(Parity parity)
{
    switch (parity) {
    case Parity::None:
        return m_port.setParity(QSerialPort::NoParity);
    case Parity::Odd:
        return m_port.setParity(QSerialPort::OddParity);
    case Parity::Even:
        return m_port.setParity(QSerialPort::EvenParity);
    }
    return false;
}

bool QSerialPortIO::setStopBits(StopBits stopBits)
{
    switch (stopBits) {
    case StopBits::One:
        return m_port.setStopBits(QSerialPort::OneStop);
    case StopBits::OneAndHalf:
        return m_port.setStopBits(QSerialPort::OneAndHalfStop);
    case StopBits::Two:
        return m_port.setStopBits(QSerialPort::TwoStop);
    }
    return false;
}

bool QSerialPortIO::setCtsHandshake(bool on)
{
    return m_port.setFlowControl(on ? QSerialPort::HardwareControl : QSerialPort::NoFlowControl);
}

bool QSerialPortIO::setDataTerminalReady(bool on)
{
    return m_port.isOpen() && m_port.setDataTerminalReady(on);
}

bool QSerialPortIO::clearToSend()
{
    return m_port.isOpen() && m_port.pinoutSignals().testFlag(QSerialPort::ClearToSendSignal);
}

bool QSerialPortIO::setBreak(bool on)
{
    return m_port.isOpen() && m_port.setBreakEnabled(on);
}

qint64 QSerialPortIO::write(const QByteArray &bytes)
{
    return m_port.isOpen() ? m_port.write(bytes) : -1;
}

bool QSerialPortIO::waitForBytesWritten(int msecs)
{
    return m_port.isOpen() && m_port.waitForBytesWritten(msecs);
}

bool QSerialPortIO::flush()
{
    return m_port.isOpen() && m_port.flush();
}

bool QSerialPortIO::clear()
{
    return m_port.isOpen() && m_port.clear(QSerialPort::AllDirections);
}

qint64 QSerialPortIO::bytesAvailable() const
{
    return m_port.bytesAvailable();
}

QByteArray QSerialPortIO::readAll()
{
    return m_port.readAll();
}
