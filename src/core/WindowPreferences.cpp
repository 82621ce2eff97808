/*
 * Builds the single Preferences window, whose controls write straight into the App's settings as
 * soon as they change: four check boxes set boolean settings, and three menus set the recent-file
 * counts and the fuel poll period. The constructor places the controls at fixed positions, wires
 * them and calls Event_Open. Event_Open fills in the zlib answer, loads every control through
 * InitControls and then sets the texts through AdjustControlsToLanguage. WeAreInitializing keeps
 * the menus' change handlers from writing back while the code itself fills or selects rows. The
 * texts are set again each time the window is shown or activated, and closing deletes the window
 * and frees the shared instance slot.
 */
#include "core/WindowPreferences.h"

#include "App.h"
#include "core/CaptionFit.h"
#include "core/LayoutFont.h"
#include "core/MenuBar1.h"
#include "core/Pictures.h"
#include "core/SingleInstance.h"
#include "core/ZlibModule.h"
#include "i18n/TextMethod.h"
#include "operate/WindowControlLoco.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

// Rows 0 to 255 of the recent-files menus; a row's index is the count it shows.
constexpr int kRecentRows = 256;
// Rows of the fuel poll menu, 1 s to 20 s; row i stands for i + 1 seconds.
constexpr int kFuelRows = 20;

// The texts of this window alone. A caption around a name is two tables, the
// text before it and the text after it.
constexpr LanguageTexts kRememberRecent{
    .en = u"Number of recent files to remember in the menu:",
    .fr = u"Nombre de dossiers récents à se rappeler dans le menu:",
    .de = u"Anzahl der Menueinträge für bisher geladene Dateien:",
    .it = u"Numero delle lime recenti da ricordarsi nel menu:",
    .nl = u"Aantal recente dossiers zich in menu te herinneren:",
    .sv = u"Antal av ny arkivera till minas inne om menyn:",
    .es = u"Número de archivos recientes a recordar en menú:",
    .da = u"Antal i seneste arkiver hen til huske i den menu:",
    .pt = u"De números documentaçãos recentes a recordarem-se na ementa:",
    .no = u"Antallet av sister arkiver å erindre inne menyen:",
    .ja = u"メニューで覚えるべき最近のファイルの数:",
};

constexpr LanguageTexts kLoadRecent{
    .en = u"Number of recent files to load automatically on startup:",
    .fr = u"Nombre de dossiers récents à charger automatiquement sur le démarrage:",
    .de = u"Anzahl der beim Programmstart automatisch zu ladenden bisherigen Dateien:",
    .it = u"Numero delle lime recenti da caricare automaticamente sulla partenza:",
    .nl = u"Aantal recente dossiers op opstarten automatisch te laden:",
    .sv = u"Antal av ny arkivera till lasta automatisk på uppstått:",
    .es = u"Número de archivos recientes a cargar automáticamente en arranque:",
    .da = u"Antal i seneste arkiver hen til ladning automatisk oven på begynder:",
    .pt = u"De números documentaçãos recentes a encarregarem automaticamente sobre o arranque:",
    .no = u"Antallet av sister arkiver å belaste automatisk opp på oppstart:",
    .ja = u"開始で自動的に荷を積むべき最近のファイルの数:",
};

// kSetupBefore and kSetupAfter go around the interface setup window's name in the caption of
// CheckBoxWindowUDPOnStart.
constexpr LanguageTexts kSetupBefore{
    .en = u"Open the window '",
    .fr = u"Ouvrez la fenêtre '",
    .de = u"Fenster '",
    .it = u"Aprite la finestra '",
    .nl = u"Open het venster '",
    .sv = u"Öppen fönstren '",
    .es = u"Abra la ventana '",
    .da = u"Lukke op den vindue '",
    .pt = u"Abram a janela '",
    .no = u"Åpen vindu '",
    .ja = u"窓を開けなさい ",
};

constexpr LanguageTexts kSetupAfter{
    .en = u"' on program launch",
    .fr = u"' sur le démarrage",
    .de = u"' beim Programmstart anzeigen",
    .it = u"' sulla partenza",
    .nl = u"' op opstarten",
    .sv = u"' på program börja",
    .es = u"' en arranque",
    .da = u"' oven på plan indlede",
    .pt = u"' sobre o arranque",
    .no = u"' opp på program innlede",
    .ja = u" プログラム開始",
};

