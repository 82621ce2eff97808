// A serial port for tests: nothing leaves the process.
// Records: portListings (each listing of the ports), writes (each write call's bytes), written (all bytes in order),
// breakCalls (each setBreak, true/false), dtrCalls (each setDataTerminalReady),
// the line settings given, opens, closes, clears, leaveDtrOnClose,
// clearToSendPolls.
// Knobs: names (the port list), openFails, cts (the clear-to-send line; a
// closed port reads it low), ctsAfterBreak (the line rises when a break ends),
// writeFails, onWrite (called with each write's bytes). receive(bytes)
// delivers bytes as one data event; raise(error) reports a port error, as the
// platform's port does from inside any call (onWrite can raise one there).
#pragma once

#include "transport/SerialPortIO.h"

#include <QList>

#include <functional>
#include <optional>
#include <vector>

class FakeSerialPort final : public SerialPortIO
{
public:
    QStringList portNames() const override
    {
        ++portListings;
        return names;
    }
    void setPortName(const QString &name) override { selected = name; }
    QString portName() const override { return selected; }

    bool open() override
    {
        ++opens;
        if (openFails || opened)
            return false;
        opened = true;
        return true;
    }
    void close() override
    {
        if (opened)
            ++closes;
        opened = false;
        dtr = false;
    }
    bool isOpen() const override { return opened; }
    QString errorString() const override { return QStringLiteral("fake port error"); }

    bool setBaudRate(qint32 rate) override
    {
        baud = rate;
        return true;
    }
    bool setDataBits(int bits) override
    {
        dataBits = bits;
        return true;
    }
    bool setParity(Parity value) override
    {
        parity = value;
        return true;
    }
    bool setStopBits(StopBits value) override
    {
        stopBits = value;
        return true;
    }
    bool setCtsHandshake(bool on) override
    {
        ctsHandshake = on;
        return true;
    }
    bool setDataTerminalReady(bool on) override
    {
        if (!opened)
            return false;
        dtrCalls.push_back(on);
        dtr = on;
        return true;
    }
    void setLeaveDtrOnClose(bool leave) override { leaveDtrOnClose = leave; }

    bool clearToSend() override
    {
        ++clearToSendPolls;
        return opened && cts;
    }
    bool setBreak(bool on) override
    {
        if (!opened)
            return false;
        breakCalls.push_back(on);
        if (!on && ctsAfterBreak)
            cts = true;
        return true;
    }

    qint64 write(const QByteArray &bytes) override
    {
        if (!opened || writeFails)
            return -1;
        writes.append(bytes);
        written += bytes;
        if (onWrite)
            onWrite(bytes);
        return bytes.size();
    }
    bool waitForBytesWritten(int) override { return opened; }
    bool flush() override { return opened; }
    bool clear() override
    {
        ++clears;
        incoming.clear();
        return opened;
    }

    qint64 bytesAvailable() const override { return incoming.size(); }
    QByteArray readAll() override
    {
        QByteArray bytes;
        bytes.swap(incoming);
        return bytes;
    }

    // Bytes arriving on the line: one data event.
    void receive(const QByteArray &bytes)
    {
        incoming += bytes;
        Q_EMIT readyRead();
    }

    void raise(Error error) { Q_EMIT errorOccurred(error); }

    // knobs
    QStringList names{QStringLiteral("ttyFAKE0"), QStringLiteral("ttyFAKE1")};
    bool openFails = false;
    bool cts = true;
    bool ctsAfterBreak = false;
    bool writeFails = false;
    std::function<void(const QByteArray &)> onWrite;

    // records
    QString selected;
    bool opened = false;
    mutable int portListings = 0;
    int opens = 0;
    int closes = 0;
    int clears = 0;
    int clearToSendPolls = 0;
    std::optional<qint32> baud;
    std::optional<int> dataBits;
    std::optional<Parity> parity;
    std::optional<StopBits> stopBits;
    std::optional<bool> ctsHandshake;
    bool dtr = false;
    bool leaveDtrOnClose = false;
    std::vector<bool> dtrCalls;
    std::vector<bool> breakCalls;
    QList<QByteArray> writes;
    QByteArray written;
    QByteArray incoming;
};
