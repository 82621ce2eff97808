// The mfx programming window: the configuration of one mfx decoder, addressed by
// its UID, over eighteen pages chosen in the list at the left. The frame holds
// the address field, status line, busy indicator with Cancel, the page list and
// the bar under it; each page is its own class. Reads go out as requests whose
// replies come back byte by byte through the reply routing into the model and
// the pages; writes wait for the decoder's confirmation of every byte.
//
// Any number of windows may be open, each on its own decoder and with its own
// state; only the App settings are shared.
#pragma once

#include "core/MenuClient.h"
#include "i18n/LanguageClient.h"
#include "mfx/MfxConfigModel.h"
#include "mfx/MfxControls.h"
#include "mfx/MfxPageRows.h"
#include "mfx/MfxReadWatch.h"
#include "mfx/MfxShownValues.h"
#include "mfx/MfxTexts.h"
#include "mfx/MfxWriteWait.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class BottomButton;
namespace MfxInlineCaptions {
enum class Target;
}
namespace MfxRootInfo {
enum class VersionElement;
}
struct MfxEnableCall;
class CVCanvas;
class Canvas;
class CVReadWritePushButton;
class ListBoxExt;
class MfxLink;
class MfxPageEnergy;
class MfxPageIdentify;
class MfxPageInfo;
class MfxPageMapping;
class MfxPageMisc;
class MfxPageMotor;
class MfxPageOutputs;
class MfxPagePlus;
class MfxPagePreferences;
class MfxPageServo;
class MfxPageSignal;
class MfxPageSound;
class MfxPageSpeedTable;
class MfxPageSusi;
class MfxPageTelemetry;
class MfxPageTimer;
class MfxPagesLegacy;
class ProgressWheel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QStackedWidget;
class QToolButton;
class QAction;
class QMenu;
class QScrollBar;
class QPainter;
class QTimer;
struct MfxReplyRoute;