// kDefaultsBefore starts the captions of both prefill check boxes; kDefaultsAfter or
// kExtDefaultsAfter ends them, around gMetaEntryLokomotive.
constexpr LanguageTexts kDefaultsBefore{
    .en = u"Open the window '",
    .fr = u"Ouvrez la fenêtre '",
    .de = u"Fenster '",
    .it = u"Aprite la finestra '",
    .nl = u"Open het venster '",
    .sv = u"Öppen fönstren '",
    .es = u"Abra la ventana '",
    .da = u"Lukke op den vindue '",
    .pt = u"Abram a janela '",
    .no = u"Åpen vindu '",
    .ja = u"窓'を開けなさい ",
};

// The Norwegian text ends with a blank and the Japanese one has a blank before
// ".cs2"; both are the texts as the users know them.
constexpr LanguageTexts kDefaultsAfter{
    .en = u".cs2' with common known default captions",
    .fr = u".cs2' avec plus des légendes connues de défaut",
    .de = u".cs2' mit den üblichen bekannten Spalten öffnen",
    .it = u".cs2' con titoli conosciuti di difetto",
    .nl = u".cs2' met bekende standaardtitels",
    .sv = u".cs2' med försummelsen rubriken",
    .es = u".cs2' con los subtítulos sabidos del defecto",
    .da = u".cs2' hos simpel bekendt standard billedtekst",
    .pt = u".cs2' com mais legendas conhecidas de defeito",
    .no = u".cs2' med vanlig kjent retten sjarmere ",
    .ja = u" .cs2 共通の知られていたデフォルトキャプションを使って",
};

constexpr LanguageTexts kExtDefaultsAfter{
    .en = u".cs2' with all known default captions (+ prg/reg)",
    .fr = u".cs2' avec toutes les légendes connues de défaut (+ prg/reg)",
    .de = u".cs2' mit allen bekannten Spalten öffnen (+ prg/reg)",
    .it = u".cs2' con tutti i titoli conosciuti di difetto (+ prg/reg)",
    .nl = u".cs2' met alle bekende standaardtitels (+ prg/reg)",
    .sv = u".cs2' med all känt försummelsen rubriken (+ prg/reg)",
    .es = u".cs2' con todos los subtítulos sabidos del defecto (+ prg/reg)",
    .da = u".cs2' hos al bekendt standard billedtekst (+ prg/reg)",
    .pt = u".cs2' com todas as legendas conhecidas de defeito (+ prg/reg)",
    .no = u".cs2' med alle kjent retten sjarmere (+ prg/reg)",
    .ja = u".cs2 すべての知られていたデフォルトキャプションを使って (+ prg/reg)",
};

// The highest language index with texts of its own (Hungarian).
constexpr qint64 kLastLanguage = 26;

// Creates a child control of the given type with its object name, fixed geometry and layout font;
// the parent owns it.
template <class Control>
Control *place(QWidget *parent, const char *name, const QRect &geometry, int pointSize)
{
    auto *control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    setLayoutFont(control, pointSize);
    return control;
}

// Labels wrap within their fixed frame and show plain text, so a caption is never read as rich
// text.
QLabel *placeLabel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = place<QLabel>(parent, name, geometry, 10);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The row that shows a stored count: row 0 for 0 or less, the count's own row
// when the menu has one, and none (-1) for a count beyond the last row.
int rowForCount(qint64 count, int rowCount)
{
    // Example: a count of -3 gives row 0, 5 gives row 5 of 256, and 300 gives -1, which QComboBox
    // shows as no selection.
    if (count <= 0)
        return 0;
    return count < rowCount ? int(count) : -1;
}

} // namespace

WindowPreferences *WindowPreferences::instance()
{
    return singleInstance<WindowPreferences>();
}

