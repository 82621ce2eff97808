#include "mfx/WindowMfxProgramming.h"

#include "core/ListBoxExt.h"
#include "core/SingleInstance.h"
#include "decoder/BottomButton.h"
#include "mfx/MfxPageEnergy.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxPageMisc.h"
#include "mfx/MfxPageMotor.h"
#include "mfx/MfxPageOutputs.h"
#include "mfx/MfxPagePlus.h"
#include "mfx/MfxPagePreferences.h"
#include "mfx/MfxPageServo.h"
#include "mfx/MfxPageSignal.h"
#include "mfx/MfxPageSound.h"
#include "mfx/MfxPageSpeedTable.h"
#include "mfx/MfxPageSusi.h"
#include "mfx/MfxPageTelemetry.h"
#include "mfx/MfxPageTimer.h"
#include "mfx/MfxPagesLegacy.h"
#include "tools/ProgressWheel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace {
QPointer<WindowMfxProgramming> s_instance;
}

WindowMfxProgramming *WindowMfxProgramming::instance()
{
    return singleInstance(s_instance);
}

WindowMfxProgramming *WindowMfxProgramming::create()
{
    auto *window = new WindowMfxProgramming;
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(&app(), &QObject::destroyed, window, [window] { delete window; });
    return window;
}

WindowMfxProgramming::WindowMfxProgramming()
{
    setObjectName(QStringLiteral("WindowMfxProgramming"));
    auto *content = new QWidget(this);
    setCentralWidget(content);
    content->resize(868, 2200);
    EditValueMainAddr = placeInWindow<QLineEdit>(content, content, QStringLiteral("EditValueMainAddr"), 10, 32, 55, 22);
    HinweisTextSchreibErfolg =
        placeInWindow<QLabel>(content, content, QStringLiteral("HinweisTextSchreibErfolg"), 97, 32, 79, 49);
    PagePanelCV = placeInWindow<QStackedWidget>(content, content, QStringLiteral("PagePanelCV"), 180, 0, 688, 2200);
    pageIdentify = new MfxPageIdentify(PagePanelCV, content);
    pageInfo = new MfxPageInfo(PagePanelCV, content);
    pageMotor = new MfxPageMotor(PagePanelCV, content);
    pageSpeedTable = new MfxPageSpeedTable(PagePanelCV, content);
    pageMapping = new MfxPageMapping(PagePanelCV, content);
    pageTimer = new MfxPageTimer(PagePanelCV, content);
    pageOutputs = new MfxPageOutputs(PagePanelCV, content);
    pagesLegacy = std::make_unique<MfxPagesLegacy>(PagePanelCV, content);
    pageSound = new MfxPageSound(PagePanelCV, content);
    pageMisc = new MfxPageMisc(PagePanelCV, content);
    pagePlus = new MfxPagePlus(PagePanelCV, content);
    pageSignal = new MfxPageSignal(PagePanelCV, content);
    pageServo = new MfxPageServo(PagePanelCV, content);
    pageTelemetry = new MfxPageTelemetry(PagePanelCV, content);
    pageEnergy = new MfxPageEnergy(PagePanelCV, content);
    pageSusi = new MfxPageSusi(PagePanelCV, content);
    pagePreferences = new MfxPagePreferences(PagePanelCV, content);
    resize(868, 530);
    AdjustToLanguage();
}

WindowMfxProgramming::~WindowMfxProgramming() = default;

void WindowMfxProgramming::AdjustToLanguage(qint64 deviceConnected)
{
    Q_UNUSED(deviceConnected);
    setWindowTitle(QStringLiteral("mfx programming"));
}

bool WindowMfxProgramming::handlesMenuItem(const QString &name) const
{
    Q_UNUSED(name);
    return false;
}

void WindowMfxProgramming::menuAction(const QString &name)
{
    Q_UNUSED(name);
}
