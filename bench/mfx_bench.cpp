// The mfx window's own time for the two things it repeats most, with the
// simulated decoders answering in process (no wire, no waiting for a peer):
// - a read step: a decoder's reply frame through the codec and the reply
//   dispatch to the one of four open windows on that decoder, routed to its
//   handler, then the window's next read request out to the link as bytes;
// - a confirmed write: the byte out, the confirmation back through the codec
//   and dispatch, and the window's wait ended. The wait the decoder needs
//   (the minimum between mfx transfers) passes on a clock that jumps it in one
//   pass, so only the program's work is timed; the counter required_wait_ms
//   shows the wait a real write spends beside it.
// Target: each under 1 ms.

#include "support/LoopbackPorts.h"
#include "support/MfxDecoderSimulator.h"
#include "support/MfxDecoderTables.h"

#include "App.h"
#include "core/ListBoxExt.h"
#include "core/TickClock.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageOutputs.h"
#include "mfx/MfxPagesLegacy.h"
#include "mfx/MfxReplyRouting.h"
#include "mfx/MfxReportTexts.h"
#include "mfx/WindowMfxProgramming.h"
#include "transport/BroadcastCU.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHostAddress>
#include <QLabel>
#include <QNetworkDatagram>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <memory>

// ================================================================ read and write steps

namespace {

constexpr int kWindows = 4;
constexpr quint32 kFirstUid = 0x4A1F;
constexpr int kMotorCV = 76;
constexpr int kMotorIndexes = 9;

// Every pass of the event loop first lets the simulated decoders answer what
// the program sent, then jumps ticksPerPass ticks.
class PassingClock final : public TickClock
{
public:
    qint64 ticks() const override { return now; }
    void processEvents() override
    {
        if (beforePass)
            beforePass();
        QCoreApplication::processEvents();
        now += ticksPerPass;
    }

    qint64 now = 1000;
    qint64 ticksPerPass = 1;
    std::function<void()> beforePass;
};

// The program with four mfx windows shown, one per decoder; its UDP link sends
// to a socket in the same process, whose frames the simulator answers.
struct MfxEnvironment
{
    MfxEnvironment()
    {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        auto ownedClock = std::make_unique<PassingClock>();
        clock = ownedClock.get();
        app = std::make_unique<App>(std::move(ownedClock));
        app->gDelayTicksCommand = 0;
        app->ReserveBroadcastSocketsInRAM();
        out = app->gBroadcastOutDevice;
        const QHostAddress sinkAddress(QStringLiteral("127.0.0.1"));
        out->pAddress = sinkAddress.toString();
        ok = LoopbackPorts::bindSocketAndLink(sink, sinkAddress, *out, QHostAddress(QStringLiteral("127.0.0.2")))
            && out->myCAN;
        app->gUseEthernet = true;
        app->gDevice = 13;
        app->gEthernetProtocol = 1;

        const MfxDecoderTable table = MfxDecoders::loco16Functions();
        for (int k = 0; k < kWindows; ++k) {
            const quint32 uid = kFirstUid + quint32(k);
            decoders.addDecoder(uid, table);
            WindowMfxProgramming *w = WindowMfxProgramming::create();
            w->DetectDeviceConnected();
            w->SetLocalID(uid);
            w->show();
            QObject::connect(w, &WindowMfxProgramming::cvReplyRouted, w,
                             [this](qint64, qint64, qint64, int step) {
                                 ++routed;
                                 if (step != int(MfxReplyStep::MotorValue))
                                     ++misrouted;
                             });
            windows[size_t(k)] = w;
        }
        clock->beforePass = [this] { answerWhatWasSent(); };
        // The windows' first layout and paint are not part of any step.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        // The motor control group as a structure scan finds it (the window
        // sets its model up as it opens), so the bytes read go to the motor
        // page's handler.
        for (WindowMfxProgramming *w : windows)
            w->pMotorControlCV = kMotorCV;
    }

    // The frames the link sent since the last call.
    QList<QByteArray> sent()
    {
        QList<QByteArray> frames;
        while (sink.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = sink.receiveDatagram();
            if (!datagram.isValid())
                break;
            frames.append(datagram.data());
        }
        return frames;
    }

    // The decoders' replies to everything sent, through the codec as if they
    // had come in on the link.
    void answerWhatWasSent()
    {
        for (const QByteArray &request : sent()) {
            for (const QByteArray &reply : decoders.answer(request))
                out->ParseReplyCS2(reply);
        }
    }