WindowPreferences::WindowPreferences()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                               | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("WindowPreferences"));
    setWindowTitle(QStringLiteral("Preferences"));
    // Deletion on close goes with closeEvent clearing the instance slot, so each Preferences
    // command after a close makes a new window.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("WindowPreferencesContent"));
    // The size of the area below the menu bar; the window cannot be resized.
    content->setFixedSize(400, 342);
    setCentralWidget(content);

    StaticTextRememberRecent = placeLabel(content, "StaticTextRememberRecent", QRect(20, 10, 148, 50));
    PopupMenuRememberRecent = place<QComboBox>(content, "PopupMenuRememberRecent", QRect(170, 25, 80, 18), 12);
    StaticTextLoadRecent = placeLabel(content, "StaticTextLoadRecent", QRect(20, 62, 148, 50));
    PopupMenuLoadRecent = place<QComboBox>(content, "PopupMenuLoadRecent", QRect(170, 77, 80, 18), 12);
    CheckBoxWindowUDPOnStart = place<QCheckBox>(content, "CheckBoxWindowUDPOnStart", QRect(20, 119, 370, 30), 10);
    CheckBoxListHeadingDefaults =
        place<QCheckBox>(content, "CheckBoxListHeadingDefaults", QRect(20, 150, 370, 30), 10);
    CheckBoxListHeadingExtDefaults =
        place<QCheckBox>(content, "CheckBoxListHeadingExtDefaults", QRect(20, 181, 370, 30), 10);
    CheckBoxSyntaxIgnoreSensorEvents =
        place<QCheckBox>(content, "CheckBoxSyntaxIgnoreSensorEvents", QRect(20, 212, 370, 30), 10);
    StaticTextFuelActualPollrate = placeLabel(content, "StaticTextFuelActualPollrate", QRect(20, 247, 148, 50));

    // A picture beside the label's text, inside its frame; it does nothing.
    BevelButtonFuelActual = new QToolButton(content);
    BevelButtonFuelActual->setObjectName(QStringLiteral("BevelButtonFuelActual"));
    BevelButtonFuelActual->setGeometry(124, 273, 34, 24);
    BevelButtonFuelActual->setAutoRaise(true);
    BevelButtonFuelActual->setFocusPolicy(Qt::NoFocus);
    BevelButtonFuelActual->setIconSize(QSize(30, 22));
    BevelButtonFuelActual->setIcon(
        QIcon(QPixmap::fromImage(Pictures::named(QStringLiteral("tankanzeige30x22active")))));
    BevelButtonFuelActual->raise();

    PopupMenuFuelActualPollrate =
        place<QComboBox>(content, "PopupMenuFuelActualPollrate", QRect(170, 262, 80, 18), 12);
    for (int seconds = 1; seconds <= kFuelRows; ++seconds)
        PopupMenuFuelActualPollrate->addItem(QString::number(seconds) + QStringLiteral(" s"));

    StaticTextZlibPath = placeLabel(content, "StaticTextZlibPath", QRect(20, 305, 360, 32));

    setTabOrder(PopupMenuRememberRecent, PopupMenuLoadRecent);
    setTabOrder(PopupMenuLoadRecent, CheckBoxWindowUDPOnStart);
    setTabOrder(CheckBoxWindowUDPOnStart, CheckBoxListHeadingDefaults);
    setTabOrder(CheckBoxListHeadingDefaults, CheckBoxListHeadingExtDefaults);
    setTabOrder(CheckBoxListHeadingExtDefaults, PopupMenuFuelActualPollrate);
    setTabOrder(PopupMenuFuelActualPollrate, CheckBoxSyntaxIgnoreSensorEvents);

    // Each check box is bound to one bool member of the settings; it is read when the window is
    // built and written on every toggle.
    const struct {
        QCheckBox *box;
        bool CoreSettings::*setting;
    } switches[] = {
        {CheckBoxWindowUDPOnStart, &CoreSettings::gWindowUDPSetupOnStart},
        {CheckBoxListHeadingDefaults, &CoreSettings::gMetaColumnPrefillWithDefaults},
        {CheckBoxListHeadingExtDefaults, &CoreSettings::gMetaColumnPrefillWithExtDefaults},
        {CheckBoxSyntaxIgnoreSensorEvents, &CoreSettings::gSyntaxCS2IgnoreSensorEvents},
    };
    for (const auto &[box, setting] : switches) {
        // The box is checked before its connection below exists, so loading the stored value does
        // not write it back.
        box->setChecked(app().*setting);
        // Captured as a copy: clang before 16 cannot capture a structured binding.
        connect(box, &QCheckBox::toggled, this, [member = setting](bool on) { app().*member = on; });
    }

    // The menus store through their _Change handlers, which ignore signals while WeAreInitializing
    // is set.
    connect(PopupMenuRememberRecent, &QComboBox::currentIndexChanged, this,
            &WindowPreferences::PopupMenuRememberRecent_Change);
    connect(PopupMenuLoadRecent, &QComboBox::currentIndexChanged, this,
            &WindowPreferences::PopupMenuLoadRecent_Change);
    connect(PopupMenuFuelActualPollrate, &QComboBox::currentIndexChanged, this,
            &WindowPreferences::PopupMenuFuelActualPollrate_Change);

    // The menu bar is set before the size constraint, so the fixed size covers the menu bar as
    // well as the 400 x 342 content.
    setMenuBar(app().menuBar1().createMenuBarFor(this));
    // The window takes the size of the content and the menu bar, and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Event_Open();
}

