// The serial port as the serial link drives it: line settings, the handshake
// lines, break, writing and reading. The link talks only to this interface, so
// tests can stand a fake in for the platform's port.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class SerialPortIO : public QObject
{
    Q_OBJECT

public:
    enum class Parity { None, Odd, Even };
    enum class StopBits { One, OneAndHalf, Two };
    // What went wrong with a port. Resource: the device is gone (unplugged,
    // switched off); Permission: access to it was refused or withdrawn; Write:
    // bytes could not be handed to it; Other: anything else.
    enum class Error { Resource, Permission, Write, Other };

    using QObject::QObject;

    // The computer's ports, in the order of their indices.
    virtual QStringList portNames() const = 0;
    virtual void setPortName(const QString &name) = 0;
    virtual QString portName() const = 0;

    // Read and write. False when the port cannot be opened (errorString says why).
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual QString errorString() const = 0;

    // Line settings may be given before opening; a setting the port refuses
    // returns false and leaves the previous one.
    virtual bool setBaudRate(qint32 baud) = 0;
    virtual bool setDataBits(int bits) = 0; // 5 to 8
    virtual bool setParity(Parity parity) = 0;
    virtual bool setStopBits(StopBits stopBits) = 0;
    // RTS/CTS hardware handshake.
    virtual bool setCtsHandshake(bool on) = 0;
    // Only while open.
    virtual bool setDataTerminalReady(bool on) = 0;
    // Keep DTR asserted after close (a device powered from DTR stays up).
    virtual void setLeaveDtrOnClose(bool leave) = 0;

    // The clear-to-send input line; false while the port is closed.
    virtual bool clearToSend() = 0;
    virtual bool setBreak(bool on) = 0;

    // Bytes written, or -1.
    virtual qint64 write(const QByteArray &bytes) = 0;
    // Blocks until what was written has gone out, at most msecs.
    virtual bool waitForBytesWritten(int msecs) = 0;
    virtual bool flush() = 0;
    // Discards what is buffered in both directions.
    virtual bool clear() = 0;

    virtual qint64 bytesAvailable() const = 0;
    virtual QByteArray readAll() = 0;

Q_SIGNALS:
    // New bytes can be read.
    void readyRead();
    // The port reports an error; it may come from inside any call on the port,
    // and the receiver may close the port in reply.
    void errorOccurred(SerialPortIO::Error error);
};

// The platform's serial port.
class QSerialPortIO final : public SerialPortIO
{
public:
    explicit QSerialPortIO(QObject *parent = nullptr);
    ~QSerialPortIO() override;

    // The ports that QSerialPortInfo reports.
    static QStringList systemPortNames();
    // Replaces the system's list (a pseudo-terminal in tests); an empty list
    // brings the system's back.
    void setPortList(const QStringList &names) { m_portList = names; }

    QStringList portNames() const override;
    void setPortName(const QString &name) override;
    QString portName() const override;
    bool open() override;
    void close() override;
    bool isOpen() const override;
    QString errorString() const override;
    bool setBaudRate(qint32 baud) override;
    bool setDataBits(int bits) override;
    bool setParity(Parity parity) override;
    bool setStopBits(StopBits stopBits) override;
    bool setCtsHandshake(bool on) override;
    bool setDataTerminalReady(bool on) override;
    void setLeaveDtrOnClose(bool leave) override { m_leaveDtrOnClose = leave; }
    bool clearToSend() override;
    bool setBreak(bool on) override;
    qint64 write(const QByteArray &bytes) override;
    bool waitForBytesWritten(int msecs) override;
    bool flush() override;
    bool clear() override;
    qint64 bytesAvailable() const override;
    QByteArray readAll() override;

private:
    void forwardError(QSerialPort::SerialPortError error);
    bool lineHungUp() const;

    QSerialPort m_port;
    QStringList m_portList;
    bool m_leaveDtrOnClose = false;
};
