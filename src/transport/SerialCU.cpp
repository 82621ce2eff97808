#include "transport/SerialCU.h"

#include "App.h"
#include "transport/SerialLinkTexts.h"
#include "transport/WindowEthernetProtocol.h"

#include <QScopedValueRollback>

#include <array>
#include <limits>
#include <new>

namespace {

const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kGrey(65, 65, 65);

const QString kSerialNotConnected = QStringLiteral("sending failed - not connected");

// The writers give up on clear-to-send after this many polls of the line.
constexpr int kClearToSendPolls = 10000;
// A frame takes about 0.5 s at 300 baud, the slowest rate offered; the limit
// keeps a stalled line from freezing the program.
constexpr int kTransmitWaitMs = 1000;

constexpr std::array<qint64, 21> kBaudRates{300,    600,    1200,   1800,   2400,    3600,    4800,
                                            7200,   9600,   14400,  19200,  28800,   38400,   57600,
                                            115200, 230400, 460800, 500000, 921600, 1250000, 1843200};

bool logging()
{
    return app().gEtherProtFensterClearingLimit >= 1;
}

void logLine(const QString &text)
{
    if (logging())
        WindowEthernetProtocol::AddLine(text);
}

QString view(const QByteArray &frame)
{
    return App::gmConvertToCANviewString(frame);
}

// Hands a received frame's view to the direct command console when it waits
// for the answer to its own send: only the first frame after that send.
void offerToConsole(const QString &text)
{
    ConsoleHook &console = app().consoleHook();
    if (!console.GetWaitingForReply())
        return;
    console.SetWaitingForReply(false);
    console.ResponseToDataAvailable(text);
}

} // namespace

SerialCU::SerialCU(CanReplyReceiver *receiver, QObject *parent)
    : SerialCU(std::make_unique<QSerialPortIO>(), receiver, parent)
{
}

SerialCU::SerialCU(std::unique_ptr<SerialPortIO> port, CanReplyReceiver *receiver, QObject *parent)
    : QObject(parent)
    , m_port(std::move(port))
{
    connect(m_port.get(), &SerialPortIO::readyRead, this, &SerialCU::Event_DataAvailable);
    connect(m_port.get(), &SerialPortIO::errorOccurred, this, &SerialCU::Event_Error);
    guarded(QStringLiteral("SerialCU.MConstructor"), [&] {
        try {
            myCAN = std::make_unique<CANMaster13>(receiver);
        } catch (const std::bad_alloc &) {
            App::ErrorMsgBox(
                QStringLiteral("Mserial.MConstructor: Failed to create CAN-Interface access object in RAM."));
            return;
        }
        myCAN->Init();
    });
}

SerialCU::~SerialCU()
{
    // No reports from a port that is going away.
    m_port->disconnect(this);
}

// --- port selection and set-up ---

qint64 SerialCU::AnzahlComPorts() const
{
    return m_port->portNames().size();
}

QStringList SerialCU::ComPortNames() const
{
    return m_port->portNames();
}

void SerialCU::SetPort(qint64 index)
{
    guarded(QStringLiteral("SerialCU.SetPort"), [&] {
        const QStringList names = m_port->portNames();
        if (index >= 0 && index < names.size()) {
            m_port->setPortName(names.at(index));
            m_portSelected = true;
            return;
        }
        if (index >= 0)
            App::ErrorMsgBox(QStringLiteral("SetPort: port number out of range."));
        m_portSelected = false;
    });
}

bool SerialCU::PortOpen() const
{
    return m_port->isOpen();
}

qint64 SerialCU::gmTranslateBaudrate(qint64 index)
{
    if (index >= 0 && index < qint64(kBaudRates.size()))
        return kBaudRates[size_t(index)];
    if (index < 150)
        return -1;
    return index;
}

void SerialCU::applyBaudRate(qint64 baudIndex)
{
    // Up to 230,400 baud every platform takes; above, only where the platform
    // policy offers the high rates. Otherwise the port keeps its rate.
    qint64 rate = -1;
    if (baudIndex <= 15)
        rate = gmTranslateBaudrate(baudIndex);
    else if (App::highBaudRatesOffered())
        rate = gmTranslateBaudrate(baudIndex);
    if (rate > 0 && rate <= std::numeric_limits<qint32>::max())
        m_port->setBaudRate(qint32(rate));
}

