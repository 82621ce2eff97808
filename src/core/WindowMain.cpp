#include "core/WindowMain.h"

#include "App.h"
#include "core/LayoutFont.h"
#include "core/MenuBar1.h"
#include "core/SingleInstance.h"
#include "core/StartWindowPictures.h"
#include "core/WindowOrder.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPixmap>

#include <algorithm>

namespace {

constexpr int kMinimumWidth = 284;
constexpr int kMinimumHeight = 64;
constexpr int kMaximumSide = 32000;

// Shown after the version; ours to choose, fixed so that builds are reproducible.
const char kReleaseDate[] = "2025-01-15";

QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

QLabel *makeText(QWidget *parent, const char *name, const QRect &geometry, const QColor &colour)
{
    QLabel *label = makeLabel(parent, name, geometry);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setLayoutFont(label, 10);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// A stored size comes from the preferences file, which is not range-checked.
int boundedSide(qint64 stored, int minimum)
{
    return int(std::clamp<qint64>(stored, minimum, kMaximumSide));
}

} // namespace

WindowMain *WindowMain::instance()
{
    return singleInstance<WindowMain>();
}

bool WindowMain::hasInstance()
{
    return !instanceSlot<WindowMain>().isNull();
}

WindowMain::WindowMain(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("WindowMain"));
    // No "[*]": Qt's "*" beside the document windows' mark would mark the
    // start window twice.
    setWindowTitle(QStringLiteral("Zelm-Aide"));

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("WindowMainContent"));
    m_content->setMinimumSize(kMinimumWidth, kMinimumHeight);
    m_content->setMaximumSize(kMaximumSide, kMaximumSide);
    setCentralWidget(m_content);

    const qreal ratio = devicePixelRatioF();
    CanvasIcon = makeLabel(m_content, "CanvasIcon", QRect(111, 9, 62, 62));
    const QPixmap ball = QPixmap::fromImage(StartWindowPictures::BlueBallText03small(ratio));
    CanvasIcon->setPixmap(ball);
    CanvasJapaneseText = makeLabel(m_content, "CanvasJapaneseText", QRect(59, 78, 167, 29));
    CanvasJapaneseText->setPixmap(
        QPixmap::fromImage(StartWindowPictures::zelmtitlejapanese(app().gAppName, ratio)));
    StaticTextBackupFiles = makeText(m_content, "StaticTextBackupFiles", QRect(0, 109, 284, 18), Qt::black);
    StaticTextBackupFiles->setText(QStringLiteral("editing 60213/60214/60215's backup-files"));
    StaticTextVersion = makeText(m_content, "StaticTextVersion", QRect(39, 167, 207, 16), QColor(0x00, 0x00, 0xBD));

    setWindowIcon(QIcon(ball));

    m_content->installEventFilter(this);
    Event_Open();
}

WindowMain::~WindowMain()
{
    // At quit the App may already be gone; it wrote the size on the last resize.
    if (App::exists())
        storeSize();
}

void WindowMain::Event_Open()
{
    setMenuBar(app().menuBar1().createMenuBarFor(this));
    // After the menu bar, whose height the window adds to the stored size.
    setContentSize(boundedSide(app().gWindowMainWidth, kMinimumWidth),
                   boundedSide(app().gWindowMainHeight, kMinimumHeight));
    StaticTextVersion->setText(app().gMyVersion + QStringLiteral("   -   ") + QLatin1String(kReleaseDate));
    Event_Resized();
}

void WindowMain::setContentSize(int width, int height)
{
    // The stored size is that of the area below the menu bar (where the controls
    // are placed), so a menu bar of any height leaves the layout as it was.
    const QSize wanted(width, height);
    resize(wanted);
    if (QLayout *frame = layout())
        frame->activate();
    const QSize missing = wanted - m_content->size();
    if (!missing.isNull()) {
        resize(size() + missing);
        if (QLayout *frame = layout())
            frame->activate();
    }
}

void WindowMain::Event_Resized()
{
    const int width = m_content->width();
    for (QLabel *control : {CanvasIcon, CanvasJapaneseText, StaticTextBackupFiles, StaticTextVersion})
        control->move((width - control->width()) / 2, control->y());
    storeSize();
    m_content->update();
}

void WindowMain::storeSize() const
{
    app().gWindowMainWidth = m_content->width();
    app().gWindowMainHeight = m_content->height();
}

bool WindowMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content && event->type() == QEvent::Resize)
        Event_Resized();
    return QMainWindow::eventFilter(watched, event);
}

void WindowMain::closeEvent(QCloseEvent *event)
{
    // The close box acts as File > Close: the window is hidden and kept.
    if (App::exists())
        app().gWindowMainIsVisible = false;
    event->accept();
}

void WindowMain::About()
{
    app().windowOrder().bringToFront(instance());
    app().gWindowMainIsVisible = true;
}

bool WindowMain::handlesMenuItem(const QString &name) const
{
    return name == QLatin1String("FileClose");
}

void WindowMain::menuAction(const QString &name)
{
    if (name == QLatin1String("FileClose"))
        FileClose();
}

void WindowMain::enableMenuItems(MenuBar1 &menus)
{
    if (QAction *close = menus.item(QStringLiteral("FileClose")))
        close->setEnabled(true);
}

bool WindowMain::FileClose()
{
    app().gWindowMainIsVisible = false;
    hide();
    return true;
}