    QTemporaryDir config;
    PassingClock *clock = nullptr;
    std::unique_ptr<App> app;
    QUdpSocket sink;
    BroadcastCU *out = nullptr;
    MfxDecoderSimulator decoders;
    std::array<WindowMfxProgramming *, kWindows> windows{};
    qint64 routed = 0;
    qint64 misrouted = 0;
    bool ok = false;
};

void BM_MfxReadStep(benchmark::State &state)
{
    MfxEnvironment env;
    if (!env.ok) {
        state.SkipWithError("the link could not bind its loopback port");
        return;
    }
    // Each window's first request is out before the steps begin.
    std::array<QByteArray, kWindows> pending;
    for (int k = 0; k < kWindows; ++k) {
        env.windows[size_t(k)]->MakeSingleCVMFXRequest(kMotorCV, 1, false);
        const QList<QByteArray> frames = env.sent();
        pending[size_t(k)] = frames.value(0);
    }
    qint64 steps = 0;
    qint64 lostRequests = 0;
    for (auto _ : state) {
        const int k = int(steps % kWindows);
        const int nextIndex = 1 + int((steps / kWindows + 1) % kMotorIndexes);
        for (const QByteArray &reply : env.decoders.answer(pending[size_t(k)]))
            env.out->ParseReplyCS2(reply);
        // The dispatch hands the byte on from the event loop.
        QCoreApplication::processEvents();
        env.windows[size_t(k)]->MakeSingleCVMFXRequest(kMotorCV, nextIndex, false);
        const QList<QByteArray> frames = env.sent();
        if (frames.isEmpty())
            ++lostRequests;
        pending[size_t(k)] = frames.value(0);
        ++steps;
    }
    if (env.routed != steps || env.misrouted != 0 || lostRequests != 0)
        state.SkipWithError("a reply missed its window or its handler, or a request did not go out");
    state.counters["routed"] = double(env.routed);
}

void BM_MfxConfirmedWrite(benchmark::State &state)
{
    MfxEnvironment env;
    if (!env.ok) {
        state.SkipWithError("the link could not bind its loopback port");
        return;
    }
    const qint64 minimum = env.app->gDelayTicksBetweenMfxCVRead;
    env.clock->ticksPerPass = qMax<qint64>(1, minimum);
    qint64 writes = 0;
    qint64 unconfirmed = 0;
    for (auto _ : state) {
        WindowMfxProgramming *w = env.windows[size_t(writes % kWindows)];
        const quint8 value = quint8(writes & 0xFF);
        const quint32 uid = kFirstUid + quint32(writes % kWindows);
        w->SendSingleCVMFXValue(kMotorCV, 2, value);
        if (env.decoders.byte(uid, kMotorCV, 2) != value
            || w->HinweisTextSchreibErfolg->text() != MfxReportTexts::writeConfirmed(uid, kMotorCV, 2, true))
            ++unconfirmed;
        ++writes;
    }
    if (unconfirmed != 0 || env.windows[0]->busy())
        state.SkipWithError("a write was not stored and confirmed, or a window still waits");
    // A tick is 1/60 s.
    state.counters["required_wait_ms"] = double(minimum) * 1000.0 / 60.0;
}

} // namespace

BENCHMARK(BM_MfxReadStep)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_MfxConfirmedWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

// ================================================================ end of the read and write steps

// ================================================================ structure scan

// A whole structure scan of the 64-function decoder: root description, root
// elements, group offsets, block descriptions and every block directory, each
// reply sending the next request. The decoder answers in process as soon as a
// request is on the wire, so the time is the program's: per read step a reply
// routed and handled and the next request handed to the link. The pauses
// between the mapping-input reads pass in one jump of the clock. The counter
// time_per_step (seconds) is the figure to hold under 1 ms.
// The scan is started as its button does once the central unit's warning is
// closed: the warning box is the user's time, not the program's.

