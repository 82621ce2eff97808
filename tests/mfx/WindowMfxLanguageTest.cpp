// The frame of the mfx window's language refresh: the title by device, the
// inline blocks, repeated and switched passes, the language switch over several
// windows, and missing controls.
#include "mfx/WindowMfxProgramming.h"

#include "core/ListBoxExt.h"
#include "decoder/ValueRange.h"
#include "decoder/StaticTextExt.h"
#include "i18n/LanguageIndex.h"
#include "mfx/MfxInlineCaptions.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageOutputs.h"
#include "mfx/MfxPagePreferences.h"

#include "support/AppFixture.h"
#include "support/MfxCaptionSnapshot.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

using MfxCaptionSnapshot::at;
using MfxCaptionSnapshot::pageName;
using Target = MfxInlineCaptions::Target;

using LanguageIndex::kEnglish;
using LanguageIndex::kFrench;
using LanguageIndex::kGerman;
using LanguageIndex::kItalian;
using LanguageIndex::kJapanese;

// Every index the refresh tells apart: the eleven blocks, and indexes that
// fall back to English (Polish and Hungarian among them).
const QList<qint64> kLanguages{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 25, 26};

QString textOf(const QList<MfxInlineCaptions::Caption> &block, Target target,
               MfxInlineCaptions::Property property = MfxInlineCaptions::Property::Caption)
{
    for (const auto &c : block) {
        if (c.target == target && c.property == property)
            return c.text;
    }
    return QStringLiteral("(not written)");
}

QList<WindowMfxProgramming *> openMfxWindows()
{
    QList<WindowMfxProgramming *> out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *mfx = qobject_cast<WindowMfxProgramming *>(w); mfx && mfx->isVisible())
            out << mfx;
    }
    return out;
}

} // namespace

class WindowMfxLanguageTest : public AppFixture
{
protected:
    // A window as the program opens one, for the App's device.
    WindowMfxProgramming *openWindow(qint64 device = 13)
    {
        app().gDevice = device;
        WindowMfxProgramming *window = WindowMfxProgramming::create();
        window->show();
        return window;
    }

    void refresh(WindowMfxProgramming *window, qint64 language, qint64 device = 13)
    {
        app().gLanguage = language;
        window->AdjustToLanguage(device);
    }

    static void activate(QWidget *window)
    {
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activation);
    }
};

// The title names the interface by the device code alone; the two track labels
// follow the network or serial variant, and any other code leaves them as the
// last pass wrote them, in that pass's language.
TEST_F(WindowMfxLanguageTest, TitleAndTrackLabelsFollowTheDeviceCode)
{
    WindowMfxProgramming *window = openWindow();
    const struct
    {
        const char *name;
        qint64 language;
        qint64 device;
        const char *title;
        const char *address;
        const char *tracks;
    } cases[] = {
        {"CS2", kEnglish, 13, "M4 CV-programming using a CS2", "vehicle's ID-number:",
         "Reading and writing of CVs will be done on the programming track and on the main track !"},
        {"CS3", kEnglish, 14, "M4 CV-programming using a CS3", "vehicle's ID-number:",
         "Reading and writing of CVs will be done on the programming track and on the main track !"},
        {"serial", kEnglish, 9, "M4 CV-programming using a CC-Schnitte-2", "vehicle's ID-number:",
         "Reading and writing of CVs will be done on all tracks !"},
        {"German on a CS2", kGerman, 13, "M4 CV-Programmierung mit CS2", "Fahrzeug ID-Nummer:",
         "Es wird auf Haupt- und Programmiergleis gelesen und geschrieben !"},
        // Unsupported: the labels keep the German of the pass before.
        {"unsupported", kEnglish, 0, "M4 CV-programming using a CS", "Fahrzeug ID-Nummer:",
         "Es wird auf Haupt- und Programmiergleis gelesen und geschrieben !"},
        {"Spanish, serial", 6, 9, "Programación M4 CV con CC-Schnitte-2", "Número del vehículo:",
         "La lectura y la inscripción del CVs se hará a todas las vías."},
        {"Danish", 7, 13, "Programmerer M4 CV med CS2", "Antal i den køretøj:", nullptr},
        {"Norwegian", 9, 13, "Programmerer M4 CV med CS2", "Antallet av kjøretøyet:", nullptr},
        {"Japanese", kJapanese, 14, "M4 CV プログラミング - CS3", "車の同一番号:",
         "CV の読書そして執筆はプログラミングトラックと基準線で行われる"},
        {"Polish", 25, 13, "M4 CV-programming using a CS2", "vehicle's ID-number:", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        refresh(window, c.language, c.device);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(window->LabelMainAddr->text(), QString::fromUtf8(c.address));
        if (c.tracks) {
            EXPECT_EQ(window->pagePreferences->HinweisTextLesenSchreiben->text(), QString::fromUtf8(c.tracks));
        }
        EXPECT_FALSE(window->WeAreAdjustingToLanguage);
    }
}

// Activation takes the App's device again and runs the whole pass, so a write
// report in the status line gives way to the prompt.
TEST_F(WindowMfxLanguageTest, ActivationTakesTheDeviceAgainAndRestoresThePrompt)
{
    WindowMfxProgramming *window = openWindow(13);
    app().gLanguage = kGerman;
    window->HinweisTextSchreibErfolg->setText(QStringLiteral("CV 5 geschrieben"));
    app().gDevice = 9;
    activate(window);
    EXPECT_EQ(window->thisDeviceConnected, 9);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("M4 CV-Programmierung mit CC-Schnitte-2"));
    EXPECT_EQ(window->HinweisTextSchreibErfolg->text(), QStringLiteral("<-- UID hier eintragen"));
}

