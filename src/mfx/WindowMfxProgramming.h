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
#include "mfx/MfxTexts.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>

class BottomButton;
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
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QToolButton;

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

    // MenuClient
    bool handlesMenuItem(const QString &name) const override;
    void menuAction(const QString &name) override;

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

    // Carries out the command whose current menu caption is text, on the
    // focused list or the shown page; true when it was one of the window's.
    bool UnifiedCMMAction(const QString &text);

    // The page names: the rows of the page list. A page outside the list
    // reads "" and is not written.
    QString GetTabPanelCaption(qint64 page) const;
    void SetTabPanelCaption(qint64 page, const QString &text);

    // Stand-ins until the list set-ups, the page clearings, the text size and
    // the layout pass are built (WindowMfxProgramming.cpp).
    void InitListBoxSpeed();
    void InitListBoxServo(qint64 servo);
    void InitListBoxSemaphoreKonfigSidings();
    void InitListboxFuncBasic();
    void InitListboxOutputs();
    void InitListBoxM4RootBlockbeschreibung();
    void InitListBoxM4VersionStrings();
    void ClearAllVersionStringCVs();
    void ClearAllNameAndUserCVInputFields();
    void ClearAllTargetCVInputFields();
    void ClearAllMotorCVInputFields();
    void ClearAllTimerCVInputFields();
    void ClearAllRandomCVInputFields();
    void ClearAllLegacyCVInputFields();
    void ClearAllMiscCVInputFields();
    void ClearAllSpieleweltSimCVInputFields();
    void ClearAllSoundCVInputFields();
    void ClearAllOutputsCVs();
    void ClearAllSemaphoreAndServoCVInputFields();
    void ClearAllAnalogCmdInfoCVs();
    void ClearAllTelemetryCVInputFields();
    void ClearAllEnergyCVInputFields();
    void ClearAllSusiCVInputFields();
    // The window's text size; the page list holds the current one.
    void SetToFontSize(qint64 size);
    void AdjustControlsToWindowSize();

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
    // Connects the address field's Return, Cancel and the repeat button "R";
    // the constructor calls it once the frame's controls exist.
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

    // Operations the requests clear lists and pictures through.
    void ReInitListBoxM4RootBlockbeschreibung(); // Stand-in until the value decoders are built.
    void ReInitListBoxSpeed(bool redraw);        // Stand-in until the value decoders are built.
    void ReInitListBoxServo(qint64 servo, bool redraw); // Stand-in until the value decoders are built.
    // Stand-in until the speed-table templates are built.
    void SetSpeedTableTemplateCanvasActive(qint64 index, bool active, bool redraw);
    void EnableGroupBoxRootInfoFirmware(bool on); // Stand-in until the group-box enabling is built.

private:
    bool m_busy = false;

public:

    // --------------------------------------------------- writes and reports
    // (WindowMfxProgrammingWrites.cpp, WindowMfxProgrammingReports.cpp)

    // The reports of the status line. Errors are red, bold except in Japanese;
    // each report but Cancel switches the busy indicator off.
    void ResponseToInvalidLineSelected();
    void ResponseToNoEntrySelected();
    void ResponseToNoValidMfxAddress();
    void ResponseToTimeout(qint64 uid, qint64 cv, qint64 index, bool isWrite);
    // The Cancel button: the write waiting now ends at once and its operation
    // writes nothing more; a running structure scan requests nothing more.
    void ResponseToUserCancellation();
    // The decoder's answer to a written byte, shown whatever it names. It ends
    // the wait of that very byte (UID, CV and index) only; while a write still
    // waits for its own byte the busy indicator stays on.
    void ResponseToWriteMfxCV(qint64 uid, qint64 cv, qint64 index, bool ok);
    // Text in the error style, for any error the window reports.
    void ShowStatusError(const QString &text);

    // The writes. Each returns once its last byte was confirmed, timed out or
    // cancelled; UID and link are taken once at the start.
    void SendSingleCVMFXValue(qint64 cv, qint64 index, qint64 value);
    // Byte k of hexText (two hex digits each, in text order) goes to index + k.
    // A text that is not 2 * count hex digits is refused whole: nothing is sent.
    // Cancel stops the run after the byte in flight.
    void SendMultipleCVMFXValues(qint64 cv, qint64 index, qint64 count, const QString &hexText);
    // The reset command (198 to CV 0, index 4) restores the decoder's settings.
    void SendMFXDecoderReset();

    // The frame of every write operation, list writes included, and its
    // confirmed writes of one byte each (MfxWriteOperation.h).
    class WriteOperation;