namespace {

constexpr quint32 kScanUid = 0x5A00;

void BM_FullScan64FunctionDecoder(benchmark::State &state)
{
    MfxEnvironment env;
    if (!env.ok) {
        state.SkipWithError("the link could not bind its loopback port");
        return;
    }
    env.clock->ticksPerPass = qMax<qint64>(1, env.app->gDelayTicksBetweenMfxCVRead);
    env.decoders.addDecoder(kScanUid, MfxDecoders::loco64Functions());
    WindowMfxProgramming *w = WindowMfxProgramming::create();
    w->DetectDeviceConnected();
    w->SetLocalID(kScanUid);
    w->show();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    // The basic values are the next read's, not the scan's.
    w->pageIdentify->CheckBoxReadBasicM4LocoValues->setChecked(false);

    qint64 steps = 0;
    qint64 scans = 0;
    qint64 unfinished = 0;
    for (auto _ : state) {
        env.decoders.clearRequests();
        w->BeginUserRead();
        w->thisReadingIsPending = true;
        w->MakeBlockbeschreibungMfxRequest(0);
        // Far more passes than a scan needs: a stalled chain ends the loop.
        for (int pass = 0; pass < 5000 && (w->thisReadingIsPending || w->busy()); ++pass)
            env.clock->processEvents();
        if (w->thisReadingIsPending || w->GetBlockCount(3) < 1)
            ++unfinished;
        steps += env.decoders.requests().size();
        ++scans;
    }
    if (unfinished != 0)
        state.SkipWithError("a scan stalled or missed a block");
    state.counters["steps_per_scan"] = scans ? double(steps) / double(scans) : 0.0;
    state.counters["time_per_step"] =
        benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_FullScan64FunctionDecoder)->Unit(benchmark::kMillisecond)->UseRealTime();

// ================================================================ end of the structure scan

// ================================================================ directory reply

// One type-code reply for the last CV of a block whose directory holds 255
// rows: routed as it comes from the link, the row found by its tag after
// passing over the 254 before it, its cells written and its group's eight
// boxes enabled and bound. No scan runs, so no request follows. Target: under
// 0.5 ms.

namespace {

constexpr qint64 kDirectoryBlock = 9;
constexpr qint64 kDirectoryStart = 300;
constexpr qint64 kDirectoryRows = 255;

void BM_MfxDirectoryReplyLastOf255Rows(benchmark::State &state)
{
    MfxEnvironment env;
    if (!env.ok) {
        state.SkipWithError("the link could not bind its loopback port");
        return;
    }
    WindowMfxProgramming *w = env.windows[0];
    w->SetBlockStartCV(kDirectoryBlock, kDirectoryStart);
    w->SetBlockCount(kDirectoryBlock, kDirectoryRows);
    ListBoxExt *list = w->pageIdentify->ListboxM4Directory(kDirectoryBlock);
    list->DeleteAllRows();
    for (qint64 cv = kDirectoryStart + 1; cv <= kDirectoryStart + kDirectoryRows; ++cv) {
        list->AddingRow(QStringLiteral("CV %1 (%2h)").arg(cv).arg(QString::number(cv, 16).toUpper()));
        list->SetCellTag(list->LastIndex(), 0, QVariant::fromValue(cv));
    }
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    w->thisReadingIsPending = false;

    const qint64 lastCv = kDirectoryStart + kDirectoryRows;
    qint64 replies = 0;
    for (auto _ : state) {
        // The configuration group: eight boxes, one byte each.
        w->ResponseToCVDataAvailable(lastCv, 0, 32);
        ++replies;
    }
    if (list->Cell(kDirectoryRows - 1, 2) != QStringLiteral("Konfiguration")
        || w->pSemaphoreKonfigKonfigurationCV != lastCv)
        state.SkipWithError("the reply did not reach the last row of the directory");
    state.counters["replies"] = double(replies);
}

} // namespace

BENCHMARK(BM_MfxDirectoryReplyLastOf255Rows)->Unit(benchmark::kMicrosecond)->UseRealTime();

// ================================================================ end of the directory reply

// ================================================================ page clearing at a scan start

// A scan start with "clear values on new search" ticked, on a window that
// shows a decoder with 64 outputs: the model reset, every page's values
// emptied and its groups switched off, the outputs list set up anew, and the
// root-description request handed to the link. Refilling the list between
// runs is not timed. Target: under 10 ms.

namespace {

constexpr quint32 kClearingUid = 0x5B00;
constexpr qint64 kOutputRows = 64;

void fillOutputs(ListBoxExt *outputs)
{
    outputs->DeleteAllRows();
    for (qint64 row = 0; row < kOutputRows; ++row) {
        outputs->AddingRow(QStringLiteral("#%1").arg(row + 1, 2, 10, QLatin1Char('0')));
        for (qint64 column = 1; column <= 10; ++column) {
            outputs->SetCell(row, column, QString::number(column));
            outputs->SetCellTag(row, column, column);
        }
    }
}

void BM_MfxScanStartClearing64Outputs(benchmark::State &state)
{
    MfxEnvironment env;
    if (!env.ok) {
        state.SkipWithError("the link could not bind its loopback port");
        return;
    }
    WindowMfxProgramming *w = WindowMfxProgramming::create();
    w->DetectDeviceConnected();
    w->SetLocalID(kClearingUid);
    w->show();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    w->pageIdentify->CheckBoxClearValuesOnNewSearch->setChecked(true);
    ListBoxExt *outputs = w->pageOutputs->ListboxOutputs;

    qint64 starts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fillOutputs(outputs);
        env.sent();
        state.ResumeTiming();
        w->MakeBlockbeschreibungMfxRequest(0);
        ++starts;
    }
    if (outputs->ListCount() != 0 || w->pagesLegacy->GroupBoxLegacy(4)->title() != QStringLiteral("#5"))
        state.SkipWithError("the pages were not cleared");
    state.counters["starts"] = double(starts);
}

} // namespace