// The repeat button is "繰" in Japanese only; page 0 is named in every
// language, English included, so no language's name outlives a switch.
TEST_F(WindowMfxLanguageTest, OneLanguagesCaptionsGiveWayOnASwitch)
{
    WindowMfxProgramming *window = openWindow();
    EXPECT_EQ(window->GetTabPanelCaption(0), QStringLiteral("Identify M4"));

    refresh(window, kJapanese);
    EXPECT_EQ(window->BevelButtonRepeatGetCV->text(), QStringLiteral("繰"));
    EXPECT_EQ(window->GetTabPanelCaption(0), QStringLiteral("M4プロフィール"));
    EXPECT_EQ(window->GetTabPanelCaption(10), QStringLiteral("他の雑多な要素"));

    refresh(window, kEnglish);
    EXPECT_EQ(window->BevelButtonRepeatGetCV->text(), QStringLiteral("R"));
    EXPECT_EQ(window->GetTabPanelCaption(0), QStringLiteral("Identify M4"));
    EXPECT_EQ(window->GetTabPanelCaption(10), QStringLiteral("Misc."));

    // German captions the outputs' write button itself.
    refresh(window, kGerman);
    EXPECT_EQ(window->pageOutputs->PushButtonOutputsWriteSelectedCVs->text(), QStringLiteral("Schreibe geänd. CVs"));
    EXPECT_EQ(window->pageOutputs->PushButtonOutputsWriteSelectedCVs->toolTip(),
              QStringLiteral("alle in der Liste geänderte Output-Config-CV-Werte in den Decoder schreiben."));
}

// A two-line label keeps its CR in the texts and shows it as a line break.
TEST_F(WindowMfxLanguageTest, TwoLineLabelsShowTheirBreak)
{
    WindowMfxProgramming *window = openWindow();
    refresh(window, kEnglish);
    EXPECT_EQ(window->pageIdentify->CheckBoxLabelReadLegacyElements->text(),
              QStringLiteral("analyzing includes\nAnalog/MM2/DCC elements (legacy)"));
    refresh(window, kGerman);
    EXPECT_EQ(window->pageIdentify->CheckBoxLabelReadMotorElements->text(),
              QStringLiteral("Auswertung inklusive der\nMotor-Elemente"));
    EXPECT_EQ(window->pageIdentify->CheckBoxLabelReadMotorElements->textFormat(), Qt::PlainText);
}