void WindowPreferences::Event_Open()
{
    // Start-up records the version or "not found"; only without an answer is
    // the library asked here. The expected path stays the system's zlib.
    if (app().gZLIBversionFound.isEmpty()) {
        // An empty answer from the library becomes the none text, so a later opening does not ask
        // again.
        app().gZLIBversionFound = zlibModule::Version();
        if (app().gZLIBversionFound.isEmpty())
            app().gZLIBversionFound = App::LanguageStringNone();
    }
    // Controls are loaded before the texts are set; AdjustControlsToLanguage ends by refitting the
    // window with CaptionFit.
    InitControls();
    AdjustControlsToLanguage();
}

void WindowPreferences::InitControls()
{
    // Filling and selecting rows fires currentIndexChanged; the flag keeps the handlers from
    // storing those indexes as choices.
    WeAreInitializing = true;

    // Example: 3 s selects row 2, while 0 or 21 selects -1 and leaves the stored period unchanged.
    const qint64 fuelSeconds = app().gSyntaxTimerLookingForCS2FuelActual;
    // A stored period outside the menu shows no row and stays as it is.
    PopupMenuFuelActualPollrate->setCurrentIndex(fuelSeconds >= 1 && fuelSeconds <= kFuelRows ? int(fuelSeconds - 1)
                                                                                               : -1);

    // Rebuilt on each call, unlike the fuel menu, whose rows the constructor adds once.
    PopupMenuRememberRecent->clear();
    for (int count = 0; count < kRecentRows; ++count)
        PopupMenuRememberRecent->addItem(QString::number(count));
    PopupMenuRememberRecent->setCurrentIndex(rowForCount(app().gMenuSizeRecentFiles, PopupMenuRememberRecent->count()));

    InitLoadLastRecent();

    WeAreInitializing = false;
}

void WindowPreferences::InitLoadLastRecent()
{
    // Restores the caller's state: InitControls is initializing still.
    const bool wasInitializing = WeAreInitializing;
    WeAreInitializing = true;

    PopupMenuLoadRecent->clear();
    // The menu shows at most the rows of the recent-files menu, whatever the file held.
    const qint64 last = std::min<qint64>(app().gMenuSizeRecentFiles, kRecentRows - 1);
    for (qint64 count = 0; count <= std::max<qint64>(last, 0); ++count)
        PopupMenuLoadRecent->addItem(QString::number(count));
    PopupMenuLoadRecent->setCurrentIndex(rowForCount(app().gStartupLoadLastRecent, PopupMenuLoadRecent->count()));

    WeAreInitializing = wasInitializing;
}

void WindowPreferences::PopupMenuRememberRecent_Change(int index)
{
    // An index below 0 comes from clearing or an empty menu and is never stored.
    if (WeAreInitializing || index < 0)
        return;
    // The row index is the count. Rebuilding the load menu next limits its rows to the new count;
    // a load count now above it stays stored but shows no row.
    app().gMenuSizeRecentFiles = index;
    InitLoadLastRecent();
}

void WindowPreferences::PopupMenuLoadRecent_Change(int index)
{
    if (WeAreInitializing || index < 0)
        return;
    app().gStartupLoadLastRecent = index;
}

void WindowPreferences::PopupMenuFuelActualPollrate_Change(int index)
{
    if (WeAreInitializing || index < 0)
        return;
    // Example: row 4 stores 5 seconds and gives a 5000 ms interval.
    app().gSyntaxTimerLookingForCS2FuelActual = index + 1;
    // Only the period: whether a cab window polls stays its own affair.
    const int period = int(app().gSyntaxTimerLookingForCS2FuelActual * 1000);
    // Every open cab window that has a poll timer gets the new interval; QTimer::setInterval
    // restarts a running timer with that period.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *cab = qobject_cast<WindowControlLoco *>(window); cab && cab->TimerFuelPoll)
            cab->TimerFuelPoll->setInterval(period);
    }
}