BENCHMARK(BM_MfxScanStartClearing64Outputs)->Unit(benchmark::kMillisecond)->UseRealTime();

// ================================================================ end of the page clearing at a scan start

// ================================================================ copy special of a full configuration

// Copy special over a decoder that has every group of the value pages: the
// page values of pages 2, 5 and 9-16, the 28 speed steps as a CV list and
// both servo curves as value sequences, each put on the clipboard. Filling
// the pages is not timed. Target: under 50 ms.

#include "mfx/MfxPageServo.h"
#include "mfx/MfxPageSignal.h"
#include "mfx/MfxPageSpeedTable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

constexpr quint32 kCopyUid = 0x5C00;

void fillForCopy(WindowMfxProgramming *w)
{
    for (int page : {2, 5, 9, 10, 11, 12, 13, 14, 15, 16}) {
        QWidget *panel = w->PagePanelCV->widget(page);
        for (QGroupBox *box : panel->findChildren<QGroupBox *>())
            box->setEnabled(true);
        int n = 0;
        for (QLineEdit *field : panel->findChildren<QLineEdit *>())
            field->setText(QString::number(n++ % 256));
        for (QRadioButton *button : panel->findChildren<QRadioButton *>())
            button->setChecked(true);
    }
    if (ListBoxExt *sidings = w->pageSignal->ListBoxSemaphoreKonfigSidings) {
        sidings->DeleteAllRows();
        for (int row = 0; row < 8; ++row)
            sidings->AddRow(QStringList{QStringLiteral("Siding %1").arg(row + 1), QString(), QString(),
                                        QString::number(row * 3)});
    }
    ListBoxExt *speed = w->pageSpeedTable->ListboxCVSpeed;
    for (qint64 row = 1; row + 1 < speed->ListCount(); ++row)
        speed->SetCell(row, 1, QString::number(row * 9));
    for (qint64 row = 0; row < speed->ListCount(); ++row)
        speed->SetSelected(row, true);
    for (qint64 servo = 0; servo < 2; ++servo)
        if (ListBoxExt *list = w->pageServo->ListboxCVServo(servo))
            for (qint64 row = 0; row < list->ListCount(); ++row)
                list->SetCell(row, 1, QString::number(row * 16));
    w->pMotorSpeedTableCV = 1204;
}

void BM_MfxCopySpecialFullConfiguration(benchmark::State &state)
{
    MfxEnvironment env;
    WindowMfxProgramming *w = WindowMfxProgramming::create();
    w->SetLocalID(kCopyUid);
    w->show();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    fillForCopy(w);
    QClipboard *clipboard = QGuiApplication::clipboard();

    qint64 characters = 0;
    for (auto _ : state) {
        characters = 0;
        for (int page : {2, 5, 9, 10, 11, 12, 13, 14, 15, 16}) {
            w->EditCopySpecialActionPanelM4values(page);
            characters += clipboard->text().size();
        }
        w->EditCopySpecialActionCVlist(w->pageSpeedTable->ListboxCVSpeed, 79, 1);
        characters += clipboard->text().size();
        for (qint64 servo = 0; servo < 2; ++servo) {
            w->EditCopySpecialActionCValueSequence(w->pageServo->ListboxCVServo(servo), 1);
            characters += clipboard->text().size();
        }
    }
    if (!clipboard->text().startsWith(QLatin1Char('(')))
        state.SkipWithError("the servo curve was not copied");
    state.counters["characters"] = double(characters);
}

} // namespace