// The table's line breaks: one CR in every check-box label, but for the fuel
// label in French, Italian and Japanese (one line) and the telemetry label in
// Italian (three lines); the legacy label embeds the analogue word but in
// Japanese.
TEST_F(WindowMfxLanguageTest, InlineLabelsHaveTheirLineBreaksAndAnalogueWord)
{
    const QList<Target> labels{
        Target::CheckBoxLabelReadMotorElements,      Target::CheckBoxLabelReadLegacyElements,
        Target::CheckBoxLabelReadMiscElements,       Target::CheckBoxLabelReadSoundElements,
        Target::CheckBoxLabelReadFuncMapElements,    Target::CheckBoxLabelReadOutputConfigElements,
        Target::CheckBoxLabelReadSpieleweltSim,      Target::CheckBoxLabelReadTelemetrieInfos,
        Target::CheckBoxLabelReadSemaphoreKonfig,    Target::CheckBoxLabelReadBasicM4LocoValues,
        Target::CheckBoxLabelClearValuesOnNewSearch,
    };
    const QString analog = QStringLiteral("<analog>");
    for (const qint64 language : kLanguages) {
        const auto block = MfxInlineCaptions::block(language, 13, analog);
        for (const Target label : labels) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", label " << int(label));
            qsizetype breaks = 1;
            if (label == Target::CheckBoxLabelReadSpieleweltSim
                && (language == kFrench || language == kItalian || language == kJapanese))
                breaks = 0;
            if (label == Target::CheckBoxLabelReadTelemetrieInfos && language == kItalian)
                breaks = 2;
            const QString text = textOf(block, label);
            EXPECT_EQ(text.count(QChar(13)), breaks) << text.toStdString();
            EXPECT_FALSE(text.contains(QChar(10)));
        }
        const QString legacy = textOf(block, Target::CheckBoxLabelReadLegacyElements);
        EXPECT_EQ(legacy.count(analog), language == kJapanese ? 0 : 1) << "language " << language;
    }
}

// Rows only one language writes, and the languages that share a text.
TEST_F(WindowMfxLanguageTest, InlineBlocksWriteTheirOwnRowsOnly)
{
    using P = MfxInlineCaptions::Property;
    for (const qint64 language : kLanguages) {
        SCOPED_TRACE(language);
        const auto block = MfxInlineCaptions::block(language, 0, QStringLiteral("Analog"));
        EXPECT_EQ(textOf(block, Target::PushButtonOutputsWriteSelectedCVs) != QStringLiteral("(not written)"),
                  language == kGerman);
        EXPECT_EQ(textOf(block, Target::BevelButtonRepeatGetCV) != QStringLiteral("(not written)"),
                  language == kJapanese);
        // Neither flag: the track labels are left alone.
        EXPECT_EQ(textOf(block, Target::LabelMainAddr), QStringLiteral("(not written)"));
        EXPECT_EQ(textOf(block, Target::HinweisTextLesenSchreiben), QStringLiteral("(not written)"));
        // The write button's help tag of the mapping page is what the outputs
        // page takes over; in German the two differ.
        if (language == kGerman) {
            EXPECT_NE(textOf(block, Target::PushButtonOutputsWriteSelectedCVs, P::HelpTag),
                      textOf(block, Target::PushButtonMappingWriteSelectedCVs, P::HelpTag));
        }
    }
    EXPECT_EQ(textOf(MfxInlineCaptions::block(7, 13, {}), Target::WindowTitle),
              textOf(MfxInlineCaptions::block(9, 13, {}), Target::WindowTitle));
    // The ten languages have their own words for every row English writes.
    const auto english = MfxInlineCaptions::block(kEnglish, 13, QStringLiteral("Analog"));
    for (const qint64 language : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
        const auto own = MfxInlineCaptions::block(language, 13, QStringLiteral("Analog"));
        for (const auto &row : english) {
            if (row.target == Target::PageMotor || row.target == Target::PageSound)
                continue; // "Motor" and "Sound" are words of several languages
            if (row.target == Target::PageMisc && language == 6)
                continue; // Spanish shares "Misc."
            EXPECT_NE(textOf(own, row.target, row.property), row.text)
                << "language " << language << ", row " << int(row.target);
        }
    }
}

