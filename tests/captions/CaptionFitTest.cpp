// Every caption of every window fits its control in each of the eleven
// languages, at the windows' default sizes: the windows open once, and each
// language is switched on as the Help > Language menu does it. A failure lists
// each cut caption under its window and control, language by language.
//
// With ZELM_WINDOW_PICTURES set to a folder, the run also saves a picture of
// every window there, in the language ZELM_WINDOW_PICTURES_LANGUAGE names
// (English, French, ..., Japanese; all languages when unset).
#include "CaptionCheck.h"

#include "support/AppFixture.h"
#include "support/EditorWindows.h"

#include "backup/WindowMetaInfos.h"
#include "console/WindowDirectSending.h"
#include "core/MenuBar1.h"
#include "core/Sheets.h"
#include "core/WindowMain.h"
#include "core/WindowPreferences.h"
#include "decoder/WindowCVprogHelp.h"
#include "help/WindowHelp.h"
#include "link/WindowUDPSetup.h"
#include "mfx/MfxListWrites.h"
#include "mfx/MfxReportTexts.h"
#include "mfx/MfxValueCheck.h"
#include "mfx/WindowMfxProgramming.h"
#include "monitor/WindowCS2Specials.h"
#include "operate/WindowControlLoco.h"
#include "operate/WindowKeyboard.h"
#include "tools/WindowCS2SuchFenster.h"
#include "tools/WindowCV29.h"
#include "tools/WindowCVlongCalc.h"
#include "tools/WindowCalcCS2Hash.h"
#include "tools/WindowHexer.h"
#include "tools/WindowJSONtree.h"
#include "tools/WindowStopWatch.h"
#include "transport/WindowEthernetProtocol.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <utility>

namespace {

struct Language
{
    qint64 index;
    const char *name;
};

constexpr Language kLanguages[] = {
    {0, "English"}, {1, "French"},     {2, "German"}, {3, "Italian"},    {4, "Dutch"},     {5, "Swedish"},
    {6, "Spanish"}, {7, "Danish"},     {8, "Portuguese"}, {9, "Norwegian"}, {11, "Japanese"},
};

// A locomotive list with the columns and the function block a user's file has.
const QByteArray kLocomotives = "[lokomotive]\nversion\n .minor=3\n"
                                "lokomotive\n .name=BR 86\n .uid=0x4006\n .mfxuid=0x7b3a0c11\n .adresse=0x6\n"
                                " .typ=mfx\n .sid=0x6\n .symbol=2\n .icon=BR 86\n .av=24\n .bv=36\n"
                                " .volume=100\n .velocity=0\n .richtung=0\n .tachomax=120\n .vmax=200\n"
                                " .vmin=10\n .xprot=0\n .mfxtyp=0\n"
                                " .funktionen\n ..nr=0\n ..typ=1\n .funktionen\n ..nr=1\n ..typ=33\n";
// A track-diagram page, the document the address-shifting sheet works on.
const QByteArray kTrackPage = "[gleisbildseite]\nversion\n .major=1\n"
                              "element\n .id=0x1\n .typ=signal\n .artikel=17\n";

// One window under test and the name the report gives it.
struct Shown
{
    QPointer<QWidget> window;
    QString name;
};

class CaptionFitTest : public AppFixture
{
protected:
    void TearDown() override
    {
        for (Shown &shown : m_windows) {
            if (shown.window)
                shown.window->hide();
        }
        AppFixture::TearDown();
    }

    template <typename W>
    W *show(W *window, const QString &name = QString())
    {
        window->show();
        m_windows.append({window, name.isEmpty() ? window->objectName() : name});
        return window;
    }

    WindowMetaInfos *openDocument(const QString &name, const QByteArray &bytes)
    {
        App::OpenFile(EditorWindows::writeFile(m_files.path(), name, bytes));
        for (WindowMetaInfos *editor : EditorWindows::editors()) {
            if (editor->thisFileName.startsWith(QFileInfo(name).completeBaseName()))
                return show(editor, QStringLiteral("WindowMetaInfos (%1)").arg(name));
        }
        return nullptr;
    }