void SerialCU::InitAnyPort(qint64 baudIndex, qint64 bitsIndex, qint64 parityIndex, qint64 stopIndex, qint64 device)
{
    Q_UNUSED(device);
    guarded(QStringLiteral("SerialCU.InitAnyPort"), [&] {
        setStatus(QStringLiteral("Port opening..."), m_statusColor);
        m_lostStatus.clear();
        clearReceiveBuffer();

        // A port is configured and opened afresh each time.
        closePort();

        applyBaudRate(baudIndex);
        if (bitsIndex >= 0 && bitsIndex <= 3)
            m_port->setDataBits(int(bitsIndex) + 5);
        static constexpr std::array<SerialPortIO::StopBits, 3> stops{
            SerialPortIO::StopBits::One, SerialPortIO::StopBits::OneAndHalf, SerialPortIO::StopBits::Two};
        if (stopIndex >= 0 && stopIndex < qint64(stops.size()))
            m_port->setStopBits(stops[size_t(stopIndex)]);
        static constexpr std::array<SerialPortIO::Parity, 3> parities{
            SerialPortIO::Parity::None, SerialPortIO::Parity::Odd, SerialPortIO::Parity::Even};
        if (parityIndex >= 0 && parityIndex < qint64(parities.size()))
            m_port->setParity(parities[size_t(parityIndex)]);
        m_ctsHandshake = app().gComCTS;
        m_port->setCtsHandshake(m_ctsHandshake);

        if (!m_portSelected || !m_port->open()) {
            if (app().gDebugging)
                App::ErrorMsgBox(QStringLiteral("InitAnyPort: Port not selected !"));
            setStatus(QStringLiteral("Port error"), kRed);
            return;
        }
        // The DTR line exists only while the port is open.
        if (app().gComDTR)
            m_port->setDataTerminalReady(true);

        if (app().gComInitIncludesReset) {
            m_port->clear();
            clearReceiveBuffer();
        }
        m_port->flush();
        m_port->setLeaveDtrOnClose(app().gComLeaveDTROnClose);
        setStatus(app().gComPortName, kGreen);

        if (m_ctsHandshake) {
            if (m_port->clearToSend()) {
                setStatus(QStringLiteral("CTS"), kGreen);
            } else {
                // A break wakes an interface that holds clear-to-send back.
                if (app().gComInitByBreak) {
                    m_port->setBreak(true);
                    Wait150milliseconds();
                    m_port->setBreak(false);
                    Wait150milliseconds();
                    clearReceiveBuffer();
                }
                setStatus(m_statusText, m_port->clearToSend() ? kGreen : kRed);
            }
        } else {
            setStatus(m_statusText, kGrey);
        }

        if (myCAN)
            myCAN->Init();
        clearReceiveBuffer();
    });
}

bool SerialCU::CheckPort()
{
    // A port that failed to open, or was closed after an error, is not ready:
    // commands would go nowhere.
    if (!m_portSelected || !m_port->isOpen()) {
        setStatus(m_lostStatus.isEmpty() ? QStringLiteral("Port error") : m_lostStatus, kRed);
        return false;
    }
    const QColor color = !m_ctsHandshake ? kGrey : m_port->clearToSend() ? kGreen : kRed;
    setStatus(app().gComPortName + QStringLiteral(" - CTS"), color);
    return true;
}

void SerialCU::Disconnect()
{
    closePort();
    m_lostStatus.clear();
    clearReceiveBuffer();
    setStatus(QStringLiteral("Port closed"), kGrey);
}

void SerialCU::closePort()
{
    // Closing a line that is gone may itself raise errors; they are not news.
    if (!m_port->isOpen())
        return;
    const QScopedValueRollback closing(m_closingPort, true);
    m_port->close();
}

void SerialCU::Event_Error(SerialPortIO::Error error)
{
    // Errors while opening are the set-up's to report.
    if (m_closingPort || !m_port->isOpen())
        return;
    const QString reason = SerialLinkTexts::closingReason(error);
    if (reason.isEmpty())
        return;
    closePort();
    clearReceiveBuffer();
    // Named as the rest of the status line names the port.
    m_lostStatus = app().gComPortName + QStringLiteral(" - ") + reason;
    setStatus(m_lostStatus, kRed);
    logLine(SerialLinkTexts::portClosed() + QStringLiteral(": ") + m_lostStatus);
}

void SerialCU::setStatus(const QString &text, const QColor &color)
{
    m_statusText = text;
    m_statusColor = color;
    Q_EMIT statusChanged(text, color);
}

void SerialCU::clearReceiveBuffer()
{
    m_cutter.clear();
    m_framesToDispatch.clear();
}

// --- writers ---

bool SerialCU::waitForClearToSend()
{
    // A tight loop on purpose: the interface holds clear-to-send back for a
    // moment only, and processing events here would let other commands in
    // between the bytes of this one.
    for (int polls = 0; polls < kClearToSendPolls && !m_port->clearToSend(); ++polls) {
    }
    return m_port->clearToSend();
}

void SerialCU::transmitWait()
{
    if (m_port->isOpen())
        m_port->waitForBytesWritten(kTransmitWaitMs);
}