// A pass run twice sets the same texts; and what a window shows in a language
// does not depend on the language it showed before.
TEST_F(WindowMfxLanguageTest, PassesDependOnlyOnLanguageAndDevice)
{
    WindowMfxProgramming *window = openWindow();
    for (const qint64 language : {kEnglish, kGerman, kJapanese}) {
        SCOPED_TRACE(language);
        refresh(window, language);
        const auto once = MfxCaptionSnapshot::take(window);
        refresh(window, language);
        EXPECT_SNAPSHOTS_EQ(once, MfxCaptionSnapshot::take(window));
    }

    refresh(window, kGerman);
    refresh(window, kFrench);
    const auto fromGerman = MfxCaptionSnapshot::take(window);
    refresh(window, kEnglish);
    refresh(window, kFrench);
    EXPECT_SNAPSHOTS_EQ(fromGerman, MfxCaptionSnapshot::take(window));

    app().gLanguage = kFrench;
    WindowMfxProgramming *fresh = openWindow();
    fresh->AdjustToLanguage(13);
    EXPECT_SNAPSHOTS_EQ(fromGerman, MfxCaptionSnapshot::take(fresh));
    EXPECT_EQ(pageName(fromGerman, 0), QStringLiteral("M4 Profil"));

    // Back to English: as a fresh English window.
    refresh(window, kEnglish);
    app().gLanguage = kEnglish;
    WindowMfxProgramming *freshEnglish = openWindow();
    freshEnglish->AdjustToLanguage(13);
    EXPECT_SNAPSHOTS_EQ(MfxCaptionSnapshot::take(freshEnglish), MfxCaptionSnapshot::take(window));
}

// The switch refreshes every open mfx window with its own device and opens none.
TEST_F(WindowMfxLanguageTest, LanguageSwitchRefreshesEachWindowWithItsOwnDevice)
{
    ASSERT_TRUE(openMfxWindows().isEmpty());
    App::SetLanguage(kFrench);
    EXPECT_TRUE(openMfxWindows().isEmpty());

    WindowMfxProgramming *onCs2 = openWindow(13);
    WindowMfxProgramming *onSerial = openWindow(9);
    ASSERT_NE(onCs2, onSerial);
    app().gDevice = 14; // a later choice in the set-up reaches a window only when it is activated

    App::SetLanguage(kGerman);
    EXPECT_EQ(onCs2->windowTitle(), QStringLiteral("M4 CV-Programmierung mit CS2"));
    EXPECT_EQ(onSerial->windowTitle(), QStringLiteral("M4 CV-Programmierung mit CC-Schnitte-2"));
    EXPECT_EQ(onSerial->pagePreferences->HinweisTextLesenSchreiben->text(),
              QStringLiteral("Es wird auf allen Gleisen gelesen und geschrieben !"));
    EXPECT_EQ(onCs2->GetTabPanelCaption(0), QStringLiteral("M4 Profil"));
    EXPECT_EQ(openMfxWindows().size(), 2);
}

// Every language on a window built whole finds every control; a control that
// is gone is skipped and counted, and the rest of the pass still runs.
TEST_F(WindowMfxLanguageTest, MissingControlsAreSkippedAndCounted)
{
    WindowMfxProgramming *window = openWindow();
    for (const qint64 language : kLanguages) {
        refresh(window, language);
        refresh(window, language, 9);
    }
    EXPECT_EQ(window->LanguageMissingControls(), 0);

    delete window->pageIdentify->CheckBoxLabelReadMotorElements;
    window->pageIdentify->CheckBoxLabelReadMotorElements = nullptr;
    refresh(window, kGerman);
    EXPECT_EQ(window->LanguageMissingControls(), 1);
    EXPECT_EQ(window->pageIdentify->GroupBoxM4RootExpertMode->title(), QStringLiteral("Experten-Modus"));
    EXPECT_FALSE(window->WeAreAdjustingToLanguage);
}

// A refused value is named in the user's language, and the typed text is
// shown as typed, even when it looks like one of the message's markers.
TEST_F(WindowMfxLanguageTest, RefusalsSpeakTheLanguageAndQuoteTheTextAsTyped)
{
    app().gLanguage = kGerman;
    EXPECT_EQ(ValueRange::refusalMessage(QStringLiteral(" %2x "), 0, 255),
              QStringLiteral("\"%2x\" ist kein gültiger Wert. Bitte eine Zahl von 0 bis 255 eingeben."));
    EXPECT_EQ(MfxTexts::LanguageTextValueRange(QStringLiteral("31")),
              QStringLiteral("Nicht geschrieben: bitte eine ganze Zahl von 0 bis 31 eingeben."));
    app().gLanguage = kEnglish;
    EXPECT_EQ(ValueRange::refusalMessage(QStringLiteral("abc"), 1, 9),
              QStringLiteral("\"abc\" is not a valid value. Please enter a number from 1 to 9."));
}