    void openEveryWindow()
    {
        show(WindowMain::instance());
        show(WindowUDPSetup::instance());
        show(WindowPreferences::instance());
        show(WindowHelp::instance());
        show(WindowCVlongCalc::instance());
        show(WindowCV29::instance());
        show(WindowHexer::instance());
        show(WindowCalcCS2Hash::instance());
        show(WindowCS2SuchFenster::instance());
        show(WindowStopWatch::instance());
        show(WindowCVprogHelp::instance());
        show(WindowDirectSending::instance());
        show(WindowCS2Specials::instance());
        show(WindowEthernetProtocol::instance());
        show(WindowJSONtree::create());
        m_mfx = show(WindowMfxProgramming::create());
        auto *cab = new WindowControlLoco;
        QObject::connect(&app(), &QObject::destroyed, cab, [cab] { delete cab; });
        show(cab);
        app().menuBar1().dispatch(QStringLiteral("CommunicateKeyboardMM2"));
        app().menuBar1().dispatch(QStringLiteral("CommunicateKeyboardDCC"));
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *keyboard = qobject_cast<WindowKeyboard *>(window))
                m_windows.append({keyboard, keyboard->objectName() + QStringLiteral(" (") + keyboard->windowTitle()
                                                + QLatin1Char(')')});
        }
        m_editors = {openDocument(QStringLiteral("lokomotive.cs2"), kLocomotives),
                     openDocument(QStringLiteral("seite1.cs2"), kTrackPage)};
    }

    // The language's texts, as a window shows them when it comes to the front.
    // New texts ask the windows for a new layout, which the event loop makes
    // next; the test has it made now.
    void switchTo(const Language &language)
    {
        App::SetLanguage(language.index);
        for (WindowMetaInfos *editor : m_editors) {
            if (editor) {
                editor->AdjustHeadingsToLanguage();
                editor->AdjustHelpTagsToLanguage();
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    // The sheets exist only while they ask; each is measured while it is shown.
    void measureSheets(QList<CutCaption> &cut)
    {
        const auto measure = [&cut](QDialog &sheet) { cut << CaptionCheck::cutCaptions(&sheet); };
        presenter->sheetAnswers << measure;
        App::YesCancelSheet(m_mfx->LanguageTextPerformResetOfDecoder() + QStringLiteral(" ?"),
                            QStringLiteral("Reset"), m_mfx);
        if (WindowMetaInfos *page = m_editors.value(1)) {
            presenter->sheetAnswers << measure;
            page->UnifiedCMMAction(app().menuBar1().item(QStringLiteral("EditRecalcSensorAddr"))->text(),
                                   page->ListBox1);
        }
    }

    // The mfx window's status line beside the address field shows one report
    // at a time; each of its longest reports is measured while it is shown,
    // through the window's own reporting. The reports name the widest values
    // they can: a UID of four hex digits, a CV of ten bits and an index of six.
    void measureStatusLine(QList<CutCaption> &cut)
    {
        WindowMfxProgramming &w = *m_mfx;
        const qint64 language = app().gLanguage;
        const QStringList oneRow = {QStringLiteral("F31 Sound 12")};
        const std::function<void()> reports[] = {
            [&] { w.RefuseValue(4); },
            [&] { w.ShowRefusal(QStringLiteral("CV #1020: ") + MfxValueCheck::refusal(1)); },
            [&] { w.ResponseToTimeout(0x7FFF, 0x3FF, 0x3F, true); },
            [&] { w.ResponseToTimeout(0x7FFF, 0x3FF, 0x3F, false); },
            // A read whose bytes came in part: each run that did not come.
            [&] { w.ShowStatusError(MfxReportTexts::readTimeout(0x7FFF, 0x3FF, {1, 3, 5, 6, 7, 8, 0x3F})); },
            [&] { w.ResponseToWriteMfxCV(0x7FFF, 0x3FF, 0x3F, false); },
            [&] { w.ResponseToWriteMfxCV(0x7FFF, 0x3FF, 0x3F, true); },
            [&] { w.ResponseToInvalidLineSelected(); },
            [&] { w.ResponseToNoEntrySelected(); },
            [&] { w.ResponseToNoValidMfxAddress(); },
            [&] { w.ResponseToNoConnection(); },
            [&] { w.ShowErrorDeviceNotSupported(); },
            [&] { w.SetLocalID(0); },
            [&] { w.ShowStatusError(w.LanguageTextPwmNotChosen()); },
            [&] { w.ShowStatusError(MfxReportTexts::invalidHexBytes()); },
            // A list write's report: a line for each way a row failed.
            [&] {
                w.ShowStatusErrorWhole(MfxListWrites::rowsWithInvalidValues(language, oneRow) + QLatin1Char('\n')
                                       + MfxListWrites::rowsNotWritten(language, oneRow) + QLatin1Char('\n')
                                       + MfxListWrites::rowsWithoutFifthByte(language, oneRow));
            },
        };
        for (const std::function<void()> &report : reports) {
            report();
            cut << CaptionCheck::cutCaptionsOf(w.HinweisTextSchreibErfolg, m_mfx);
        }
        // The window's own texts again, for the pictures.
        w.AdjustToLanguage();
    }

    void savePictures(const Language &language)
    {
        const QString folder = qEnvironmentVariable("ZELM_WINDOW_PICTURES");
        const QString wanted = qEnvironmentVariable("ZELM_WINDOW_PICTURES_LANGUAGE");
        if (folder.isEmpty() || (!wanted.isEmpty() && wanted.compare(QLatin1String(language.name), Qt::CaseInsensitive)))
            return;
        QDir().mkpath(folder);
        for (const Shown &shown : std::as_const(m_windows)) {
            if (!shown.window)
                continue;
            QString file = shown.name + QLatin1Char('-') + QLatin1String(language.name) + QStringLiteral(".png");
            file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]+")), QStringLiteral("_"));
            shown.window->grab().save(QDir(folder).filePath(file));
        }
    }

    QList<Shown> m_windows;
    QList<WindowMetaInfos *> m_editors;
    WindowMfxProgramming *m_mfx = nullptr;
    QTemporaryDir m_files;
};

// The report: each cut caption under its window and control, then the
// languages it is cut in with the room it needs and the room it has.
QString report(const QList<std::pair<QString, CutCaption>> &cut)
{
    std::map<std::pair<QString, QString>, QStringList> byControl;
    for (const auto &[language, caption] : cut) {
        byControl[{caption.window, caption.control + QStringLiteral(" (") + caption.kind + QLatin1Char(')')}]
            << QStringLiteral("      %1: \"%2\" needs %3 x %4, has %5 x %6")
                   .arg(language, caption.text)
                   .arg(caption.needed.width())
                   .arg(caption.needed.height())
                   .arg(caption.room.width())
                   .arg(caption.room.height());
    }
    QString text = QStringLiteral("%1 captions are cut in %2 controls:\n").arg(cut.size()).arg(byControl.size());
    QString window;
    for (const auto &[where, lines] : byControl) {
        if (where.first != window) {
            window = where.first;
            text += QStringLiteral("  ") + window + QLatin1Char('\n');
        }
        text += QStringLiteral("    ") + where.second + QLatin1Char('\n') + lines.join(QLatin1Char('\n'))
            + QLatin1Char('\n');
    }
    return text;
}

} // namespace

TEST_F(CaptionFitTest, EveryCaptionFitsItsControlInEveryLanguage)
{
    ASSERT_TRUE(m_files.isValid());
    openEveryWindow();
    QList<std::pair<QString, CutCaption>> cut;
    for (const Language &language : kLanguages) {
        switchTo(language);
        QList<CutCaption> found;
        for (const Shown &shown : std::as_const(m_windows)) {
            ASSERT_TRUE(shown.window) << shown.name.toStdString() << " closed itself";
            for (CutCaption caption : CaptionCheck::cutCaptions(shown.window)) {
                caption.window = shown.name;
                found << caption;
            }
        }
        measureSheets(found);
        measureStatusLine(found);
        for (const CutCaption &caption : std::as_const(found))
            cut.append({QLatin1String(language.name), caption});
        savePictures(language);
    }
    EXPECT_TRUE(cut.isEmpty()) << report(cut).toStdString();
}