bool WindowPreferences::isZlibNone(const QString &versionFound)
{
    // An empty text or "not found", in any case, counts as none at once.
    if (versionFound.isEmpty() || versionFound.compare(u"not found", Qt::CaseInsensitive) == 0)
        return true;
    // The none text recorded under another language is still none.
    App &a = app();
    const qint64 language = a.gLanguage;
    bool none = false;
    // Each language index from 0 to kLastLanguage is set in turn so that LanguageStringNone
    // returns that language's text; the loop stops at the first match, and the user's language is
    // put back afterwards.
    for (qint64 other = 0; other <= kLastLanguage && !none; ++other) {
        a.gLanguage = other;
        none = versionFound.compare(App::LanguageStringNone(), Qt::CaseInsensitive) == 0;
    }
    a.gLanguage = language;
    return none;
}

void WindowPreferences::AdjustControlsToLanguage()
{
    App &a = app();

    if (QAction *preferences = a.menuBar1().item(QStringLiteral("PreferencesMenuItem"))) {
        // The menu text ends in "...".
        const QString caption = preferences->text();
        // Example: a caption "Preferences..." gives the title gAppName + " Preferences"; a caption
        // under three characters leaves only the name and a blank.
        setWindowTitle(a.gAppName + QLatin1Char(' ') + (caption.size() >= 3 ? caption.chopped(3) : QString()));
    }

    const QString setupName = App::LanguageStringInterfaceSetup();
    setFittedCaption(CheckBoxSyntaxIgnoreSensorEvents, App::LanguageStringIgnoreSensorEvents());
    StaticTextFuelActualPollrate->setText(App::LanguageStringFuelActual() + QStringLiteral(" - ")
                                          + App::LanguageStringPollRate() + QLatin1Char(':'));

    // QChar(13) separates the two lines in m_zlibPathText; only the copy shown in the label has it
    // replaced by a newline.
    m_zlibPathText = App::LanguageStringPathToZlibLibrary() + QStringLiteral(": ") + a.gZLIBexpectedPath
        + QChar(13) + App::LanguageStringFound();
    if (isZlibNone(a.gZLIBversionFound)) {
        // Rewritten in the current language, so a none text recorded under another language
        // follows a change of language.
        a.gZLIBversionFound = App::LanguageStringNone();
        m_zlibPathText += QStringLiteral(": ") + a.gZLIBversionFound;
    } else {
        m_zlibPathText += QStringLiteral(": ") + App::LanguageStringVersion() + QLatin1Char(' ') + a.gZLIBversionFound;
    }
    QString shown = m_zlibPathText;
    StaticTextZlibPath->setText(shown.replace(QChar(13), QLatin1Char('\n')));

    StaticTextRememberRecent->setText(pick(kRememberRecent));
    StaticTextLoadRecent->setText(pick(kLoadRecent));
    setFittedCaption(CheckBoxWindowUDPOnStart, pick(kSetupBefore) + setupName + pick(kSetupAfter));
    // Both prefill captions share the same stem; only the ending tells the common defaults from
    // the extended ones.
    const QString stem = a.gMetaEntryLokomotive;
    setFittedCaption(CheckBoxListHeadingDefaults, pick(kDefaultsBefore) + stem + pick(kDefaultsAfter));
    setFittedCaption(CheckBoxListHeadingExtDefaults, pick(kDefaultsBefore) + stem + pick(kExtDefaultsAfter));
    CaptionFit::fitWindow(this);
}

bool WindowPreferences::handlesMenuItem(const QString &name) const
{
    return name == QLatin1String("FileClose");
}

void WindowPreferences::menuAction(const QString &name)
{
    if (name == QLatin1String("FileClose"))
        close();
}

bool WindowPreferences::event(QEvent *event)
{
    // The base class handles the event first; then the texts are set again on every show or
    // activation, so a language changed while the window was behind shows when it returns. The
    // base's result is passed on unchanged.
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        AdjustControlsToLanguage();
    return handled;
}

void WindowPreferences::closeEvent(QCloseEvent *event)
{
    // The slot is cleared only when the close was accepted and the slot still names this window,
    // so a newer instance is never dropped from it.
    QMainWindow::closeEvent(event);
    // The window is deleted only later; the next Preferences command makes a
    // fresh one that loads every control again.
    if (event->isAccepted() && instanceSlot<WindowPreferences>() == this)
        instanceSlot<WindowPreferences>().clear();
}