protected:
    // Closing during a write ends its waits; the window goes once they unwound.
    void closeEvent(QCloseEvent *event) override;

private:
    // The operations running, innermost last.
    QList<WriteOperation *> m_writeOperations;
    bool m_closing = false;
    bool m_deleteWhenWritesEnd = false;

public:

    // -------------------------------------------------- model and routing
    // (WindowMfxProgrammingRouting.cpp)

    // Resets the configuration model to knowing nothing of a decoder; touches
    // no control.
    void InitPrivateM4CVProperties();
    // One byte read from the window's decoder: hands it to the handler that
    // the model's current state names for this CV and index (MfxReplyRouting).
    void ResponseToCVDataAvailable(qint64 cv, qint64 index, qint64 value);
    // The open mfx windows, oldest first (deleted ones drop out).
    static QList<WindowMfxProgramming *> openWindows();

    // The reply handlers. Stand-ins until the structure scan and the value
    // decoders of the pages are built.
    void SetMFXRootBlockbeschreibung(qint64 index, qint64 value);
    void SetMFXAnyBlockbeschreibung(qint64 index, qint64 value);
    void SetMFXZeroIndex(qint64 cv, qint64 value);
    void SetMFXGroupOffsets(qint64 index, qint64 value);
    void SetMFXCommandAnalogInfo(qint64 index, qint64 value);
    void SetMFXMotorValue(qint64 cv, qint64 index, qint64 value);
    void SetMFXSpeedtableValue(qint64 step, qint64 value);
    void SetMFXLegacyValue(qint64 cv, qint64 index, qint64 value);
    void SetMFXMiscValue(qint64 cv, qint64 index, qint64 value);
    void SetMFXRandomValue(qint64 cv, qint64 index, qint64 value);
    void SetMFXSoundValue(qint64 cv, qint64 index, qint64 value);
    void SetMFXFirmwareValue(qint64 cv, qint64 index, qint64 value);
    void SetMFXOutputsValue(qint64 cv, qint64 row, qint64 index, qint64 value);
    void SetMFXSpieleweltSimValue(qint64 cv, qint64 index, qint64 value);
    void SetMFXSemaphoreKonfigValue(qint64 cv, qint64 index, qint64 value);
    void SetMFXSemaphoreServoValue(qint64 cv, qint64 index, qint64 value);
    void SetMFXTelemetrieInfoValue(qint64 cv, qint64 index, qint64 value);
    void SetMFXEnergyInfoValue(qint64 cv, qint64 index, qint64 value);
    void SetMFXSusiInfoValue(qint64 cv, qint64 index, qint64 value);
    void SetMFXFuncMapValue(qint64 cv, qint64 index, qint64 value);
    void SetMFXTimerValue(qint64 cv, qint64 index, qint64 value);
    // value: the entry's CV offset within the function-mapping block.
    void EnableFuncMapping(const QString &name, qint64 value);

Q_SIGNALS:
    // Every byte ResponseToCVDataAvailable took, with the MfxReplyStep (as int)
    // that received it; lets the traffic be followed without the handlers.
    void cvReplyRouted(qint64 cv, qint64 index, qint64 value, int step);

private:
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
};