BENCHMARK(BM_MfxCopySpecialFullConfiguration)->Unit(benchmark::kMillisecond)->UseRealTime();

// ================================================================ end of copy special of a full configuration

// ================================================================ layout to the window size

// One resize step of a shown window at the motor page: the layout pass with
// the repaint that follows, over steps of 10 pixels from 868 x 530 to
// 1600 x 1200 and back (target: under 16 ms a step); the rules alone as pure
// geometry (target: under 1 ms).

#include "mfx/MfxControls.h"
#include "mfx/MfxLayout.h"

#include <QElapsedTimer>

namespace {

std::vector<QSize> resizeSteps()
{
    std::vector<QSize> steps;
    QSize size(868, 530);
    const QSize largest(1600, 1200);
    while (size != largest) {
        size = QSize(std::min(size.width() + 10, largest.width()), std::min(size.height() + 10, largest.height()));
        steps.push_back(size);
    }
    const std::vector<QSize> up = steps;
    for (auto it = up.rbegin() + 1; it != up.rend(); ++it)
        steps.push_back(*it);
    steps.push_back(QSize(868, 530));
    return steps;
}

void BM_MfxLayoutResizeStep(benchmark::State &state)
{
    MfxEnvironment env;
    WindowMfxProgramming *w = WindowMfxProgramming::create();
    w->show();
    w->PagePanelCV->setCurrentIndex(2);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    const int menuHeight = w->centralWidget()->y();
    const std::vector<QSize> steps = resizeSteps();
    size_t next = 0;
    // The resize (with the pass) and the repaint apart, to see which one a
    // slow step spends its time in.
    qint64 resizeNs = 0;
    qint64 paintNs = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        const QSize size = steps[next];
        next = (next + 1) % steps.size();
        timer.start();
        w->resize(size.width(), size.height() + menuHeight);
        resizeNs += timer.nsecsElapsed();
        timer.start();
        w->repaint();
        paintNs += timer.nsecsElapsed();
    }
    if (state.iterations() > 0) {
        state.counters["resize_ms"] = double(resizeNs) / 1e6 / double(state.iterations());
        state.counters["repaint_ms"] = double(paintNs) / 1e6 / double(state.iterations());
    }
    if (w->PagePanelCV->width() < 688)
        state.SkipWithError("the page panel did not follow the window");
    delete w;
}

void BM_MfxLayoutRulesAlone(benchmark::State &state)
{
    MfxEnvironment env;
    WindowMfxProgramming *w = WindowMfxProgramming::create();
    const QWidget *content = w->centralWidget();
    MfxDesignGeometry design;
    for (const QWidget *widget : content->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && !design.contains(name))
            design.insert(name, QRect(windowOrigin(widget, content), widget->size()));
    }
    size_t places = 0;
    int width = 868;
    for (auto _ : state) {
        width = width >= 1600 ? 868 : width + 10;
        places = mfxLayoutPass(QSize(width, 530), 224, design).size();
        benchmark::DoNotOptimize(places);
    }
    state.counters["places"] = double(places);
    delete w;
}

} // namespace

BENCHMARK(BM_MfxLayoutResizeStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MfxLayoutRulesAlone)->Unit(benchmark::kMicrosecond)->UseRealTime();

// ================================================================ end of layout to the window size

// ------------------------------------------------------------------ zoom
// One zoom step over every control of every page, with the speed curve's
// points (target: under 100 ms).

namespace {

void BM_MfxZoomStep(benchmark::State &state)
{
    MfxEnvironment env;
    WindowMfxProgramming *w = env.windows[0];
    qint64 size = 12;
    qint64 step = 1;
    for (auto _ : state) {
        // Up and down between 8 and 20, so every step changes every size.
        if (size >= 20 || size <= 8)
            step = -step;
        size += step;
        w->SetToFontSize(size);
    }
    if (w->currentTextSize() != size)
        state.SkipWithError("the page list did not take the size");
}

} // namespace

BENCHMARK(BM_MfxZoomStep)->Unit(benchmark::kMillisecond)->UseRealTime();

// ------------------------------------------------------------ mapping read
// The bytes of a 64-function mapping read fed to the routing as they arrive:
// 36 function entries of 3 bytes and 32 mapping groups of 48 bytes (1,644
// replies), then one pass of the event loop, in which the icon list, asked
// for a repaint after every byte, paints once. Target: under 50 ms.

