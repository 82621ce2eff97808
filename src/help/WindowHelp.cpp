/*
 * Runs one shared help window whose controls show built-in help texts, rebuilt for the current
 * language each time the window is activated. The constructor builds a content widget and its
 * controls, then watches that widget's resizes, then runs the opening steps, which add the menu
 * bar and fit the controls to the design size. Every activation assembles fresh texts from the
 * application's language strings and captions through HelpAssembly and writes them into the tab
 * captions, labels and text areas. The static Show methods reach the window through instance(),
 * and the menu handles only FileClose.
 */
#include "help/WindowHelp.h"

#include "App.h"
#include "console/WindowDirectSending.h"
#include "core/CaptionFit.h"
#include "core/ErrorReport.h"
#include "core/MenuBar1.h"
#include "core/SingleInstance.h"
#include "core/WindowOrder.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>

namespace {

// A menu caption as the user reads it: "&&" is one ampersand, a single "&"
// only marks the access key.
QString withoutAccessKey(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    // Example: "Save && &Quit" gives "Save & Quit". At the first "&&" the index steps to the
    // second ampersand, which is kept. At "&Q" the ampersand is skipped and Q is kept. A lone "&"
    // at the end is dropped, because the incremented index reaches the size.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            shown += caption.at(i);
        else if (++i < caption.size())
            shown += caption.at(i);
    }
    return shown;
}

// The texts keep CR as their line break; the widgets break at LF.
QString forDisplay(QString text)
{
    // Each CR becomes an LF, so a CR LF pair shows as two line breaks.
    return text.replace(QChar(13), QChar(10));
}

// A tab caption takes "&" as its access-key marker, so a literal one doubles.
QString tabCaption(QString caption)
{
    // Example: "R&D" becomes "R&&D", which the tab shows as "R&D" with no access key.
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Plain values are read at this call. The edit and undo captions, the dictionary and the console
// help text are passed as functions, which run when HelpAssembly calls them. The dictionary
// captures the language read here.
HelpSources sourcesFromApp()
{
    HelpSources sources;
    const qint64 language = app().gLanguage;
    sources.language = language;
    sources.appName = app().gAppName;
    sources.helpMenuCaption = withoutAccessKey(menuItemCaption("HelpMenu"));
    sources.newsCaption = withoutAccessKey(menuItemCaption("HelpMenuGeneralNews"));
    sources.uploadWord = App::LanguageStringUpload();
    sources.sendingWord = App::LanguageStringSending();
    sources.firewallNote = App::LanguageStringCheckFirewallLongText();
    sources.editCaption = [] { return withoutAccessKey(menuItemCaption("EditMenu")); };
    sources.undoCaption = [] { return withoutAccessKey(menuItemCaption("EditUndo")); };
    sources.dictionary = [language](const QString &keyword) { return App::DictionaryTranslation(keyword, language); };
    sources.consoleHelpText = [] { return WindowDirectSending::instance()->GetLongHelpTextCS2(); };
    return sources;
}

} // namespace

WindowHelp *WindowHelp::instance()
{
    return singleInstance<WindowHelp>();
}

WindowHelp *WindowHelp::existing()
{
    return instanceSlot<WindowHelp>();
}

WindowHelp::WindowHelp()
{
    setObjectName(QStringLiteral("WindowHelp"));
    // Closing deletes the window object, its controls and its stored texts.
    setAttribute(Qt::WA_DeleteOnClose);
    // CustomizeWindowHint makes the title bar show only the hints listed here.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Zelm Help"));
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("WindowHelpContent"));
    m_content->setMinimumSize(64, 64);
    m_content->setMaximumSize(32000, 32000);
    setCentralWidget(m_content);
    // The controls must exist before the filter is installed, because each content resize calls
    // AdjustTabPanelSize, which uses every control pointer.
    layOutControls();
    m_content->installEventFilter(this);
    // The opening steps run inside guarded under the name WindowHelp.Open.
    guarded(QStringLiteral("WindowHelp.Open"), [this] { Event_Open(); });
}