class WindowMfxProgramming : public QMainWindow, public MenuClient, public LanguageClient, public MfxTexts,
                             public MfxConfigModel
{
    Q_OBJECT

public:
    // ---------------------------------------------------------------- frame
    // (WindowMfxProgramming.cpp, WindowMfxProgrammingNavigation.cpp)

    // The default instance, made on first use and anew after it was closed.
    static WindowMfxProgramming *instance();
    // A further window, for one decoder; it belongs to the current App and goes
    // with it, or with its closing.
    static WindowMfxProgramming *create();

    WindowMfxProgramming();
    ~WindowMfxProgramming() override;

    // Window-level state (the configuration model's part is MfxConfigModel's).
    qint64 thisDeviceConnected = 0;
    bool thisReadingIsPending = false;
    bool thisUsercancelOccured = false;
    QPointer<ListBoxExt> thisFocussedListBox;
    bool WeAreFillingEditField = false;
    bool WeAreAdjustingToLanguage = false;
    bool WeAreReInitializingListBox = false;
    qint64 pActiveSpeedTableTemplate = -1;
    qint64 pM4IdentifyRootsLastScrollTop = 0;
    qint64 pM4RootInfoLastScrollTop = 0;
    qint64 pM4MotorsLastScrollTop = 0;
    qint64 pM4Timer1LastScrollTop = 0;
    qint64 pM4LegacyAnalogLastScrollTop = 0;
    qint64 pM4LegacyMMDCCLastScrollTop = 0;
    qint64 pM4SoundsLastScrollTop = 0;
    qint64 pM4MiscLastScrollTop = 0;
    qint64 pM4SpieleweltSimLastScrollTop = 0;
    qint64 pM4SemaphoreKonfigLastScrollTop = 0;
    qint64 pM4SemaphoreServoLastScrollTop = 0;
    qint64 pM4TelemetryLastScrollTop = 0;
    qint64 pM4EnergyLastScrollTop = 0;
    qint64 pM4SUSILastScrollTop = 0;

    // Frame controls.
    QLabel *LabelMainAddr = nullptr;
    ProgressWheel *ChasingArrows1 = nullptr;
    QLineEdit *EditValueMainAddr = nullptr;
    Canvas *CanvasPopAdr = nullptr;
    QLabel *HinweisTextSchreibErfolg = nullptr;
    QPushButton *PushButtonM4Cancel = nullptr;
    QToolButton *BevelButtonRepeatGetCV = nullptr;
    ControlArray<QToolButton, 3> BevelButtonHelp;
    ListBoxExt *ListBoxMainLeft = nullptr;
    Canvas *ListBottomBack = nullptr;
    BottomButton *ListBottomCharSizeDec = nullptr;
    BottomButton *ListBottomCharSizeInc = nullptr;
    BottomButton *ListBottomShowTaskmenu = nullptr;
    QStackedWidget *PagePanelCV = nullptr;

    // The pages, in page order.
    MfxPageIdentify *pageIdentify = nullptr;
    MfxPageInfo *pageInfo = nullptr;
    MfxPageMotor *pageMotor = nullptr;
    MfxPageSpeedTable *pageSpeedTable = nullptr;
    MfxPageMapping *pageMapping = nullptr;
    MfxPageTimer *pageTimer = nullptr;
    MfxPageOutputs *pageOutputs = nullptr;
    std::unique_ptr<MfxPagesLegacy> pagesLegacy;
    MfxPageSound *pageSound = nullptr;
    MfxPageMisc *pageMisc = nullptr;
    MfxPagePlus *pagePlus = nullptr;
    MfxPageSignal *pageSignal = nullptr;
    MfxPageServo *pageServo = nullptr;
    MfxPageTelemetry *pageTelemetry = nullptr;
    MfxPageEnergy *pageEnergy = nullptr;
    MfxPageSusi *pageSusi = nullptr;
    MfxPagePreferences *pagePreferences = nullptr;

    // Sets the window's texts for app().gLanguage; the title names the kind of
    // device given by its connected-device code.
    void AdjustToLanguage(qint64 deviceConnected);
    void AdjustToLanguage() override { AdjustToLanguage(thisDeviceConnected); }

    // Open, activation and resizing. Opening brings the window into its fresh
    // state once; every activation takes the App's device code again and
    // re-captions the window; every resize lays the controls out again.
    void Event_Open();
    void Event_Activate();
    void Event_Resized();
    // Every control and window-level property into the state of a fresh
    // window; the App's settings are shown, never changed.
    void InitWindow();
    void EnableExpertMode(bool enabled);

    // The page names: the rows of the page list. A page outside the list
    // reads "" and is not written.
    QString GetTabPanelCaption(qint64 page) const;
    void SetTabPanelCaption(qint64 page, const QString &text);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The page list and the bar under it (WindowMfxProgrammingNavigation.cpp).
    void buildNavigation(QWidget *content);
    void ListBoxMainLeft_CellBackgroundPaint(QPainter &g, qint64 row, qint64 column, QSize cell);
    void ListBoxMainLeft_Change();
    void PagePanelCV_Change();
    bool ListBottomCharSizeInc_MouseDown(int x, int y);
    bool ListBottomCharSizeDec_MouseDown(int x, int y);
    void ListBottomShowTaskmenu_MouseEnter();
    void ListBottomShowTaskmenu_MouseExit();
    bool ListBottomShowTaskmenu_MouseDown(int x, int y);

    bool m_opened = false;

public:

    // ----------------------------------------------------------- requests
    // (WindowMfxProgrammingRequests.cpp, MfxLink.cpp)

    // The decoder the window works on: an mfx UID (0x4000 to 0x7FFF) goes into
    // the address field in decimal; any other empties the field and shows the
    // error in the status line.
    void SetLocalID(qint64 uid);
    // Takes what the user typed ("16389", "0x4005", "mfx 5"): the field shows
    // the address in decimal from then on; true when it is an mfx UID, else
    // the refusal is shown and the busy indicator goes off.
    bool SolveAddressEditFieldEntry(QLineEdit *field);
    // The UID of the address field for a transfer, after taking the entry;
    // -1 with the field emptied and "Error: invalid address" shown.
    qint64 GetLocalID();
    // The UID the address field names, or -1, touching nothing: for finding
    // the windows a reply belongs to, which must not rewrite fields or show
    // errors in windows it passes over.
    qint64 addressFieldUid() const;
    // "Device offline or not supported", in the error style, with a beep.
    void ShowErrorDeviceNotSupported();
    // The device code the window talks through, taken from the App again.
    void DetectDeviceConnected();
    // Connects the address field's Return and Cancel; the constructor calls
    // it once the frame's controls exist.
    void ConnectRequestControls();

    // The busy indicator: the wheel with Cancel enabled. Whether it is on is
    // kept as a flag, not read from the wheel, so it holds while the window is
    // off screen; the waits of the writes and read sequences poll busy().
    // Both switches clear the cancel flag.
    bool busy() const { return m_busy; }
    void EnableChasingArrowAndCancelButton();
    void DisableChasingArrowAndCancelButton();
    // The wheel hidden and the busy state ended, Cancel left as it is: what a
    // Cancel does to the indicator.
    void HideChasingArrows();

    // The last read request, replayed by "R" (BevelButtonRepeatGetCV).
    qint64 pLastGetCVCalltype = -1;
    qint64 pLastGetCVVehicleID = -1;
    qint64 pLastGetCVnumber = -1;
    qint64 pLastGetCVindex = 0;
    qint64 pLastGetCVlength = 1;
    void InitPrivateLastGetCV();
    // The one way out for every read: call type 0 one byte (count forced to
    // 1), 1 count bytes from index, 2 the six-byte block description at cv.
    // Records the request, checks the UID, chooses the link, switches the
    // busy indicator on and sends. Never waits for the replies.
    void GetMfxCV(qint64 callType, qint64 uid, qint64 cv, qint64 index, qint64 count);
    // The groups named "Info" in the directory of the function-mapping block.
    qint64 GetMFXFunctionCount() const;

    // Read requests. A Cancel makes single and multiple reads send nothing, so
    // a structure scan or a reply handler's chain stops; a read the user
    // starts (a read button, the scan button) calls BeginUserRead first,
    // which clears a Cancel left from earlier, so the click is not lost.
    void BeginUserRead();
    void MakeSingleCVMFXRequest(qint64 cv, qint64 index, bool addToDirectory);
    void MakeMultipleCVMfxRequest(qint64 cv, qint64 index, qint64 count);
    // cv 0 starts a structure scan: the model is reset first, the pages too
    // when CheckBoxClearValuesOnNewSearch is ticked.
    void MakeBlockbeschreibungMfxRequest(qint64 cv);
    void MakeAllSpeedTableMFXRequest();
    void MakeAllServoListMFXRequest(qint64 servo);
    // Wakes the mfx accessory decoders before a scan; no decoder address.
    void MakeEnableSemaphoreMFXRequest();
    // Index 0 of CVs first .. first + count - 1, one read every
    // App.gDelayTicksBetweenMfxCVRead ticks, until done or cancelled.
    void MakeCVZeroMfxRequest(qint64 first, qint64 count);

private:
    // The speed table's request, once its list was emptied.
    void sendSpeedTableRead();

    bool m_busy = false;

public:

    // ------------------------------------------------------ reads in flight
    // (WindowMfxProgrammingReadWatch.cpp, MfxReadWatch.cpp, MfxShownValues.cpp)
    //
    // Every read that goes out is awaited byte by byte, and every read ends:
    // with its last byte, or with its time-out (the write's, counted from the
    // request and again from each byte that comes), which names the bytes
    // that did not come in the status line. The busy indicator goes off once
    // no read is awaited, no write waits for its confirmation and no paced run
    // of reads holds it. A read that empties its controls first puts back what
    // it emptied when it fails (no link, its time-out, Cancel); what its
    // bytes filled in stays.

    // Runs emptying, then send: the reads send makes belong to this read
    // action, and so do those that the handlers of their replies make.
    void ReadAfterEmptying(const std::function<void()> &emptying, const std::function<void()> &send);
    // Ends every awaited read at once as its time-out would; with none
    // awaited, the busy indicator goes off. For a wait with a time-out of its
    // own.
    void EndAwaitedReadsAsTimedOut();
    bool readsAwaited() const;

    // Holds the busy indicator through a run of reads paced by the read
    // delay: the run switches it off at its end, the replies between its
    // reads do not.
    class PacedReadRun
    {
    public:
        explicit PacedReadRun(WindowMfxProgramming &window);
        ~PacedReadRun();
        PacedReadRun(const PacedReadRun &) = delete;
        PacedReadRun &operator=(const PacedReadRun &) = delete;

    private:
        QPointer<WindowMfxProgramming> m_window;
    };

    // The byte the decoder is known to hold: the last one read from it or
    // confirmed written to it; none after a decoder reset.
    std::optional<qint64> knownDecoderByte(qint64 uid, qint64 cv, qint64 index) const;

private:
    // A request for these bytes goes out now: they are awaited, for the read
    // action running.
    void awaitRead(qint64 uid, qint64 cv, qint64 index, qint64 count);
    // A read request was made for the read action running, sent or not.
    void noteReadRequested();
    // A byte that came: noted as known, and taken by the read owed it.
    MfxReadWatch::Taken takeReadByte(qint64 cv, qint64 index, qint64 value);
    // After the byte's handler ran.
    void readByteRouted(const MfxReadWatch::Taken &taken);
    void checkOverdueReads();
    void endOverdueReads(const QList<MfxReadWatch::Read> &reads);
    // Cancel, or no link: every read under way fails, without a report.
    void failReadsUnderWay();
    bool writeAwaitsConfirmation() const;
    void endBusyUnlessSomethingRuns();
    void settleEmptiedRead(qint64 context);
    void failEmptiedRead(qint64 context);
    void readOfContextCompleted(qint64 context);
    void putBackEmptied(const QList<MfxShownValues::Change> &changes);
    void noteDecoderByte(qint64 uid, qint64 cv, qint64 index, qint64 value);
    void forgetDecoderBytes(qint64 uid);
    // The known bytes of (cv, index .. index + count - 1) into the page that
    // shows them, as a read's replies would be; false, showing nothing, when
    // a byte is not known or is none a page shows.
    bool showKnownDecoderBytes(qint64 uid, qint64 cv, qint64 index, qint64 count);

    struct EmptiedRead
    {
        QList<MfxShownValues::Change> changes;
        bool open = true; // its requests are still being made
        bool requested = false;
        bool sent = false;
    };
    std::map<qint64, EmptiedRead> m_emptiedReads;
    MfxReadWatch m_readWatch;
    QTimer *m_readWatchTimer = nullptr;
    // The read action the requests made now belong to; 0 for none.
    qint64 m_readContext = 0;
    qint64 m_lastReadContext = 0;
    int m_pacedReadRuns = 0;
    QHash<qint64, quint8> m_decoderBytes;

public:

    // --------------------------------------------------- writes and reports
    // (WindowMfxProgrammingWrites.cpp, WindowMfxProgrammingReports.cpp)

    // The reports of the status line. Errors are red, bold except in Japanese;
    // each report but Cancel switches the busy indicator off.
    void ResponseToInvalidLineSelected();
    void ResponseToNoEntrySelected();
    void ResponseToNoValidMfxAddress();
    void ResponseToTimeout(qint64 uid, qint64 cv, qint64 index, bool isWrite);
    // A read that no link can carry: it would never be answered, so it ends
    // here, and the scan or read sequence it belongs to stops as on a Cancel.
    void ResponseToNoConnection();
    // The Cancel button: the write waiting now ends at once and its operation
    // writes nothing more; a running structure scan requests nothing more.
    void ResponseToUserCancellation();
    // The decoder's answer to a written byte, shown whatever it names. It ends
    // the wait of that very byte (UID, CV and index) only; while a write still
    // waits for its own byte the busy indicator stays on.
    void ResponseToWriteMfxCV(qint64 uid, qint64 cv, qint64 index, bool ok);
    // Text in the error style, for any error the window reports.
    void ShowStatusError(const QString &text);

    // How a write of a row's bytes ended. One that went out but was not
    // confirmed in every byte (time-out, refusal, Cancel) leaves the row
    // showing the bytes the decoder is known to hold; with a byte not known,
    // the row is left to its caller.
    enum class WriteEnd { NotSent, Confirmed, Unconfirmed };

    // The writes. Each returns once its last byte was confirmed, timed out or
    // cancelled; UID and link are taken once at the start.
    WriteEnd SendSingleCVMFXValue(qint64 cv, qint64 index, qint64 value);
    // Byte k of hexText (two hex digits each, in text order) goes to index + k.
    // A text that is not 2 * count hex digits is refused whole: nothing is sent.
    // Cancel stops the run after the byte in flight.
    WriteEnd SendMultipleCVMFXValues(qint64 cv, qint64 index, qint64 count, const QString &hexText);
    // The reset command (198 to CV 0, index 4) restores the decoder's settings.
    void SendMFXDecoderReset();

    // The frame of every write operation, list writes included, and its
    // confirmed writes of one byte each (MfxWriteOperation.h).
    class WriteOperation;

protected:
    // Closing during a write ends its waits; the window goes once they unwound.
    void closeEvent(QCloseEvent *event) override;

private:
    // The bytes of one row (valueAt gives byte k, for index + k), each one
    // confirmed write, inside one write operation.
    WriteEnd writeRow(qint64 cv, qint64 index, qint64 count, const std::function<qint64(qint64)> &valueAt);

    // The operations running, innermost last.
    QList<WriteOperation *> m_writeOperations;
    bool m_closing = false;
    bool m_deleteWhenWritesEnd = false;

public:

    // -------------------------------------------------- model and routing
    // (WindowMfxProgrammingRouting.cpp)

    // One byte read from the window's decoder: hands it to the handler that
    // the model's current state names for this CV and index (MfxReplyRouting).
    void ResponseToCVDataAvailable(qint64 cv, qint64 index, qint64 value);
    // The open mfx windows, oldest first (deleted ones drop out).
    static QList<WindowMfxProgramming *> openWindows();

Q_SIGNALS:
    // Every byte ResponseToCVDataAvailable took, with the MfxReplyStep (as int)
    // that received it; lets the traffic be followed without the handlers.
    void cvReplyRouted(qint64 cv, qint64 index, qint64 value, int step);

private:
    // The byte into the handler route names.
    void routeDecoderByte(const MfxReplyRoute &route, qint64 cv, qint64 index, qint64 value);
    // Keeps the window in the list of open windows for its lifetime.
    struct OpenWindowEntry
    {
        explicit OpenWindowEntry(WindowMfxProgramming *window);
        ~OpenWindowEntry();
        OpenWindowEntry(const OpenWindowEntry &) = delete;
        OpenWindowEntry &operator=(const OpenWindowEntry &) = delete;
        WindowMfxProgramming *window;
    };
    OpenWindowEntry openWindowEntry{this};

public:

    // ------------------------------------------------------ structure scan
    // (WindowMfxProgrammingScan.cpp, MfxScanSteps.cpp)
    //
    // A scan is a chain: each reply handler sends the next request, so one
    // structure request is outstanding at a time. Root description, root
    // elements, group offsets, block descriptions, then the chosen blocks'
    // directories (SetMFXZeroIndex) one CV after the other.

    // The scan button: prefix byte, the central unit's warning, then the root
    // description. The short ways start at the block descriptions with the
    // offsets locomotive decoders use.
    void PushButtonM4RootBlockbeschreibung_Action();
    void PushButtonM4ShortWayMotor_Action();
    void PushButtonM4ShortWayspieleweltSim_Action();
    // Connects the three buttons; the constructor calls it once.
    void ConnectScanControls();

    // The root lists.
    void InitListBoxM4RootBlockbeschreibung();
    void ReInitListBoxM4RootBlockbeschreibung();
    void InitListBoxM4RootElements(qint64 count, qint64 firstCV);
    void InitListBoxM4RootGroupOffsets();

    // Reply handlers: one byte of the root description, one group offset,
    // one byte of the block description awaited, one root element's type code.
    void SetMFXRootBlockbeschreibung(qint64 index, qint64 value);
    void SetMFXGroupOffsets(qint64 index, qint64 value);
    void SetMFXAnyBlockbeschreibung(qint64 index, qint64 value);
    // The root-element part of SetMFXZeroIndex, for CVs
    // pRootBlockStartCV + 1 .. pRootBlockStartCV + pRootBlockCount.
    void SetMFXRootElementTypeCode(qint64 cv, qint64 value);

    // The steps that run when a phase is complete.
    void CheckM4ValidBlockbeschreibung();
    void CheckM4ValidElements();
    void CheckM4ValidGroupOffsets();
    qint64 GetLastValidEntryM4RootGroupOffsets() const;
    // After the last block description: starts the first chosen block that
    // the decoder has, or ends the scan.
    void StartFirstChosenBlock();
    // Records block k from its description and asks for its first directory
    // CV; true when it did.
    bool CheckM4ValidBlockGroupEntries(qint64 k);

    // Reads the root-information page starts.
    void CheckM4ValidCmdAnalogInfoGroupEntries();
    void CheckM4ValidFirmwareGroupEntries();
    // 0: the function lists from the mapping directory; 1: drive, stand and
    // sensor entries; 2: every mapping entry and the icons; 3: the icons.
    void CheckM4ValidFuncStructure(qint64 phase);

    // A scan that stops before its directories: nothing more will come.
    void EndStructureScan();

public:

    // ------------------------------------------------------ directory scan
    // (WindowMfxProgrammingDirectory.cpp, MfxDirectoryTables.cpp)

    // The type code at index 0 of a CV: a root element's, or a group's in the
    // directory of the first block whose range holds the CV (the root range
    // first). Names the CV's row, records the group in the model and enables
    // its controls; while a scan runs, asks for the next CV, starts the next
    // chosen block or ends the scan.
    void SetMFXZeroIndex(qint64 cv, qint64 value);

private:
    void setMFXBlockGroupTypeCode(qint64 block, qint64 cv, qint64 code);
    void makeDirectoryEnableCall(const MfxEnableCall &call, qint64 cv, qint64 legacyGroup);
    // The check box that admits block type k to a scan; nullptr for none.
    QCheckBox *blockGatingCheckBox(qint64 block) const;
    // After a block's CV answered: its next CV, else the next chosen block,
    // else the end of the scan.
    void continueDirectoryScan(qint64 block, qint64 cv);

public:

    // ------------------------------------------------- group-box enabling
    // (WindowMfxProgrammingEnabling.cpp, MfxGroupBoxTables.cpp)

    // One member per page family: enabled, it enables the group boxes of a
    // group the decoder has and binds their read/write pairs to the bytes the
    // controls stand for (CV, first index, byte count), which the buttons'
    // help tags show; not enabled (with CV -1), it disables the boxes and
    // unbinds the pairs. Ranges first..last run over boxes in rising order,
    // box k's pair at index + (k - first); members outside a page's arrays are
    // passed over. They never talk to the decoder, the model or a list.
    // Motor boxes with pair k in box k; first 999 binds the speed-table pair
    // alone. The braking check boxes follow the block version when cv is the
    // braking group's.
    void EnableGroupBoxMotor(qint64 cv, qint64 first, qint64 last, qint64 index, qint64 count, bool enabled);
    void EnableGroupBoxSemaphoreKonfig(qint64 cv, qint64 first, qint64 last, qint64 index, qint64 count,
                                       bool enabled);
    // One byte per box, from index 1.
    void EnableGroupBoxTimer(qint64 cv, qint64 first, qint64 last, bool enabled);
    // One byte per box, from index 1.
    void EnableGroupBoxRandom(qint64 cv, qint64 first, qint64 last, bool enabled);
    // Boxes 1 and 2 are the servos, whose list pairs read from index 1.
    void EnableGroupBoxSemaphoreServo(qint64 cv, qint64 first, qint64 last, qint64 count, bool enabled);
    void EnableGroupBoxSound(qint64 box, qint64 cv, qint64 index, bool enabled);
    void EnableGroupBoxTelemetry(qint64 box, qint64 cv, qint64 count, bool enabled);
    // Boxes 0 to 8; box 6 (over-current information) binds its four rows to
    // indexes index to index + 3 and shows their labels.
    void EnableGroupBoxMisc(qint64 box, qint64 cv, qint64 index, qint64 count, bool enabled);
    // size: the group's byte count, shared among the box's pairs.
    void EnableGroupBoxSpieleweltSim(qint64 box, qint64 cv, qint64 size, bool enabled);
    void EnableGroupBoxCmdAnalog(qint64 cv, qint64 index, qint64 count, bool enabled);
    // The name, user, symbol and firmware boxes; the analog-command box always
    // goes off, as only its own group enables it.
    void EnableGroupBoxRootInfoFirmware(bool enabled);
    // Parts first..last (0 info byte, 1 flags, 2 functions, 3 address or
    // speed range) of legacy group 0 to 4, each read from index 1 of cv; shows
    // the part's first count fields, and for part 3 its labels captioned by
    // type (see MfxGroupBoxTables::legacyAddressLabel).
    void EnableGroupBoxLegacy(qint64 group, qint64 cv, qint64 first, qint64 last, qint64 count, qint64 type,
                              bool enabled);
    // Where a legacy group's controls begin, for the control's group box when
    // the control sits in one, else for group: the group's number, its first
    // edit field, function check box and read button; -1 for none.
    qint64 GetGroupBoxLegacyIndex(const QWidget *control) const;
    qint64 GetGroupBoxLegacyFirstEditField(const QWidget *control, qint64 group) const;
    qint64 GetGroupBoxLegacyFirstFuncCheckBox(const QWidget *control) const;
    qint64 GetGroupBoxLegacyFirstReadButton(const QWidget *control, qint64 group) const;

public:

    // ------------------------------------- mapping controls and list set-up
    // (WindowMfxProgrammingMapping.cpp, WindowMfxProgrammingListSetup.cpp)

    // One function of the mapping block, offset counted from the block's start
    // CV: its pair of icon rows and its forward and reverse rows; the 16-function
    // rows carry their offset and mapping CVs only in a version-1 block. "Drive"
    // and "Stand" take the mapping list's words for them.
    void EnableFuncMapping(const QString &name, qint64 value);
    // The rows of one 64-function mapping group of size bytes at offset: one
    // per whole three-byte entry, none in a version-1 block.
    void EnableFuncMapLine64(qint64 size, qint64 offset);
    // Shows the mapping list the block version calls for, fits the lists
    // beside the icon list and sets the 16-function columns for the decoder
    // type chosen in PopupMenuM4FuncMapping.
    void AdjustFuncMappingListboxAccordingToDecoderType();

    // The page lists with a fixed row structure, in their starting state.
    void InitListBoxSpeed();
    void InitListBoxServo(qint64 servo);
    void InitListboxFuncBasic();
    void InitListboxOutputs();
    void InitListBoxM4VersionStrings();
    // Resets the configuration model to knowing nothing of a decoder; touches
    // no control and keeps the scan bookkeeping.
    void InitPrivateM4CVProperties();

private:
    // Read and write mapping wait for a decoder type; the icons can always be
    // read once a function is known.
    void enableMappingButtons();

public:

    // ------------------------------------------------ directories 7-13
    // (WindowMfxProgrammingDirectory.cpp, MfxDirectoryTables.cpp)

    // Energy groups 0 to 4: the box on or off and its pairs bound one byte
    // each from index 1 (group 0 also its 32 bit boxes); count is not used.
    // Any other group: nothing.
    void EnableGroupBoxEnergy(qint64 group, qint64 cv, qint64 count, bool enabled);
    // SUSI groups 0 to 5: the box on or off and its pair bound to count bytes
    // from index 1; groups 3 to 5 also switch their value list. Any other
    // group: nothing.
    void EnableGroupBoxSUSI(qint64 group, qint64 cv, qint64 count, bool enabled);

public:

    // ------------------------------------------------ converters and clearings
    // (WindowMfxProgrammingConverters.cpp, MfxValueConverters.cpp,
    // WindowMfxProgrammingClearing.cpp)

    // An MM2 address 0..255 and the legacy byte that stores it, both ways;
    // -1 for a number outside 0..255.
    static qint64 AdresseMM2ToCVmfx(qint64 address);
    static qint64 CVmfxToAdresseMM2(qint64 byte);
    // One byte of a size-byte number (position 1 the most significant) into
    // the field that shows the whole number in decimal; its other bytes keep
    // what the field held. Nothing for no field or a position outside 1..size.
    void FillEditFieldWithNumericalBigEndian(QLineEdit *field, qint64 size, qint64 position, qint64 value);
    // The gear field from the two gear-ratio bytes, in the byte order the
    // little-endian check box chooses.
    void AdjustMotorGearByteToLittleEndian();
    // Shows the first template the speed table equals as active, or, when it
    // equals none, the one shown so far as inactive again.
    void CheckListBoxCVSpeedForTemplate();
    // The address in decimal into the address field; flag is not used.
    void ChangeLokAdresse(qint64 address, bool flag);
    // Nothing to ask yet: 0.
    qint64 AskForAddressViaPopupMenuWithIcons();

    // The page clearings: each empties one page's (or part's) values and
    // switches its group boxes off, unbinding their read/write pairs. Lists
    // keep their rows and the cells that name them; nothing of the model or
    // the window's state changes.
    void ClearAllAnalogCmdInfoCVs();
    // Edit fields 0 to 63: the wider groups of a later decoder use 32 to 63.
    void ClearAllLegacyCVInputFields();
    void ClearAllMiscCVInputFields();
    // Sliders 18 to 24 and 29 are not plain values and keep their places.
    void ClearAllMotorCVInputFields();
    void ClearAllNameAndUserCVInputFields();
    void ClearAllOutputsCVs();
    void ClearAllSemaphoreAndServoCVInputFields();
    void ClearAllSoundCVInputFields();
    void ClearAllSpieleweltSimCVInputFields();
    void ClearAllTargetCVInputFields();
    void ClearAllTelemetryCVInputFields();
    void ClearAllTimerCVInputFields();
    void ClearAllVersionStringCVs();

public:

    // ------------------------------------------- outputs and read sequences
    // (WindowMfxProgrammingOutputs.cpp, MfxOutputKinds.cpp,
    // WindowMfxProgrammingReadSequences.cpp)

    // The row of the output at cv in ListboxOutputs, appended when there is
    // none yet: "#NN" from number (its place in the outputs block), kind text
    // and name, byte count, and the value columns the kind has no use for
    // made plain. A name's running number is the row's place among the rows
    // of its kind; a kind outside 16..26 writes column 0 only.
    void EnableOutputs(qint64 cv, qint64 number, qint64 kind, qint64 count);
    // The user may not edit a plain cell, whatever its column allows.
    static bool IsOutputsCellPlain(const ListBoxExt *list, qint64 row, qint64 column);

    // Name, target, analog-command information (when the decoder has it) and
    // function icons, one step after the other; each step waits on the tick
    // clock until its replies turned the busy indicator off, a step still busy
    // after App.gDelayTicksBetweenMfxCVRead is reported as a read time-out
    // naming the bytes that did not come. A Cancel during the name step ends
    // the sequence.
    void ReadBasicM4LocoValues();
    // One request per output row (its CV and byte count from the row's tags),
    // App.gDelayTicksBetweenMfxCVRead apart; the replies are not awaited. A
    // Cancel during a pause ends it.
    void ReadAllOutputsGroupEntries();
    // The blocks a scan reads: 0 those of a locomotive decoder, 1 those of an
    // accessory decoder, anything else none of them.
    void SetAreasToReadToDecoderType(qint64 kind);
    // Clear on a new search, function mapping and basic values only.
    void PrepareWindowForM4LocoDataRetrieve();

    // The read actions the basic-value sequence pushes. Root information 0
    // name, 1 user, 2 target: its fields emptied, then its bytes asked for;
    // a group the decoder lacks only beeps.
    void PushButtonRootInfoReadCV_Action(qint64 index);
    void PushButtonM4CmdAnalogInfoScan_Action();
    // Read all outputs: the old values go first.
    void PushButtonOutputsReadAllCVs_Action();
    // Runs a user's read loop unless that loop already runs: its pauses run
    // events, a second press of its button among them, and a loop inside the
    // first would ask for everything twice. The window may be gone when the
    // loop returns.
    void RunReadLoopOnce(bool &running, const std::function<void()> &loop);
    void RadioButtonM4RootReadLocoOrSignal_Action(qint64 index);
    // Connects Read all outputs and the decoder-kind radio buttons; the
    // constructor calls it once.
    void ConnectOutputsAndReadSequenceControls();

Q_SIGNALS:
    // The basic-value read of a scan's end begins.
    void basicValueReadStarted();

public:

    // ---------------------------------------------------------- list writes
    // (WindowMfxProgrammingListWrites.cpp, MfxListWrites.cpp)
    //
    // The write buttons of the mapping, outputs, servo and speed-table pages:
    // the rows to write, byte by byte, each a confirmed write of one write
    // operation. A row loses its changed mark only when every byte it holds
    // went out and the decoder confirmed each; otherwise it keeps the mark and
    // the status line names it at the end. While a list write runs, any other
    // transfer of the window is refused with a beep.

    // The mapping page's write button: selects exactly the changed rows of the
    // icon list and of the mapping list of the block's version, then writes.
    void SendAllChangedMappingMFXValues();
    // The selected 16-function rows, bytes by the decoder type chosen in
    // PopupMenuM4FuncMapping, then the selected icon pairs.
    void SendAllSelectedMapping16MFXValues();
    // The selected 64-function rows (three bytes from the row's first index),
    // then the selected icon pairs.
    void SendAllSelectedMapping64MFXValues();
    // The outputs page's write button: the changed rows become the selection.
    void SendAllChangedOutputsMFXValues();
    void SendAllSelectedOutputsMFXValues();
    // The selected rows of servo list servo (0 or 1), row r to index r + 1.
    void SendAllServoListMFXValues(qint64 servo);
    // The selected speed steps 2 to 27, row r to index r + 2; steps 1 and 28
    // alone are refused.
    void SendAllSpeedTableMFXValues();

    // Byte k of an outputs row, from the cell its kind keeps it in (an empty
    // cell reads 0); -1 for a byte the row keeps no value for and a row
    // outside the list: such a byte is never written.
    qint64 ListBoxOutputsGetM4Value(qint64 row, qint64 k) const;
    // An outputs row's changed flag (tag of column 10); false outside the list.
    bool ListBoxOutputsIsChanged(qint64 row) const;
    void ListboxOutputsMarkAsChanged(qint64 row, bool changed);

    bool listWriteRunning() const { return m_listWriteRunning; }
    // True, with a beep, while a list write runs: the caller starts nothing.
    bool refuseDuringListWrite();
    // Connects the four pages' write buttons; the constructor calls it once.
    void ConnectListWriteControls();

private:
    struct ListWritePass;
    struct ListWriteReport;
    // A list write the user starts: refused while any write runs; else the
    // cancel flag of an earlier Cancel is cleared.
    bool beginListWrite();
    // The steps before the first byte: target, address, selection, link.
    // The operation when rows are to be written; nullptr when a guard ended
    // the write (busy indicator off).
    std::unique_ptr<WriteOperation> openListWrite(bool targetFound, const std::function<bool()> &anySelected,
                                                  const std::function<bool()> &selectionAccepted = {});
    void runListWritePass(WriteOperation &operation, const ListWritePass &pass, ListWriteReport &report);
    // The icon pass after a mapping pass: the function entries of the first
    // end rows of the icon list, two rows per function.
    void runIconListWritePass(WriteOperation &operation, qint64 end, bool uploadArrow, ListWriteReport &report);
    void writeListRow(WriteOperation &operation, const ListWritePass &pass, qint64 row, ListWriteReport &report);
    void showListWriteReport(const ListWriteReport &report);

    bool m_listWriteRunning = false;

public:

    // ---------------------------------------------------- zoom and menus
    // (WindowMfxProgrammingZoom.cpp, WindowMfxProgrammingMenus.cpp)

    // The window's text size s on every control of every page: lists s (the
    // mapping lists s - 1, the root lists and block directories s - 2), group
    // boxes, labels and check boxes s - 1, other controls as they are; the
    // speed curve's points s - 6 (6 for 0 or less). The labels of the
    // what-to-read box and the servo curves keep theirs. A text size below 1
    // is shown at 1. Nothing is laid out again.
    void SetToFontSize(qint64 size);
    // The size the page list carries: the window's current one.
    qint64 currentTextSize() const;

    // MenuClient: File > Close, the Edit commands and the three zoom items.
    bool handlesMenuItem(const QString &name) const override;
    void menuAction(const QString &name) override;
    void enableMenuItems(MenuBar1 &menus) override;

    // Carries out the command whose current menu caption (or contextual-menu
    // text) is text, on the focused list or the shown page's list; true when
    // it named one of the window's commands and its conditions held.
    bool UnifiedCMMAction(const QString &text);

    // The menu handlers: each passes its item's current caption on.
    bool _EditCut_Action();
    bool _EditCopy_Action();
    bool _EditCopySpecial_Action();
    bool _EditClear_Action();
    bool _EditSelectAll_Action();
    bool _EditDeselectAll_Action();
    bool _ViewZoomIn_Action();
    bool _ViewZoomOut_Action();
    bool _ViewZoomDefault_Action();
    // Closes the window without asking; false.
    bool _AblageSchliesseFenster_Action();

    // The list an Edit command without a focused list works on: the speed
    // table on its page, the version list on the information page, the
    // mapping list shown on the mapping page; else none.
    ListBoxExt *pageEditList() const;
    // The mapping list shown beside the function list.
    ListBoxExt *visibleMappingList() const;

    // Makes a list's focus set thisFocussedListBox; the constructor calls it
    // once.
    void ConnectFocusTracking();

private:
    // The list the clear rule empties for the shown page and focus; nullptr
    // when it empties none. Sets acts to whether the rule found an action.
    ListBoxExt *clearRuleList(bool &acts) const;
    // Clear, or Cut (cut): the rows it empties are copied first.
    bool runClearRule(bool cut);
    void runSelectRule(ListBoxExt *list, bool select);
    bool copyGraphic();

public:

    // ---------------------------------------------------- clipboard exports
    // (WindowMfxProgrammingClipboard.cpp, texts in MfxClipboardTexts)

    // The selected rows of list (or the row at its selection index) as
    // "CV c, Idx i =" lines with the row's cells. Each row names the CV and
    // index it is written to: the speed table the decoder's speed-table CV and
    // index row + 2, servo list i its servo CV and index row + 1; any other
    // list cv and the number in the row's first cell plus indexOffset. Nothing
    // to copy leaves the clipboard as it was.
    void EditCopySpecialActionCVlist(ListBoxExt *list, qint64 cv, qint64 indexOffset);
    // "(a,b,...)" of one column of all rows of list.
    void EditCopySpecialActionCValueSequence(ListBoxExt *list, qint64 column);
    // The values page shows, one "label = value" line each, for its enabled
    // groups; an empty text for a page with none.
    void EditCopySpecialActionPanelM4values(qint64 page);

    // ------------------------------------------------------------ layout
    // (WindowMfxProgrammingLayout.cpp, rules in MfxLayout.h)
public:
    // Fits every page to the content area's size; the design places are taken
    // once, on the first call, so a pass never builds on an earlier one.
    void AdjustControlsToWindowSize();
    // True when control lies vertically within the band canvas covers (window
    // coordinates); changes nothing.
    bool AdjustControlToBackgroundCanvas(const QWidget *control, const QWidget *canvas) const;
    // The status line shows its whole report. One too long for its place
    // beside the address field takes the head's width under the field and
    // the height its lines need, and the Cancel row and the page list's top
    // move down by as much; the list still reaches the bar and keeps a few
    // rows. A report that fits beside the field, or none, puts the head back.
    // Runs with every report, caption, layout pass and zoom, and after a
    // request empties the line; true when the line shows its whole text.
    bool FitStatusLine();

protected:
    // The status line's parent hears of each change of the line's text.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct LayoutCache;
    std::shared_ptr<LayoutCache> m_layoutCache;
    struct StatusLineDesign;
    std::shared_ptr<StatusLineDesign> m_statusLineDesign;

public:

    // --- motor values ---
    // (WindowMfxProgrammingMotorValues.cpp, MfxMotorValues.cpp)

    // One byte of a motor group into the control that shows it; a byte of
    // another CV or an index the page shows nothing for changes nothing. The
    // busy indicator goes off after every byte.
    void SetMFXMotorValue(qint64 cv, qint64 index, qint64 value);
    // The pop-up row of the number text begins with; empty text, text without
    // a number and numbers without a row select none.
    void SetMFXMotorTypePopupMenu(const QString &text);
    void SetMFXMotorAnalogReglerPopupMenu(const QString &text);
    void SetMFXMotorAnalogTypPopupMenu(const QString &text);
    // The braking boxes from a flag byte, each box the bit it is numbered by.
    void SetMFXMotorBremsstreckenValue(qint64 value);
    void SetMFXMotorBremswegKonfigValue(qint64 value);

private:
    // --- root information values ---
    // (WindowMfxProgrammingRootInfoValues.cpp, MfxRootInfoValues.cpp)
    qint64 rootElementCV(MfxRootInfo::VersionElement element) const;
    void setVersionByte(MfxRootInfo::VersionElement element, qint64 index, qint64 value);
    // After an element's last byte: the next element's request, or the end of
    // the read with the busy indicator off.
    void continueVersionRead(MfxRootInfo::VersionElement element);
    void setNameByte(bool user, qint64 index, qint64 value);
    void setTargetByte(qint64 index, qint64 value);

public:
    // One byte of a root element into the information page: the version
    // list keeps the bytes of its elements and shows their texts once an
    // element's last byte is in, then asks for the next element; name, user
    // name and target bytes go to their fields. A byte of no root element, or
    // of an index or list row the page has no place for, changes nothing.
    void SetMFXFirmwareValue(qint64 cv, qint64 index, qint64 value);
    // Empties the value cells of the selected version rows (all false) or of
    // every row.
    void ReInitListBoxVersionStrings(bool all);
    // The manufacturer of the decoder: an id from 1 is kept, a negative one
    // forgets it, 0 changes nothing.
    void SetActualDecoderManufacturer(qint64 id);
    qint64 GetActualDecoderManufacturer() const;

public:
    // --- sound values ---
    // (WindowMfxProgrammingSoundValues.cpp, MfxSoundValues.cpp)

    // One byte of a sound group into its row's field, the multi-station byte
    // through its own setter; a byte of another CV or an index no row shows
    // changes nothing. The busy indicator goes off after every byte.
    void SetMFXSoundValue(qint64 cv, qint64 index, qint64 value);
    // The multi-station announcement byte: low nibble the station count, bits
    // 4 to 6 the three station boxes, the byte itself in its field. The count
    // and the boxes are set under WeAreReInitializingListBox, so their
    // handlers leave the byte alone.
    void SetEditFieldSoundCVMultibahnhofAnsage(qint64 value);
    // The byte from the count and the boxes into the field; bit 7, which has
    // no control, stays as the field showed it.
    void RecalcSoundCVMultibahnhofAnsage();

    // --- game-world values ---
    // (WindowMfxProgrammingGameWorldValues.cpp, MfxGameWorldValues.cpp)

    // One byte of a game-world group into its field, merged into the field's
    // 16- or 32-bit number where the group holds one; a byte of another CV or
    // an index beyond its group changes nothing. The busy indicator goes off
    // after every byte.
    void SetMFXSpieleweltSimValue(qint64 cv, qint64 index, qint64 value);
    // The control-desk row of the type text begins with; empty text and types
    // without a row select none.
    void SetMFXSpieleweltFahrpultTypePopupMenu(const QString &text);

public:
    // --- legacy values ---
    // (WindowMfxProgrammingLegacyValues.cpp, MfxLegacyValues.cpp)

    // One byte of a legacy protocol group into the edit field of its row: the
    // group from the groups' first CVs, the part from the read button bound
    // to cv. A protocol byte also captions its group box and shows the MM or
    // DCC controls; the address bytes of the third group (#3) show as MM2
    // addresses while the App's setting asks for it. A byte of no group, of no bound part or
    // beyond its part's bytes changes nothing. The busy indicator goes off
    // after every byte.
    void SetMFXLegacyValue(qint64 cv, qint64 index, qint64 value);
    // Function boxes firstBox .. firstBox + 7 from bits 0 to 7 of value;
    // nothing for a first box outside the 272, no box past them.
    void SetLegacyFuncCheckboxesToValue(qint64 firstBox, qint64 value);

    // --- misc values ---
    // (WindowMfxProgrammingMiscValues.cpp)

    // The analog-command counts, the misc groups, the telemetry counters
    // (big-endian, merged byte by byte into the number shown) and the timer
    // and random lines (their sliders). A byte of another CV, or of an index
    // without a control, changes nothing; the busy indicator goes off after
    // every byte.
    void SetMFXCommandAnalogInfo(qint64 index, qint64 value);
    void SetMFXMiscValue(qint64 cv, qint64 index, qint64 value);
    void SetMFXTelemetrieInfoValue(qint64 cv, qint64 index, qint64 value);
    void SetMFXTimerValue(qint64 cv, qint64 index, qint64 value);
    void SetMFXRandomValue(qint64 cv, qint64 index, qint64 value);
    // The random sliders to 0, their fields emptied, the rows disabled and
    // unbound.
    void ClearAllRandomCVInputFields();

public:
    // --- speed table and outputs values ---
    // (WindowMfxProgrammingSpeedTableValues.cpp,
    // WindowMfxProgrammingOutputsValues.cpp, MfxOutputValues.cpp)

    // A read speed value into row `row` (speed step row + 1) of the speed
    // list; the fixed first and last steps and rows outside the list take
    // none. The last stored step (row 26) compares the list with the
    // templates and switches the busy indicator off.
    void SetMFXSpeedtableValue(qint64 row, qint64 value);
    // Empties the value cells of steps 2 to 27, all or the selected ones, and
    // restores the fixed 1 and 255; the template mark stays.
    void ReInitListBoxSpeed(bool all);
    // Marks template t's button (pressed: its pressed picture), the template
    // marked before returning to plain; active false removes the mark. A
    // press on the marked template keeps its marked picture.
    void SetSpeedTableTemplateCanvasActive(qint64 t, bool active, bool pressed);
    // One read byte into the row of the output at cv, in the cell its kind
    // keeps byte `index` in; a logical output's function byte also names the
    // row. A byte without a row or a cell changes nothing.
    void SetMFXOutputsValue(qint64 cv, qint64 number, qint64 index, qint64 value);
    // An edited value cell: its number reduced to a byte with the sign kept
    // (an empty cell stays empty), and the row marked changed.
    void ListBoxOutputsCellActions(qint64 row, qint64 column);

private:
    void redrawSpeedCurve();

public:
    // --- SUSI and energy-buffer values ---
    // (WindowMfxProgrammingSusiValues.cpp, WindowMfxProgrammingEnergyValues.cpp)

    // One byte of a SUSI group: the participant number and CVs 1020 and 1021
    // into their fields whatever the index, a slave byte into row index - 1
    // of the slave's list. A byte of another CV or past the list's rows
    // changes nothing; the busy indicator goes off after every byte.
    void SetMFXSusiInfoValue(qint64 cv, qint64 index, qint64 value);
    // Every SUSI group disabled and unbound, the fields and the lists' values
    // emptied.
    void ClearAllSusiCVInputFields();
    // One byte of an energy-buffer group into the field of its index; a byte
    // of another CV or beyond its group's bytes changes nothing. The busy
    // indicator goes off after every byte.
    void SetMFXEnergyInfoValue(qint64 cv, qint64 index, qint64 value);
    // Every energy group disabled and unbound, the thirteen fields emptied.
    void ClearAllEnergyCVInputFields();

public:
    // --- mapping values ---
    // (WindowMfxProgrammingMappingValues.cpp, MfxMappingValues.cpp)

    // One byte of the function-mapping block: a mapping group's byte into its
    // 16- or 64-function row, decoded as the chosen decoder type says (none
    // chosen: the byte is dropped); otherwise a function entry's byte into its
    // icon rows. A CV no list carries changes nothing. The busy indicator is
    // left to the read that asked for the bytes.
    void SetMFXFuncMapValue(qint64 cv, qint64 index, qint64 value);
    // The byte into the cell of the first 64-function row of group cv whose
    // three bytes include index; no such row, no change.
    void ListBoxFuncMapping64SetValueM4(qint64 cv, qint64 index, qint64 value);

private:
    // The first 64-function row of group cv at or after row from; -1 for none.
    qint64 firstMapping64Row(qint64 cv, qint64 from) const;
    void setMapping64Value(qint64 from, qint64 cv, qint64 index, qint64 value);

public:
    // --- servo and signal values ---
    // (WindowMfxProgrammingServoValues.cpp, WindowMfxProgrammingSignalValues.cpp)

    // One byte of the servo block: the support points into their field (any
    // byte of that group ends the busy state), a servo's points 1 to 16 into
    // its list with the curve redrawn, the busy state ending with point 16. A
    // byte of another CV or of an index the page has no place for changes
    // nothing.
    void SetMFXSemaphoreServoValue(qint64 cv, qint64 index, qint64 value);
    // Empties the value cells of a servo list, all rows or the selected ones,
    // under WeAreReInitializingListBox, and redraws its curve.
    void ReInitListBoxServo(qint64 servo, bool all);
    // One byte of the accessory configuration block into the field of its
    // group (addresses merged into their 16-bit number, high byte first) or
    // the sidings list; every byte ends the busy state, shown or not.
    void SetMFXSemaphoreKonfigValue(qint64 cv, qint64 index, qint64 value);
    // The turntable's 30 sidings "#1".."#30": track and polarity boxes (bits
    // 0 and 1) and the byte as editable text.
    void InitListBoxSemaphoreKonfigSidings();
    // Empties the sidings of the selected rows (all false) or of every row,
    // under WeAreReInitializingListBox.
    void ReInitListBoxSemaphoreKonfigSidings(bool all);
    // One siding's byte into its row; a row outside the list changes nothing.
    void SetListBoxSemaphoreKonfigSidingsValue(qint64 row, qint64 value);

private:
    // The servo whose list group cv is; -1 for none.
    qint64 servoOfCV(qint64 cv) const;
    void redrawServoCurve(qint64 servo);

public:
    // --- head and structure page handlers ---
    // (WindowMfxProgrammingHeadStructureHandlers.cpp)

    // Connects the head's canvas, the structure lists and labels, the
    // analog-command Read, the legacy calculator and the page scroll bars; the
    // constructor calls it once. Return in the address field and Cancel are
    // the request controls' (ConnectRequestControls).
    void ConnectHeadAndStructureHandlers();
    // The "?" buttons show their help only as a help tag, "Help" in the
    // current language; pressing one does nothing.
    void AdjustHelpButtonsToLanguage();
    // The canvas beside the address field takes the press, and nothing
    // happens: true.
    bool CanvasPopAdr_MouseDown(int x, int y);

    // The structure lists (root description, root elements, group offsets
    // and the fourteen directories) share one family of handlers. The menu
    // carries the list's edit items; a chosen item makes the list the focused
    // one and goes to UnifiedCMMAction, whose answer it returns; none chosen
    // (nullptr) changes nothing and answers false.
    bool StructureList_ConstructContextualMenu(ListBoxExt *list, QMenu &base);
    bool StructureList_ContextualMenuAction(ListBoxExt *list, const QAction *chosen);
    void StructureList_GotFocus(ListBoxExt *list);
    // A mouse-down on one of the eleven what-to-read labels flips its check
    // box: true. Any other control: false.
    bool CheckBoxLabelRead_MouseDown(const QWidget *label);
    // The analog-command group's Read button, as the user presses it.
    void PushButtonM4CmdAnalogInfoScan_Clicked();

    // The hidden legacy calculator (shown only while debugging): a real MM2
    // address to the byte a decoder stores for it, and back.
    void PushButtonHiddenLegacyCalcMM2_Action();
    void PushButtonHiddenLegacyCalcBinary_Action();
    // A calculator field's number: hexadecimal with a 0x, h or HEX marker,
    // else the decimal number the text begins with, cut toward zero (0 for
    // none).
    static qint64 HiddenLegacyCalcNumber(const QString &text);

    // The page scroll bars of the structure, information, motor, sound and
    // game-world pages: the bar's value places the page's content.
    void ScrollBarIdentifyRoots_ValueChanged();
    void ScrollBarRootInfo_ValueChanged();
    void ScrollBarMotors_ValueChanged();
    void ScrollBarSounds_ValueChanged();
    void ScrollBarSpieleweltSim_ValueChanged();

private:
    // Moves canvas's content to the offset bar asks for and keeps it in
    // lastScrollTop; a page no taller than its view stays at its top.
    static void scrollPageCanvas(Canvas *canvas, QScrollBar *bar, qint64 contentHeight, qint64 &lastScrollTop);
public:
    // --- page rows (handler core) ---
    // (WindowMfxProgrammingPageRows.cpp, MfxPageRows.h, MfxValueCheck.h)
    // The one read and write path of the pages' rows; MfxPageRows.h tells how
    // a page builds its handlers on them.

    // Beeps and answers false when the row's group is absent; else runs clear
    // and requests the row's bytes, clear undone when the read fails.
    bool ReadPageRow(const MfxPageRows::Row &row, const std::function<void()> &clear);
    // Beeps when the group is absent; refuses text the value check does not
    // take for the row's byte count; else writes it, one byte or the row's
    // bytes high byte first. How the write ended, or nothing when no write
    // was made.
    std::optional<WriteEnd> WritePageRow(const MfxPageRows::Row &row, const QString &text);
    // The same for the text of a field, which a refusal takes back to the
    // value it held, and whose text then follows the write's end
    // (SettleOfferingFields).
    std::optional<WriteEnd> WritePageRow(const MfxPageRows::Row &row, QLineEdit *field);
    // A row kept in one field per byte, each checked as one byte, sent in the
    // order given.
    std::optional<WriteEnd> WritePageRowBytes(const MfxPageRows::Row &row, const QStringList &byteTexts);
    std::optional<WriteEnd> WritePageRowBytes(const MfxPageRows::Row &row, const QList<QLineEdit *> &byteFields);
    // A row whose bytes are held as hex text already (two digits per byte).
    std::optional<WriteEnd> WritePageRowHex(const MfxPageRows::Row &row, const QString &hexText);
    // The fields whose texts a write offered: what they show becomes the
    // value they hold (MfxHeldValues), unless the decoder did not confirm
    // the write; then they go back to the value they held, or show the
    // decoder's known bytes where the write put those in.
    void SettleOfferingFields(const QList<QLineEdit *> &fields, WriteEnd end);
    // The refusal of a typed value: the status line names the range in red,
    // with a beep, and the fields that offered the value go back to what they
    // held.
    void RefuseValue(qint64 byteCount, const QList<QLineEdit *> &offeredBy = {});
    // A refusal's words in the status line with a beep, shown whole.
    void ShowRefusal(const QString &text);
    // The status line's error, and a message with the same words when the
    // line cannot show them whole.
    void ShowStatusErrorWhole(const QString &text);
    // Of the fields, those whose text is no whole number of 0..255.
    static QList<QLineEdit *> refusedByteFields(const QList<QLineEdit *> &fields);
    // Wires one page row's read and write buttons, edit field and slider (any
    // of them may be missing) to the page's handlers, each called with the
    // row.
    using RowHandler = void (WindowMfxProgramming::*)(qint64);
    void ConnectPageRow(qint64 row, QPushButton *read, QPushButton *write, QLineEdit *field, QSlider *slider,
                        RowHandler onRead, RowHandler onWrite, RowHandler onTextChange, RowHandler onSliderChange);

    // WeAreFillingEditField for the run of an edit field's change handler; it
    // is false afterwards, also when it was set before.
    class FillingEditField
    {
    public:
        explicit FillingEditField(WindowMfxProgramming &window) : m_window(window)
        {
            m_window.WeAreFillingEditField = true;
        }
        ~FillingEditField() { m_window.WeAreFillingEditField = false; }
        FillingEditField(const FillingEditField &) = delete;
        FillingEditField &operator=(const FillingEditField &) = delete;

    private:
        WindowMfxProgramming &m_window;
    };

    // --- motor handlers ---
    // (WindowMfxProgrammingMotorHandlers.cpp, MfxMotorHandlers.cpp)
    // Wired once by the constructor. Each takes the element number of its
    // control: the row, the radio button, or the bit a braking box shows.
    void ConnectMotorHandlers();
    void PushButtonMotorReadCV_Action(qint64 row);
    void PushButtonMotorWriteCV_Action(qint64 row);
    void EditFieldMotorCV_TextChange(qint64 row);
    void SliderMotorCV_ValueChanged(qint64 row);
    void PopupMenuMotorCVType_Change();
    void PopupMenuMotorCVReglerAnalog_Change();
    void PopupMenuMotorCVReglerTyp_Change();
    void RadioButtonMotorCVPWM_Action(qint64 button);
    void CheckBoxMotorCVDirection_Action();
    void CheckBoxMotorCVMBremsstrecke_Action(qint64 bit);
    void CheckBoxMotorCVBremswegKonfig_Action(qint64 bit);
    void EditFieldMotorGearByte_TextChange(qint64 field);
    void CheckBoxMotorGearByteLittleEndian_Action();

    // --- mapping handlers ---
    // (WindowMfxProgrammingMappingHandlers.cpp)
    // Wired once by the constructor. The icon list and the 16-function list
    // beside it show the same functions row for row, so they scroll together
    // and keep one row height.
    void ConnectMappingHandlers();
    // The reads run in the handler, pausing between requests; a press of
    // either while one of them runs is ignored, as it would send every
    // request twice. The end-of-scan sequence starts the icon read too.
    void PushButtonMappingReadIconCVs_Action();
    void PushButtonMappingReadAllCVs_Action();
    // The lists fitted to the decoder type; the read and write buttons are
    // enabled only while a pop-up row names a decoder type.
    void PopupMenuM4FuncMapping_Change();
    void ListboxFuncBasic_RowScrolled();
    void ListboxFuncMapping16_RowScrolled();
    void ListboxFuncMapping16_RowAdded(qint64 row);
    // Copy, clear, cut and select items when the list has rows, then the
    // view items.
    bool ListboxFuncMapping16_ConstructContextualMenu(QMenu &base);
    bool ListboxFuncMapping16_ContextualMenuAction(const QAction *item);
    bool ListboxFuncMapping16_CellClick();
    // A ticked box or an edited cell marks its row for Write mapping.
    void ListboxFuncMapping16_CellEdited(qint64 row);

private:
    bool m_mappingReadRunning = false;

public:
    // --- information page handlers ---
    // (WindowMfxProgrammingInfoHandlers.cpp, MfxInfoHandlers.cpp)
    // Wired once by the constructor. Buttons 0 name, 1 user, 2 target.
    void ConnectInfoHandlers();
    // The user's read of an element: beeps when the decoder lacks it, else
    // empties what shows it and asks for its bytes.
    void PushButtonRootInfoReadCV_Clicked(qint64 button);
    // Name and user as 16 UTF-8 bytes, the target as its eight bytes (an
    // empty field counts as 0; anything but a byte is refused).
    void PushButtonRootInfoWriteCV_Action(qint64 button);
    void EditFieldRootTargetMS1_TextChange();
    void PopupMenuTargetMS1Type_Change();
    // Opens the symbol menu instead of the pop-up's own rows: always true.
    bool PopupMenuTargetMS1Type_MouseDown(int x, int y);
    void EditFieldRootTargetCS2_TextChange(qint64 field);
    void PopupMenuTargetManufacturer_Change();
    void PushButtonM4ScanVersion_Action();

public:
    // --- sound and game-world handlers ---
    // (WindowMfxProgrammingSoundGameWorldHandlers.cpp, MfxSoundGameWorldHandlers.cpp)
    // Wired once by the constructor. Each takes the element number of its
    // control: the row, the field or the multi-station box.
    void ConnectSoundAndGameWorldHandlers();
    void PushButtonSoundReadCV_Action(qint64 row);
    void PushButtonSoundWriteCV_Action(qint64 row);
    void EditFieldSoundCV_TextChange(qint64 row);
    void SliderSoundCV_ValueChanged(qint64 row);
    void PopupMenuSoundCVMultiAnzahl_Change();
    void CheckBoxSoundCVMultiBahnhof_Action(qint64 box);
    void PushButtonSpieleweltSimReadCV_Action(qint64 field);
    void PushButtonSpieleweltSimWriteCV_Action(qint64 field);
    void EditFieldSpieleweltSimCV_TextChange(qint64 field);
    void SliderSpieleweltSimCV_ValueChanged(qint64 field);
    // The user's click on the mode box; a box set by code writes nothing.
    void CheckBoxSpieleweltSimMode_Action();
    void PopupMenuSpieleweltFahrpulttyp_Change();
public:
    // --- speed table and outputs handlers ---
    // (WindowMfxProgrammingSpeedTableOutputsHandlers.cpp)
    // Wired once by the constructor.
    void ConnectSpeedTableOutputsHandlers();

    // The speed table's buttons: a whole-table read, the selected rows written.
    void PushButtonSpeedReadAllSpeedCVs_Action();
    void PushButtonSpeedWriteSelectedSpeedCVs_Action();
    // A template fills the list (nothing is sent) and shows its pressed
    // picture; false when there is no list. The release marks it.
    bool CanvasSpeedTableTemplate_MouseDown(qint64 t);
    void CanvasSpeedTableTemplate_MouseUp(qint64 t);
    // A typed value cell: the curve follows and the templates are compared.
    void ListboxCVSpeed_CellTextChange(qint64 row, qint64 column);
    bool ListboxCVSpeed_ConstructContextualMenu(QMenu &base);
    bool ListboxCVSpeed_ContextualMenuAction(const QAction *chosen);
    bool CanvasCVSpeed_ConstructContextualMenu(QMenu &base);
    bool CanvasCVSpeed_ContextualMenuAction(const QAction *chosen);
    // The border between curve and list moves by x; neither side gets
    // narrower than 81 pixels.
    void CanvasHorizontalSliderCVSpeed_MouseDrag(int x);

    // What the speed table and the servo pages share: the list's and the
    // curve's contextual menus, a chosen item acting on that list, and the
    // splitter between curve and list.
    bool ConstructCurveListMenu(const ListBoxExt *list, QMenu &base);
    bool ConstructCurveMenu(QMenu &base);
    bool CurveListMenuAction(ListBoxExt *list, const QAction *chosen);
    void DragCurveListSplitter(Canvas *splitter, CVCanvas *curve, ListBoxExt *list, int x);
    // The mouse events of such a page's splitter and curve: the splitter shows
    // the east-west cursor and follows the drag; a contextual click on the
    // curve pops up its menu, whose choice acts on the list. Whether the event
    // was taken, or nothing when it is for neither control.
    std::optional<bool> CurveListMouseEvent(QObject *watched, QEvent *event, Canvas *splitter, CVCanvas *curve,
                                            ListBoxExt *list);

    // The mode cell of a physical output and the sound-type cell of a sound
    // output pop up their choice over the marker at the cell's right edge and
    // edit inline elsewhere; other cells are the list's (false).
    bool ListboxOutputs_CellClick(qint64 row, qint64 column, int x);
    void ListboxOutputs_CellBackgroundPaint(QPainter &g, qint64 row, qint64 column, QSize cell);
    // A cell's text is kept when it takes the focus, before an edit; an
    // edited value the check refuses (not a whole number in 0..255) is
    // reported and the cell gets the kept text back.
    void ListboxOutputs_CellGotFocus(qint64 row, qint64 column);
    void ListboxOutputs_CellAction(qint64 row, qint64 column);
    bool ListboxOutputs_ConstructContextualMenu(QMenu &base);
    bool ListboxOutputs_ContextualMenuAction(const QAction *chosen);
    // True when the cell is the pop-up cell of its row's kind.
    bool IsOutputsPopupCell(qint64 row, qint64 column) const;

    // --- language refresh ---
    // (WindowMfxProgrammingLanguage.cpp: AdjustToLanguage, the inline blocks;
    // the shared part in WindowMfxProgrammingCaptions*.cpp; pop-up rebuilds
    // and list headings in WindowMfxProgrammingPopupRebuilds.cpp)
    // The shared part of the refresh, in the order AdjustToLanguage runs it.
    void AdjustButtonsSpeedTableAndMotorToLanguage();
    void AdjustInfoToPlayWorldToLanguage();
    void AdjustSignalToSusiToLanguage();
    void AdjustListBoxHeadingsToLanguage();
    void AdjustListBoxRowsToLanguage();
    void AdjustBewegungsmusterPopupToLanguage(QComboBox *popup);
    void AdjustUeberblendenPopupToLanguage(QComboBox *popup);
    // The decoder types of the block-4 version, keeping the chosen position
    // where it still exists, else the manufacturer's; also run by the scan.
    void AdjustSelectDecoderTypePopupToLanguage(QComboBox *popup);
    // Controls the refreshes looked for and did not find; zero in a window
    // built whole.
    int LanguageMissingControls() const { return m_languageMissingControls; }
    // The inline block of the current language: title, track labels, the
    // identification page's labels, a few buttons and pages 0, 2, 9 and 10.
    void AdjustInlineCaptionsToLanguage(qint64 deviceConnected);
    // The control an inline row writes; null for the title and page names.
    QWidget *InlineCaptionControl(MfxInlineCaptions::Target target) const;

private:
    int m_languageMissingControls = 0;

public:

private:
    // The text each outputs cell had when it took the focus, by row and
    // column; Tab may move the editor on before the last cell is checked.
    std::map<std::pair<qint64, qint64>, QString> m_outputsEditStart;
    bool m_outputsReadRunning = false;
public:
    // --- signal handlers ---
    // (WindowMfxProgrammingSignalHandlers.cpp, MfxSignalHandlers.cpp)
    // Wired once by the constructor. Each takes the element number of its
    // control: the row, the flag bit, the timing pop-up.
    void ConnectSignalHandlers();
    void PushButtonSemaphoreKonfigReadCV_Action(qint64 row);
    // The sidings are written only when every row holds a byte; else the
    // first row that does not is named and nothing is sent.
    void PushButtonSemaphoreKonfigWriteCV_Action(qint64 row);
    void EditFieldSemaphoreKonfigCV_TextChange(qint64 row);
    // The user's click on a flag box: only its own bit of the field changes.
    void CheckBoxSemaphoreFlagsBit_Action(qint64 bit);
    void SliderSemaphoreKonfigCV_ValueChanged(qint64 row);
    void PopupMenuSemaphoreMastTypMain_Change();
    void PopupMenuSemaphoreMastTypVorsignal_Change();
    void PopupMenuSemaphoreKonfigurationsListe_Change(qint64 popup);
    void PopupMenuSemaphoreBewegungsmuster_Change();
    void PopupMenuSemaphoreModusPresetM83_Change();
    // The mast pop-ups take their kind of rows; the rows are the design's
    // German ones until the language pass.
    void PopupMenuSemaphoreMastTypMain_Open();
    void PopupMenuSemaphoreMastTypVorsignal_Open();
    void ListBoxSemaphoreKonfigSidings_GotFocus();
    bool ListBoxSemaphoreKonfigSidings_ConstructContextualMenu(QMenu &base);
    bool ListBoxSemaphoreKonfigSidings_ContextualMenuAction(const QAction *chosen);
    // A ticked box changes only its bit of the row's value; an edited value
    // sets the boxes. A value that is no byte is kept as typed, for the write
    // to refuse.
    void ListBoxSemaphoreKonfigSidings_CellAction(qint64 row, qint64 column);
    void ScrollBarSemaphoreKonfig_ValueChanged();

private:
    // Sets field of the signal page to the row a pop-up chose.
    void signalPopupChanged(QComboBox *popup, qint64 field);
public:
    // --- legacy handlers ---
    // (WindowMfxProgrammingLegacyHandlers.cpp, MfxLegacyHandlers.cpp)
    // Wired once by the constructor. The edit fields are the pages' model:
    // boxes and the pop-up rewrite a field, the field's change handler brings
    // its box's controls into line, and the write buttons send what the
    // fields hold. Each takes the index of its control in its array.
    void ConnectLegacyHandlers();
    void EditFieldLegacyCV_TextChange(qint64 field);
    // A button's row and bytes come from its own binding. A binding with more
    // bytes than its row has fields reads only the row's own fields and is
    // refused for writing; so is any field that is no byte, and, with MM2
    // translation on, an address the converter has no byte for.
    void PushButtonLegacyReadCV_Action(qint64 button);
    void PushButtonLegacyWriteCV_Action(qint64 button);
    // The user's click, after it has toggled the box: a flag box changes
    // only its bit of the flags field, a function box rebuilds its row's
    // byte from its eight boxes.
    void CheckBoxLegacyGroupActive_Action(qint64 box);
    void CheckBoxLegacyFunc_Action(qint64 box);
    void CheckBoxLegacyMM2V27_Action();
    void CheckBoxLegacyMM2FolgeAdrEin_Action();
    void CheckBoxLegacyDCC28Steps_Action();
    void CheckBoxLegacyDCCPower_Action();
    void CheckBoxLegacyDCCLongAddr_Action();
    void PopupMenuLegacyMM2Addressen_Change();
    void ScrollBarLegacyAnalog_ValueChanged();
    void ScrollBarLegacyMMDCC_ValueChanged();

private:
    // Sets bit of the flags field of the legacy box that holds box to the
    // box's tick.
    void legacyFlagBoxClicked(QCheckBox *box, qint64 bit);
public:
    // --- servo handlers ---
    // (WindowMfxProgrammingServoHandlers.cpp)
    // Wired once by the constructor; a servo's Write selected is wired with
    // the other list writes (ConnectListWriteControls). Each handler takes the
    // servo (0, 1) its control belongs to, or the support-points row (0).
    void ConnectServoHandlers();
    void PushButtonSemaphoreServoReadCV_Action(qint64 row);
    void PushButtonSemaphoreServoWriteCV_Action(qint64 row);
    // Empties the servo's list, redraws its curve and asks for its 16 points.
    void PushButtonServoReadAllServoCV_Action(qint64 servo);
    // A typed value cell redraws the servo's curve; nothing is sent.
    void ListboxCVServo_CellTextChange(qint64 servo, qint64 row, qint64 column);
    void ListboxCVServo_GotFocus(qint64 servo);
    bool ListboxCVServo_ConstructContextualMenu(qint64 servo, QMenu &base);
    bool ListboxCVServo_ContextualMenuAction(qint64 servo, const QAction *chosen);
    // The curve's menu copies the curve as a picture; a chosen item makes the
    // servo's list the focused one, so the copy is of this servo's curve.
    bool CanvasCVServo_ConstructContextualMenu(QMenu &base);
    bool CanvasCVServo_ContextualMenuAction(qint64 servo, const QAction *chosen);
    // The border between the servo's curve and list moves by x; neither side
    // gets narrower than 81 pixels.
    void CanvasHorizontalSliderCVServo_MouseDrag(qint64 servo, int x);
    void ScrollBarSemaphoreServo_ValueChanged();

    // --- 64-function list handlers ---
    // (WindowMfxProgrammingFunctionListHandlers.cpp)
    // Wired once by the constructor. They edit the list only; the mapping
    // page's write sends the rows they mark.
    void ConnectFunctionListHandlers();
    // Columns 1 to 3: left of the marker zone the cell opens for typing, on
    // it the cell's pop-up chooses; other cells are the list's (false).
    bool ListboxFuncMapping64_CellClick(qint64 row, qint64 column, int x);
    // Typing marks the row at once.
    void ListboxFuncMapping64_CellTextChange(qint64 row, qint64 column);
    // The cell's text and the row's mark are kept when the cell takes the
    // focus; an edit that ends with something no byte holds is refused and
    // both are put back. An emptied cell is "none" and stays.
    void ListboxFuncMapping64_CellGotFocus(qint64 row, qint64 column);
    void ListboxFuncMapping64_CellAction(qint64 row, qint64 column);
    void ListboxFuncMapping64_GotFocus();
    bool ListboxFuncMapping64_ConstructContextualMenu(QMenu &base);
    bool ListboxFuncMapping64_ContextualMenuAction(const QAction *chosen);
    // Unmarks every row of the icon list and both mapping lists, the hidden
    // one too; no value changes.
    void PushButtonMappingClearAllMarkings_Action();

private:
    struct Mapping64EditStart
    {
        QString text;
        bool changed = false;
    };
    // By row and column; Tab may move the editor on before a cell is checked.
    std::map<std::pair<qint64, qint64>, Mapping64EditStart> m_mapping64EditStart;

public:
    // --- misc, timer, energy and SUSI handlers ---
    // (WindowMfxProgrammingMiscHandlers.cpp, WindowMfxProgrammingTimerHandlers.cpp,
    // WindowMfxProgrammingEnergySusiHandlers.cpp, MfxMiscHandlers.cpp,
    // MfxEnergySusiHandlers.cpp)
    // Wired once by the constructor. Each takes the element number of its
    // control: the field, the group, or the bit box.
    void ConnectMiscHandlers();
    void EditFieldMiscCV_TextChange(qint64 field);
    void PushButtonMiscReadCV_Action(qint64 field);
    void PushButtonMiscWriteCV_Action(qint64 field);
    // A bit box the user clicked sets or clears its own bit of the field and
    // leaves the byte's other bits as they are.
    void CheckBoxMiscBit_Action(qint64 field, qint64 bit);
    // The cover opens while the pointer is over it and shows the reset button.
    void CanvasCoveringDecoderReset_MouseEnter();
    void CanvasCoveringDecoderReset_MouseExit();
    // Asks first; only the confirmation resets the decoder.
    void PushButtonM4DecoderReset_Action();
    void ScrollBarMisc_ValueChanged();

    void ConnectTimerHandlers();
    void SliderTimerCV_ValueChanged(qint64 k);
    void SliderRandomCV_ValueChanged(qint64 k);
    void EditFieldTimerCV_TextChange(qint64 k);
    void EditFieldRandomCV_TextChange(qint64 k);
    void PushButtonTimerReadCV_Action(qint64 k);
    void PushButtonRandomReadCV_Action(qint64 k);
    void PushButtonTimerWriteCV_Action(qint64 k);
    void PushButtonRandomWriteCV_Action(qint64 k);
    void ScrollBarTimer1_ValueChanged();

    void ConnectEnergySusiHandlers();
    void EditFieldEnergyCV_TextChange(qint64 field);
    void PushButtonEnergyReadCV_Action(qint64 field);
    void PushButtonEnergyWriteCV_Action(qint64 field);
    // Box j = 8 * b + n, clicked by the user: bit n of configuration byte b.
    void CheckBoxBufferEnergyCV_Action(qint64 box);
    void ScrollBarEnergy_ValueChanged();
    void PushButtonSusiReadCV_Action(qint64 group);
    // The participant number is only read: its write beeps. A slave list is
    // written whole (rows 2..39) or, when a value is not a byte, not at all,
    // and the status line names the first such row.
    void PushButtonSusiWriteCV_Action(qint64 group);
    void ListboxSusiCV_GotFocus(qint64 group);
    // Copy and Clear for selected rows, Select all and Deselect all, then the
    // view items; this list offers no Cut.
    bool ListboxSusiCV_ConstructContextualMenu(qint64 group, QMenu &base);
    bool ListboxSusiCV_ContextualMenuAction(qint64 group, const QAction *item);
    void ScrollBarSUSI_ValueChanged();

private:
    void timerSliderMoved(QSlider *slider, QLineEdit *field, QLabel *label, double stepSeconds);
    void timerFieldChanged(QSlider *slider, QLineEdit *field);

public:
    // --- telemetry, pacing and repeat ---
    // (WindowMfxProgrammingTelemetryHandlers.cpp; the pacing pop-ups are the
    // preferences page's own, MfxPagePreferences)
    // Wired once by the constructor. Rows 0 operating time, 1 driving time,
    // 2 distance (4 bytes each), 3 reception errors (2 bytes).
    void ConnectTelemetryHandlers();
    void PushButtonTelemetryReadCV_Action(qint64 row);
    void PushButtonTelemetryWriteCV_Action(qint64 row);
    void ScrollBarTelemetry_ValueChanged();
    // "R": the last read once more, to the UID it went to, whatever the
    // address field says now; an empty record sends nothing.
    void BevelButtonRepeatGetCV_Action();

public:
    // --- sound-mode captions ---
    // Sound groups 1 and 2 show the intervals of the steam chuffing or of the
    // drive sound, as the last scan or mode read found the decoder to have
    // (steam until then and after the page is cleared); the language refresh
    // captions the same pair again.
    void SetSoundModePair(bool driveSound);
    bool SoundModePairIsDriveSound() const { return m_soundModeDriveSound; }

private:
    bool m_soundModeDriveSound = false;
};