#include "decoder/FuncMapIconBasic.h"
#include "decoder/FuncMapMSD3ListBox.h"
#include "mfx/MfxPageMapping.h"

#include <QComboBox>
#include <QEvent>

namespace {

constexpr qint64 kMapBlockStart = 20;
constexpr qint64 kMapEntries = 36;
constexpr qint64 kMapGroups = 32;
constexpr qint64 kMapGroupBytes = 48;

class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
    qint64 paints = 0;
};

void BM_MfxMapping64Read(benchmark::State &state)
{
    MfxEnvironment env;
    WindowMfxProgramming *w = WindowMfxProgramming::create();
    // The window sets its model up as it opens; the structure found comes
    // after.
    w->show();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    w->SetBlockStartCV(4, kMapBlockStart);
    w->SetBlockCount(4, kMapEntries + kMapGroups);
    w->SetBlockVersion(4, 2);
    w->AdjustSelectDecoderTypePopupToLanguage(w->pageMapping->PopupMenuM4FuncMapping);
    w->pageMapping->PopupMenuM4FuncMapping->setCurrentIndex(2);
    // Entry CVs 21..56, mapping groups at 57..88.
    for (qint64 f = 0; f < kMapEntries; ++f)
        w->EnableFuncMapping(QStringLiteral("F%1").arg(f), f + 1);
    for (qint64 g = 0; g < kMapGroups; ++g)
        w->EnableFuncMapLine64(kMapGroupBytes, kMapEntries + 1 + g);
    w->AdjustFuncMappingListboxAccordingToDecoderType();
    w->PagePanelCV->setCurrentWidget(w->pageMapping);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    FuncMapIconBasic *basic = w->pageMapping->ListboxFuncBasic;
    PaintCounter counter;
    basic->viewport()->installEventFilter(&counter);

    qint64 reads = 0;
    qint64 replies = 0;
    for (auto _ : state) {
        // Other bytes each time, so every cell really changes.
        const qint64 shift = reads++;
        for (qint64 f = 0; f < kMapEntries; ++f) {
            for (qint64 index = 1; index <= 3; ++index, ++replies)
                w->ResponseToCVDataAvailable(kMapBlockStart + 1 + f, index, (f + index + shift) & 0xFF);
        }
        for (qint64 g = 0; g < kMapGroups; ++g) {
            const qint64 cv = kMapBlockStart + kMapEntries + 1 + g;
            for (qint64 index = 1; index <= kMapGroupBytes; ++index, ++replies)
                w->ResponseToCVDataAvailable(cv, index, (g * 7 + index + shift) & 0xFF);
        }
        QCoreApplication::processEvents();
    }
    const FuncMapMSD3ListBox *list64 = w->pageMapping->ListboxFuncMapping64;
    const qint64 last = list64->ListCount() - 1;
    const qint64 lastShift = reads - 1;
    if (list64->ListCount() != kMapGroups * kMapGroupBytes / 3
        || list64->Cell(last, 3) != QString::number(((kMapGroups - 1) * 7 + kMapGroupBytes + lastShift) & 0xFF)
        || basic->GetM4Value(0, 1) != ((1 + lastShift) & 0xFF))
        state.SkipWithError("the mapping read did not reach the lists");
    state.counters["replies_per_read"] = double(replies) / double(std::max<qint64>(reads, 1));
    state.counters["icon_paints_per_read"] = double(counter.paints) / double(std::max<qint64>(reads, 1));
    delete w;
}

} // namespace

BENCHMARK(BM_MfxMapping64Read)->Unit(benchmark::kMillisecond)->UseRealTime();

// ------------------------------------------------------ mapping scroll
// The icon list of 32 functions scrolled row by row, down and up again, with
// the 16-function list following; each step repaints both lists. Target:
// under 16 ms a step.

#include "decoder/FuncMapListBox.h"

