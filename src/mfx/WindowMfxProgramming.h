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

    // ----------------------------------------------------------- requests
    // (WindowMfxProgrammingRequests.cpp, MfxLink.cpp)

    // The decoder the window works on: an mfx UID (0x4000 to 0x7FFF) goes into
    // the address field in decimal; any other empties the field and shows the
    // error in the status line.
    void SetLocalID(qint64 uid);
    // The device code the window talks through, taken from the App again.
    void DetectDeviceConnected();

    // --------------------------------------------------- writes and reports
    // (WindowMfxProgrammingWrites.cpp, WindowMfxProgrammingReports.cpp)

    // -------------------------------------------------- model and routing
    // (WindowMfxProgrammingRouting.cpp)
};
