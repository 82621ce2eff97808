// The start-up share of App: creating the link objects, the connection at start,
// the program's own answers as a CAN device through the active link, and the
// tables start-up fills before any user data is read.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class SerialPortIO;

class StartupApp
{
public:
    // --- the link objects, made once in the open event ---
    void ReserveBroadcastSocketsInRAM();
    void ReserveEthernetTCPSocketsInRAM();
    void ReserveSerialDeviceInRAM();
    // The computer's serial ports now.
    static qint64 AnzahlComPorts();
    // Selects App.gComPort on the serial link and opens it from the serial
    // settings; with the serial interface and automatic boot, boots it.
    void SetTheSerialPortAccordingToGlobalProperties();
    // The connection at start: the serial port for the serial interface, else
    // the set-up window's Connect for UDP or TCP when the settings allow it.
    void ConnectAtStart();

    // --- the interface dispatch of the program's own answers ---
    void CheckCS2ReplyToPingOnActiveLink();
    void CheckCS2ReplyToAbfrageStatusDatenKonfigurationOnActiveLink();
    void CheckCS2RequestGeraetekenner(qint64 uid);

    // --- tables built at construction ---
    // The ten icon search-path slots, emptied.
    void InitMyCS3IconPaths();
    // Stand-ins until the function-icon tables exist: they leave their tables
    // empty.
    static void InitMyFunctionIconsStandIn() {}
    static void InitMyFuncIconsStandIn() {}
    static void InitMyMagnetIconsStandIn() {}
    // Stand-in until documents can be opened: reopens nothing.
    static void RecentFileLoadStandIn(qint64 count) { Q_UNUSED(count); }

    // Makes the serial link's port (tests: a fake); the platform's port by default.
    void setSerialPortMaker(std::function<std::unique_ptr<SerialPortIO>()> maker)
    {
        m_serialPortMaker = std::move(maker);
    }
    // Told the name of each start-up and shut-down step as it begins (tests
    // follow the order through it).
    void setStepObserver(std::function<void(const QString &)> observer) { m_stepObserver = std::move(observer); }

protected:
    void step(const QString &name) const
    {
        if (m_stepObserver)
            m_stepObserver(name);
    }

private:
    std::function<std::unique_ptr<SerialPortIO>()> m_serialPortMaker;
    std::function<void(const QString &)> m_stepObserver;
};