namespace {

void BM_MfxMappingScrollInStep(benchmark::State &state)
{
    MfxEnvironment env;
    WindowMfxProgramming *w = WindowMfxProgramming::create();
    w->show();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    w->SetBlockStartCV(4, kMapBlockStart);
    w->SetBlockCount(4, 3 * 32);
    w->SetBlockVersion(4, 1);
    w->AdjustSelectDecoderTypePopupToLanguage(w->pageMapping->PopupMenuM4FuncMapping);
    for (qint64 f = 0; f < 32; ++f)
        w->EnableFuncMapping(QStringLiteral("F%1").arg(f), 3 * f + 1);
    w->pageMapping->PopupMenuM4FuncMapping->setCurrentIndex(10);
    w->PagePanelCV->setCurrentWidget(w->pageMapping);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    FuncMapIconBasic *basic = w->pageMapping->ListboxFuncBasic;
    FuncMapListBox *list16 = w->pageMapping->ListboxFuncMapping16;

    qint64 row = 0;
    qint64 step = 1;
    bool inStep = true;
    for (auto _ : state) {
        if (row + step < 0 || row + step > 20)
            step = -step;
        row += step;
        basic->SetScrollPosition(row);
        basic->viewport()->repaint();
        list16->viewport()->repaint();
        inStep = inStep && list16->ScrollPosition() == basic->ScrollPosition();
    }
    if (!inStep || basic->ListCount() != 64)
        state.SkipWithError("the 16-function list did not follow the icon list");
    delete w;
}

} // namespace

BENCHMARK(BM_MfxMappingScrollInStep)->Unit(benchmark::kMillisecond)->UseRealTime();

// ------------------------------------------------------------ motor handlers
// The motor page's 41 rows scrolled from 0 to 100 and back, one step a pass,
// each followed by a repaint (target: under 16 ms a step); and one keystroke in
// a motor row's field with its chain through slider, help tag and seconds
// label (target: under 1 ms).

#include "mfx/MfxPageMotor.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>

namespace {

void BM_MfxMotorPageScrollStep(benchmark::State &state)
{
    MfxEnvironment env;
    WindowMfxProgramming *w = env.windows[0];
    MfxPageMotor *page = w->pageMotor;
    w->PagePanelCV->setCurrentWidget(page);
    QScrollBar *bar = page->ScrollBarMotors;
    if (!bar) {
        state.SkipWithError("the motor page has no scroll bar");
        return;
    }
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    int offset = 0;
    int step = 1;
    for (auto _ : state) {
        if (offset >= 100 || (offset <= 0 && step < 0))
            step = -step;
        offset += step;
        bar->setValue(offset);
        w->repaint();
    }
    state.counters["offset"] = double(bar->value());
}

void BM_MfxMotorFieldKeystroke(benchmark::State &state)
{
    MfxEnvironment env;
    WindowMfxProgramming *w = env.windows[0];
    MfxPageMotor *page = w->pageMotor;
    QLineEdit *field = page->EditFieldMotorCV(2);
    QSlider *slider = page->SliderMotorCV(2);
    if (!field || !slider) {
        state.SkipWithError("the motor page lacks row 2");
        return;
    }
    field->setText(QStringLiteral("1"));
    field->setCursorPosition(1);
    bool typeDigit = true;
    for (auto _ : state) {
        // A digit, then Backspace: "1" -> "15" -> "1", each key chained.
        QKeyEvent key(QEvent::KeyPress, typeDigit ? Qt::Key_5 : Qt::Key_Backspace, Qt::NoModifier,
                      typeDigit ? QStringLiteral("5") : QString());
        QCoreApplication::sendEvent(field, &key);
        typeDigit = !typeDigit;
    }
    if (slider->value() != field->text().toInt() || w->WeAreFillingEditField)
        state.SkipWithError("the field's chain did not run");
}

} // namespace

BENCHMARK(BM_MfxMotorPageScrollStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MfxMotorFieldKeystroke)->Unit(benchmark::kMicrosecond)->UseRealTime();

// ------------------------------------------------------------ legacy handlers
// The MM2/DCC page (three legacy boxes, about 200 check boxes and fields)
// scrolled over its 905 pixels and back, one step a pass, each followed by a
// repaint (target: under 16 ms a step).

#include "core/Canvas.h"

#include <algorithm>