SerialCU::WriteResult SerialCU::writeBytes(const QByteArray &bytes)
{
    // The port's error event may close the port inside any call on it: a
    // device that is gone shows up when the bytes are handed to it.
    if (!m_port->isOpen())
        return WriteResult::PortClosed;
    if (m_ctsHandshake && !waitForClearToSend())
        return m_port->isOpen() ? WriteResult::NoClearToSend : WriteResult::PortClosed;
    if (m_port->write(bytes) != bytes.size())
        return m_port->isOpen() ? WriteResult::WriteFailed : WriteResult::PortClosed;
    // The port keeps written bytes until the event loop runs; handing them on
    // now lets a line that is gone fail this write rather than a later turn.
    m_port->flush();
    transmitWait();
    return m_port->isOpen() ? WriteResult::Written : WriteResult::PortClosed;
}

bool SerialCU::WriteFastString(const QByteArray &bytes)
{
    return writeBytes(bytes) == WriteResult::Written;
}

void SerialCU::WriteString(const QByteArray &bytes)
{
    for (char byte : bytes) {
        if (writeBytes(QByteArray(1, byte)) != WriteResult::Written)
            return;
    }
}

void SerialCU::sendFrame(const QByteArray &frame, bool logIt)
{
    // A builder refuses its arguments with the zero frame; on the bus it would
    // read as a system stop to every device.
    if (frame == CanFrame::zeroFrame()) {
        logLine(QStringLiteral("out: not sent, the command's arguments were refused"));
        return;
    }
    const WriteResult result = writeBytes(frame);
    if (!logIt || !logging())
        return;
    switch (result) {
    case WriteResult::Written:
        logLine(QStringLiteral("out: ") + view(frame));
        break;
    case WriteResult::PortClosed:
        // In the words of the TCP link for a frame it cannot send.
        logLine(app().gDebugging ? kSerialNotConnected + QLatin1Char(':') + view(frame) : kSerialNotConnected);
        break;
    case WriteResult::NoClearToSend:
        logLine(QStringLiteral("out: not sent, no clear-to-send: ") + view(frame));
        break;
    case WriteResult::WriteFailed:
        logLine(QStringLiteral("out: not sent, ") + m_port->errorString() + QStringLiteral(": ") + view(frame));
        break;
    }
}

void SerialCU::WriteFastStringCCSchnitte2(const QByteArray &frame)
{
    sendFrame(frame, true);
}

// --- waits ---

void SerialCU::waitTicksAfterTransmit(qint64 ticks)
{
    TickClock &clock = app().tickClock();
    const qint64 start = clock.ticks();
    transmitWait();
    do {
        clock.processEvents();
    } while (clock.ticks() < start + ticks);
}

void SerialCU::WaitAfterSendingCommand()
{
    waitTicksAfterTransmit(app().gDelayTicksCommand);
}

void SerialCU::WaitMagnetSwitchingTime()
{
    waitTicksAfterTransmit(app().gDelayTicksMagnetAus);
}

void SerialCU::WaitMilliseconds(qint64 ms)
{
    App::gmWaitMilliseconds(ms);
}

void SerialCU::Wait150milliseconds()
{
    App::gmWaitMilliseconds(150);
}

void SerialCU::Wait16milliseconds()
{
    // 17, not 16: 16 ms is less than one tick.
    App::gmWaitMilliseconds(17);
}

// --- receive path ---

void SerialCU::Event_DataAvailable()
{
    if (app().gAppIsQuitting)
        return;
    m_framesToDispatch += m_cutter.feed(m_port->readAll());
    // Each frame leaves the queue before its dispatch, which may process
    // events and so run this again: the nested run goes on with the frames
    // still queued, in order, and no frame is dispatched twice.
    while (!m_framesToDispatch.isEmpty() && !app().gAppIsQuitting) {
        const QByteArray frame = m_framesToDispatch.takeFirst();
        if (myCAN)
            handleFrame(frame);
    }
}

void SerialCU::handleFrame(const QByteArray &frame)
{
    const bool cdb = CANMaster13::cdbIsCanDigitalBahnServiceCommand(frame);
    const bool boot = myCAN->IsBootloaderReply(frame);
    const bool seek = app().gSyntaxCS2IgnoreCmdMfxSeek && myCAN->IsMfxSeek(frame);

    if (cdb) {
        const QString text = view(frame) + QStringLiteral(" cdb");
        offerToConsole(text);
        logLine(QStringLiteral("in: ") + text);
        CANMaster13::cdbParseReply(frame);
    }
    if (!seek && (boot || !cdb)) {
        const bool consoleWaits = app().consoleHook().GetWaitingForReply();
        if (consoleWaits || (logging() && !cdb)) {
            const QString text = view(frame);
            offerToConsole(text);
            if (!cdb)
                logLine(QStringLiteral("in: ") + text);
        }
        myCAN->ParseReplyZelm(frame);
    }
}