void WindowHelp::Event_Open()
{
    setMenuBar(app().menuBar1().createMenuBarFor(this));
    // The menu bar's height is added so that the content area keeps the 632 by 500 design size
    // below it.
    resize(kDesignWidth, kDesignHeight + (menuWidget() ? menuWidget()->sizeHint().height() : 0));
    // The layout sizes the content only when the window is first shown; the
    // controls fit the design size from the start.
    m_content->resize(kDesignWidth, kDesignHeight);
    InitMe();
    // At the design size the fit reproduces most design widths. For example, the page control
    // becomes 632 - 2 * 4 = 624 wide.
    AdjustTabPanelSize();
}

void WindowHelp::InitMe()
{
    thisWeAreResizingMoving = false;
}

void WindowHelp::ShowMeNow()
{
    // instance() makes the window if none exists. The flag is reset before the window comes
    // forward.
    WindowHelp *window = instance();
    window->InitMe();
    app().windowOrder().bringToFront(window);
}

void WindowHelp::ShowNews()
{
    // Changing the index fires currentChanged, which shows only this page's controls.
    instance()->TabPanelHelp->setCurrentIndex(HelpTexts::kNewsPage);
}

void WindowHelp::ShowSendingHelp()
{
    WindowHelp *window = instance();
    app().windowOrder().bringToFront(window);
    window->TabPanelHelp->setCurrentIndex(HelpTexts::kSendingPage);
}

void WindowHelp::Event_Activate()
{
    AdjustToLanguage();
}

void WindowHelp::AdjustToLanguage()
{
    // The stored texts keep CR line breaks for texts(). Only apply converts them for the widgets.
    m_texts = HelpAssembly::run(sourcesFromApp());
    apply(m_texts);
    CaptionFit::fitWindow(this);
}

void WindowHelp::apply(const HelpTexts &texts)
{
    setWindowTitle(texts.title);
    // The repacking page is not in this list, so its tab keeps the caption given in
    // layOutControls.
    for (int page : {HelpTexts::kWhatToEditPage, HelpTexts::kEditorPage, HelpTexts::kUploadPage,
                     HelpTexts::kSendingPage, HelpTexts::kNewsPage})
        TabPanelHelp->setTabText(page, tabCaption(texts.captions[size_t(page)]));
    // Labels 2 and 4 are skipped, so they keep the file names set in layOutControls.
    for (size_t i : {0, 1, 3, 5})
        StaticTextTaskEdit[i]->setText(forDisplay(texts.taskEdit[i]));
    for (size_t i = 0; i < StaticTextTerrEdit.size(); ++i)
        StaticTextTerrEdit[i]->setText(forDisplay(texts.terrEdit[i]));
    for (size_t i = 0; i < StaticTextTerrUpload.size(); ++i)
        StaticTextTerrUpload[i]->setText(forDisplay(texts.terrUpload[i]));
    EditFieldAreaRepack->setPlainText(forDisplay(texts.repacking));
    EditFieldAreaNews->setPlainText(forDisplay(texts.news));
    StaticTextSending[0]->setText(forDisplay(texts.sending));
}

bool WindowHelp::handlesMenuItem(const QString &name) const
{
    return name == QLatin1String("FileClose");
}

void WindowHelp::menuAction(const QString &name)
{
    if (name == QLatin1String("FileClose"))
        close();
}

bool WindowHelp::event(QEvent *event)
{
    // The event still goes on to QMainWindow, so activation is handled as usual after the texts
    // are rebuilt.
    if (event->type() == QEvent::WindowActivate)
        guarded(QStringLiteral("WindowHelp.Activate"), [this] { Event_Activate(); });
    return QMainWindow::event(event);
}

bool WindowHelp::eventFilter(QObject *watched, QEvent *event)
{
    // Only resizes of the content widget refit the controls. Events on other watched objects pass
    // through unchanged.
    if (watched == m_content && event->type() == QEvent::Resize) {
        AdjustTabPanelSize();
        update();
    }
    return QMainWindow::eventFilter(watched, event);
}