namespace {

void BM_MfxLegacyMMDCCPageScrollStep(benchmark::State &state)
{
    MfxEnvironment env;
    WindowMfxProgramming *w = env.windows[0];
    MfxPagesLegacy &pages = *w->pagesLegacy;
    w->PagePanelCV->setCurrentWidget(pages.pageMMDCC);
    QScrollBar *bar = pages.ScrollBarLegacyMMDCC;
    if (!bar) {
        state.SkipWithError("the MM2/DCC page has no scroll bar");
        return;
    }
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    int offset = 0;
    int step = 1;
    qint64 furthest = 0;
    for (auto _ : state) {
        if (offset >= 100 || (offset <= 0 && step < 0))
            step = -step;
        offset += step;
        bar->setValue(offset);
        w->repaint();
        furthest = std::max(furthest, w->pM4LegacyMMDCCLastScrollTop);
    }
    state.counters["boxes"] = double(pages.CanvasLegacyMMDCC->findChildren<QCheckBox *>().size());
    // 0 would mean the page fitted its view and nothing moved.
    state.counters["furthest_px"] = double(furthest);
}

} // namespace

BENCHMARK(BM_MfxLegacyMMDCCPageScrollStep)->Unit(benchmark::kMillisecond)->UseRealTime();

// ------------------------------------------------------------ repeat read
// The repeat button "R" pressed 10, 100 and 1,000 times in a row after a read
// of a 4-byte telemetry counter: each press sends the request, the decoder's
// four replies come back through the codec and the dispatch and are routed to
// the counter's field. Per press (time_per_press, allocations_per_press):
// under 1 ms, and both flat over the three run lengths (within 10%).
// Allocations are counted by a replacement of the global operator new.

#include "mfx/MfxPageTelemetry.h"

#include <QToolButton>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long long> s_repeatBenchAllocations{0};

} // namespace

void *operator new(std::size_t size)
{
    s_repeatBenchAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

namespace {

constexpr qint64 kTelemetryBlock = 11;
constexpr qint64 kTelemetryStartCV = 140; // the 16-function decoder's
constexpr qint64 kDistanceCV = 143;

void BM_MfxRepeatPresses(benchmark::State &state)
{
    MfxEnvironment env;
    if (!env.ok) {
        state.SkipWithError("the link could not bind its loopback port");
        return;
    }
    WindowMfxProgramming *w = env.windows[0];
    // The telemetry block as a scan finds it.
    w->SetBlockStartCV(kTelemetryBlock, kTelemetryStartCV);
    w->SetBlockCount(kTelemetryBlock, 3);
    w->pTelemetryWegstreckeCV = kDistanceCV;
    qint64 routed = 0;
    QObject::connect(w, &WindowMfxProgramming::cvReplyRouted, w, [&routed](qint64 cv, qint64, qint64, int step) {
        if (cv == kDistanceCV && step == int(MfxReplyStep::TelemetrieInfoValue))
            ++routed;
    });
    w->PushButtonTelemetryReadCV_Action(2);
    env.answerWhatWasSent();
    QCoreApplication::processEvents();
    routed = 0;

    const qint64 presses = state.range(0);
    qint64 pressed = 0;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = s_repeatBenchAllocations.load(std::memory_order_relaxed);
        for (qint64 p = 0; p < presses; ++p) {
            w->BevelButtonRepeatGetCV->click();
            env.answerWhatWasSent();
            // The dispatch hands the bytes on from the event loop.
            QCoreApplication::processEvents();
        }
        allocations += s_repeatBenchAllocations.load(std::memory_order_relaxed) - before;
        pressed += presses;
    }
    const bool counterShown = w->pageTelemetry->EditFieldTelemetryCV(2)->text() == QStringLiteral("74565");
    if (routed != 4 * pressed || w->busy() || !counterShown)
        state.SkipWithError("a press lost its request or a reply missed the counter");
    state.counters["allocations_per_press"] = pressed ? double(allocations) / double(pressed) : 0.0;
    state.counters["time_per_press"] =
        benchmark::Counter(double(pressed), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_MfxRepeatPresses)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// ------------------------------------------------------------ language refresh
// The whole caption pass that runs on every activation, over a window built
// whole, alternating English and German so every text really changes.
// Target: under 10 ms per pass.

namespace {

void BM_MfxAdjustToLanguage(benchmark::State &state)
{
    MfxEnvironment env;
    WindowMfxProgramming *w = env.windows[0];
    qint64 language = 0;
    for (auto _ : state) {
        language = language == 0 ? 2 : 0;
        env.app->gLanguage = language;
        w->AdjustToLanguage(13);
    }
    if (w->LanguageMissingControls() != 0)
        state.SkipWithError("the pass missed controls of a whole window");
    env.app->gLanguage = 0;
}

} // namespace

BENCHMARK(BM_MfxAdjustToLanguage)->Unit(benchmark::kMillisecond)->UseRealTime();
