// The address-recalculation sheet on a track-diagram page opened in the
// editor: what a run does to the address cells for a table of field settings,
// fields that are refused, a sheet without a table, presses during a run, and
// the texts of the language the sheet was opened in.
#include "EditorTasksSupport.h"

#include "backup/AddressRecalc.h"
#include "backup/SheetValueRecalcTexts.h"
#include "backup/WindowSheetValueRecalc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <limits>

namespace {

// One element block of the generated page; a null member leaves that line out, so a row can lack a
// type, an address or both.
struct Element
{
    const char *typ; // nullptr: no type line
    const char *artikel; // nullptr: no address line
};

// Builds a track-diagram page: a header with version major 1, then one "element" block per entry
// with hex ids counted from 1. The counter advances for every entry, even one without lines, so
// the tenth entry gets ".id=0xa".
QByteArray page(const QList<Element> &elements)
{
    QByteArray text = "[gleisbildseite]\nversion\n .major=1\n";
    int id = 1;
    for (const Element &e : elements) {
        text += "element\n .id=0x" + QByteArray::number(id++, 16) + "\n";
        if (e.typ)
            text += QByteArray(" .typ=") + e.typ + "\n";
        if (e.artikel)
            text += QByteArray(" .artikel=") + e.artikel + "\n";
    }
    return text;
}

// What the user enters before pressing Recalc.
struct Entry
{
    // The cases below fill this struct by position in member order (kind, start, endOn, end,
    // mathOn, minus, value, onlySelected), so reordering members silently changes every case. In
    // those cases row 0 picks sensor rows and row 1 accessory rows.
    int kind = 0; // row of the address-kind pop-up
    QString start;
    bool endOn = false;
    QString end;
    bool mathOn = true;
    bool minus = false;
    QString value;
    bool onlySelected = false;
};

// Writes every control, including those the entry leaves at their defaults, so a run sees exactly
// this entry; the operator pop-up takes row 1 for minus and row 0 for plus.
void enter(WindowSheetValueRecalc &sheet, const Entry &entry)
{
    sheet.PopupMenuAddressTyp->setCurrentIndex(entry.kind);
    sheet.EditFieldStartingPoint->setText(entry.start);
    sheet.CheckBoxLogicalConnection->setChecked(entry.endOn);
    sheet.EditFieldEndingPoint->setText(entry.end);
    sheet.CheckBoxMathOperation->setChecked(entry.mathOn);
    sheet.PopupMenuMathOperator->setCurrentIndex(entry.minus ? 1 : 0);
    sheet.EditFieldValueToBeAdded->setText(entry.value);
    sheet.CheckBoxUseOnlySelectedLines->setChecked(entry.onlySelected);
}

// What the sheet showed once Recalc was pressed.
struct After
{
    // open tells whether the sheet was still visible right after the press. The texts are read
    // back because a run rewrites them: "0x10" shows as "16", and an end of "0" is emptied.
    bool open = false;
    QString value, start, end;
};

} // namespace

class RecalcSheetTest : public EditorTasksFixture
{
protected:
    // Opens the generated page in the fixture's editor under the name seite1.cs2.
    void openPage(const QList<Element> &elements) { open(QStringLiteral("seite1.cs2"), page(elements)); }

    // Opens the sheet from the Edit command and lets script act on it.
    void withSheet(const std::function<void(WindowSheetValueRecalc &)> &script)
    {
        // Queued before the command is invoked, so it is waiting when the sheet is shown; the cast
        // holds only if the shown dialog is this sheet.
        presenter->sheetAnswers << [script](QDialog &dialog) { script(static_cast<WindowSheetValueRecalc &>(dialog)); };
        // An ASSERT here returns only from this helper; the test is still marked failed, but the
        // caller carries on.
        ASSERT_TRUE(editor->UnifiedCMMAction(caption("EditRecalcSensorAddr"), editor->ListBox1));
    }

    // Enters the values, presses Recalc and copies the state inside the script, where the sheet is
    // reachable. If the script never runs, the default After comes back with open false.
    After recalc(const Entry &entry)
    {
        After after;
        withSheet([&](WindowSheetValueRecalc &sheet) {
            enter(sheet, entry);
            sheet.PushButtonDoRecalc->click();
            after = {sheet.isVisible(), sheet.EditFieldValueToBeAdded->text(), sheet.EditFieldStartingPoint->text(),
                     sheet.EditFieldEndingPoint->text()};
        });
        return after;
    }

    // The "artikel" cell of each row in row order; a row without an address line reads as "".
    QStringList addresses() const { return cells(editor->document(), "artikel"); }
};

TEST_F(RecalcSheetTest, ARunShiftsTheAddressesOfItsKindInTheRange)
{
    // Rows: 0 sensor 4, 1 sensor 5, 2 sensor 8, 3 sensor 9, 4 signal 5,
    // 5 sensor "007", 6 untyped 5, 7 sensor without address, 8 sensor "12.9",
    // 9 "S88Kontakt" 2.
    const QList<Element> elements = {{"s88kontakt", "4"}, {"s88kontakt", "5"}, {"s88kontakt", "8"},
                                     {"s88kontakt", "9"}, {"signal", "5"},     {"s88kontakt", "007"},
                                     {nullptr, "5"},      {"s88kontakt", nullptr}, {"s88kontakt", "12.9"},
                                     {"S88Kontakt", "2"}};
    // Each case pairs an entry and the table rows picked with the address column expected
    // afterwards and the sheet's state. In every case here the sheet closes after the run.
    struct Case
    {
        const char *name;
        Entry entry;
        QList<int> selected;
        QStringList expected;
        After after;
    };
    // Worked through the first case: every row typed s88kontakt in any letter case gains 10. "007"
    // reads as 7 and becomes "17", "12.9" reads as 12 and becomes "22", and "S88Kontakt" 2 becomes
    // "12". The signal, the untyped row and the empty address stay. With math off the offset is 0,
    // yet "007" and "12.9" in the kind are still rewritten as "7" and "12".
    const QList<Case> cases = {
        {"sensors, no range, plus 10",
         {0, "", false, "", true, false, "10"},
         {},
         {"14", "15", "18", "19", "5", "17", "5", "", "22", "12"},
         {false, "10", "", ""}},
        {"start 5 to end 8, both included",
         {0, "5", true, "8", true, false, "10"},
         {},
         {"4", "15", "18", "9", "5", "17", "5", "", "12.9", "2"},
         {false, "10", "5", "8"}},
        {"end checked but empty: no upper limit",
         {0, "9", true, "", true, false, "1"},
         {},
         {"4", "5", "8", "10", "5", "007", "5", "", "13", "2"},
         {false, "1", "9", ""}},
        {"end 0: no upper limit, the field emptied",
         {0, "9", true, "0", true, false, "1"},
         {},
         {"4", "5", "8", "10", "5", "007", "5", "", "13", "2"},
         {false, "1", "9", ""}},
        {"minus 3 on 2 gives -1",
         {0, "", false, "", true, true, "3"},
         {},
         {"1", "2", "5", "6", "5", "4", "5", "", "9", "-1"},
         {false, "-3", "", ""}},
        {"0x10 is 16",
         {0, "12", false, "", true, false, "0x10"},
         {},
         {"4", "5", "8", "9", "5", "007", "5", "", "28", "2"},
         {false, "16", "12", ""}},
        {"math off rewrites the numbers as integers",
         {0, "", false, "", false, false, "5"},
         {},
         {"4", "5", "8", "9", "5", "7", "5", "", "12", "2"},
         {false, "0", "", ""}},
        {"accessories: every typed row that is no sensor",
         {1, "", false, "", true, false, "100"},
         {},
         {"4", "5", "8", "9", "105", "007", "5", "", "12.9", "2"},
         {false, "100", "", ""}},
        {"only selected rows",
         {0, "", false, "", true, false, "10", true},
         {1, 4, 9},
         {"4", "15", "8", "9", "5", "007", "5", "", "12.9", "12"},
         {false, "10", "", ""}},
        {"only selected with nothing selected",
         {0, "", false, "", true, false, "10", true},
         {},
         {"4", "5", "8", "9", "5", "007", "5", "", "12.9", "2"},
         {false, "10", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh page per case, so one case's shifts do not carry into the next.
        openPage(elements);
        // The rows are picked before the sheet opens. An empty pick with onlySelected changes no
        // row, yet the sheet still closes without a beep.
        pick(editor->ListBox1, c.selected);
        const After after = recalc(c.entry);
        EXPECT_EQ(addresses(), c.expected);
        EXPECT_EQ(after.open, c.after.open);
        EXPECT_EQ(after.value, c.after.value);
        EXPECT_EQ(after.start, c.after.start);
        EXPECT_EQ(after.end, c.after.end);
        // None of these entries is refused, so no beep is expected.
        EXPECT_EQ(presenter->beeps, 0);
    }
}

TEST_F(RecalcSheetTest, AValueOrStartWithoutDigitsIsRefused)
{
    struct Case
    {
        const char *name;
        Entry entry;
    };
    // A value or start with no digit at all is refused: one beep, no cell changes, and the sheet
    // stays open with the fields as typed.
    const QList<Case> cases = {
        {"value", {0, "", false, "", true, false, "abc"}},
        {"value with minus", {0, "", false, "", true, true, "--"}},
        {"start", {0, "x", false, "", true, false, "1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        openPage({{"s88kontakt", "4"}, {"s88kontakt", "0"}});
        // The presenter counts beeps across cases, so each case counts from its own starting
        // total.
        const int beeps = presenter->beeps;
        const After after = recalc(c.entry);
        EXPECT_EQ(addresses(), QStringList({"4", "0"})) << "nothing changes";
        EXPECT_EQ(presenter->beeps, beeps + 1);
        EXPECT_TRUE(after.open);
        EXPECT_EQ(after.value, c.entry.value) << "the fields stay as typed";
        EXPECT_EQ(after.start, c.entry.start);
    }

    // Text beside the digits still reads as the number, and blanks as empty.
    openPage({{"s88kontakt", "4"}});
    // A blank start reads as no start and "+2 " as 2, so the one sensor goes from 4 to 6 and the
    // sheet closes.
    EXPECT_FALSE(recalc({0, " ", false, "", true, false, "+2 "}).open);
    EXPECT_EQ(addresses(), QStringList({"6"}));
}

TEST_F(RecalcSheetTest, WithoutATableTheFieldsAreNormalisedAndRecalcBeeps)
{
    // Another kind of file: the sheet is shown but never set up.
    open(QStringLiteral("magnetartikel.cs2"), "[magnetartikel]\nartikel\n .id=1\n .typ=std_rot\n");
    // Filled in by the script; rows starts at -1, so a script that never ran fails the check
    // against 0.
    QString title;
    int rows = -1;
    withSheet([&](WindowSheetValueRecalc &sheet) {
        title = sheet.windowTitle();
        rows = sheet.PopupMenuAddressTyp->count();
        EXPECT_TRUE(sheet.PushButtonDoRecalc->isEnabled());
        // Even without a table, Recalc normalises the fields ("0x10" to "16", "007" to "7"), then
        // beeps once and leaves the sheet open.
        sheet.EditFieldValueToBeAdded->setText(QStringLiteral("0x10"));
        sheet.EditFieldStartingPoint->setText(QStringLiteral("007"));
        sheet.PushButtonDoRecalc->click();
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(sheet.EditFieldValueToBeAdded->text(), u"16");
        EXPECT_EQ(sheet.EditFieldStartingPoint->text(), u"7");
        // Cancel hides the sheet. Nothing was recalculated, so the document stays unmodified.
        sheet.PushButtonCancel->click();
        EXPECT_FALSE(sheet.isVisible());
    });
    EXPECT_EQ(title, u"Value recalc");
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(presenter->beeps, 1);
    EXPECT_FALSE(editor->isModified());
}

TEST_F(RecalcSheetTest, PressesDuringARunNeitherRunTwiceNorOutliveTheSheet)
{
    const QList<Element> elements = {{"s88kontakt", "1"}, {"s88kontakt", "2"}, {"s88kontakt", "3"},
                                     {"s88kontakt", "4"}, {"s88kontakt", "5"}};
    // Turns null once the sheet is destroyed, which shows whether the first opening's sheet is
    // gone.
    QPointer<WindowSheetValueRecalc> shown;

    // Recalc pressed again while rows are being shifted: one run only.
    openPage(elements);
    withSheet([&](WindowSheetValueRecalc &sheet) {
        shown = &sheet;
        enter(sheet, {0, "", false, "", true, false, "10"});
        // The progress bar reports each row as the run reaches it, so this slot presses Recalc
        // again midway. Passing the sheet as context ties the connection to the sheet's lifetime.
        QObject::connect(sheet.ProgressBar1, &QProgressBar::valueChanged, &sheet, [&sheet](int row) {
            if (row == 2)
                sheet.PushButtonDoRecalc->click();
        });
        sheet.PushButtonDoRecalc->click();
        EXPECT_FALSE(sheet.isVisible());
        EXPECT_FALSE(sheet.isRunning());
    });
    // Each address rose by 10 once; a second run over the same rows would have left the first rows
    // at 21 and 22.
    EXPECT_EQ(addresses(), QStringList({"11", "12", "13", "14", "15"}));
    // The sheet is deleted only when deferred deletes are processed; flushing them here is what
    // lets the QPointer turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull()) << "each opening gets a sheet of its own";

    // Cancel during the run: it stops, puts back what it had shifted and the
    // sheet closes.
    openPage(elements);
    withSheet([&](WindowSheetValueRecalc &sheet) {
        enter(sheet, {0, "", false, "", true, false, "10"});
        QObject::connect(sheet.ProgressBar1, &QProgressBar::valueChanged, &sheet, [&sheet](int row) {
            // Cancel at row 3 stops the run there. The progress bar stays at 3 and the rows
            // already shifted are put back, so the addresses read as before.
            if (row == 3)
                sheet.PushButtonCancel->click();
        });
        sheet.PushButtonDoRecalc->click();
        EXPECT_FALSE(sheet.isVisible());
        EXPECT_FALSE(sheet.isRunning());
        EXPECT_EQ(sheet.ProgressBar1->value(), 3) << "no row after the press";
    });
    EXPECT_EQ(addresses(), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(presenter->beeps, 0);
}

TEST_F(RecalcSheetTest, TheSheetShowsTheLanguageItWasOpenedIn)
{
    openPage({{"s88kontakt", "1"}});
    // Set directly in the app state before the sheet opens, so the sheet takes the texts of index
    // 2.
    app().gLanguage = 2;
    withSheet([](WindowSheetValueRecalc &sheet) {
        EXPECT_EQ(sheet.PushButtonDoRecalc->text(), u"Adressen ändern");
        EXPECT_EQ(sheet.PopupMenuAddressTyp->itemText(0), u"Rückmeldeadressen");
        EXPECT_EQ(sheet.PopupMenuAddressTyp->itemText(1), u"Magnetartikeladressen");
        EXPECT_EQ(sheet.PopupMenuAddressTyp->currentIndex(), 0);
        EXPECT_EQ(sheet.windowTitle(), u"Bei allen Elementen des GBS die Rückmelderadressen ändern");
        EXPECT_EQ(sheet.StaticTextTitle->text(), sheet.windowTitle());
        EXPECT_EQ(sheet.PushButtonCancel->text(), u"Abbruch");
        EXPECT_EQ(sheet.CheckBoxUseOnlySelectedLines->text(), u"ändere nur die ausgewählten Zeilen");
        EXPECT_EQ(sheet.CheckBoxUseOnlySelectedLines->toolTip(), u"Eingrenzung auf die ausgewählten Zeilen der Tabelle");

        // A switch while the sheet is open leaves it as it is.
        App::SetLanguage(0);
        // After App::SetLanguage(0), changing the kind still rebuilds the title in the language
        // the sheet opened in, and the title label mirrors the window title.
        sheet.PopupMenuAddressTyp->setCurrentIndex(1);
        EXPECT_EQ(sheet.windowTitle(), u"Bei allen Elementen des GBS die Magnetartikeladressen ändern");
        EXPECT_EQ(sheet.StaticTextTitle->text(), sheet.windowTitle());
        EXPECT_EQ(sheet.PushButtonDoRecalc->text(), u"Adressen ändern");
    });

    // The next opening shows the new language; so do the indexes without texts of their own.
    for (const qint64 language : {0, 10, 25, 26}) {
        SCOPED_TRACE(language);
        // Indexes 10, 25 and 26 give the same English sheet texts as index 0.
        app().gLanguage = language;
        withSheet([](WindowSheetValueRecalc &sheet) {
            EXPECT_EQ(sheet.windowTitle(), u"Recalculating the sensor addresses for all elements of the switchboard");
            EXPECT_EQ(sheet.PushButtonDoRecalc->text(), u"Recalc addresses");
            EXPECT_EQ(sheet.PopupMenuAddressTyp->itemText(1), u"Accessory addresses");
            EXPECT_EQ(sheet.EditFieldStartingPoint->toolTip(), u"starting address of the range to be changed");
            // The Cancel caption comes from the app-wide string, not from the sheet's own texts.
            EXPECT_EQ(sheet.PushButtonCancel->text(), App::LanguageStringCancel());
        });
    }
}

TEST(SheetValueRecalcTextsTest, EveryLanguageHasItsOwnHelpTagsAndTheSharedOnesWhereGiven)
{
    // The baseline that each listed language's texts must differ from.
    const SheetValueRecalcTexts english = SheetValueRecalcTexts::forLanguage(0);
    for (const qint64 language : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
        SCOPED_TRACE(language);
        const SheetValueRecalcTexts texts = SheetValueRecalcTexts::forLanguage(language);
        // Member pointers let one loop check the same fields for each language; the braced list
        // needs them all to be of one type.
        for (const auto member : {&SheetValueRecalcTexts::titleSensors, &SheetValueRecalcTexts::recalcCaption,
                                  &SheetValueRecalcTexts::addressKindHelp, &SheetValueRecalcTexts::startHelp,
                                  &SheetValueRecalcTexts::endHelp, &SheetValueRecalcTexts::valueHelp,
                                  &SheetValueRecalcTexts::logicalConnectionHelp,
                                  &SheetValueRecalcTexts::mathOperationHelp}) {
            EXPECT_FALSE((texts.*member).isEmpty());
            EXPECT_NE(texts.*member, english.*member);
        }
        // From index 3 on, the help of the only-selected box is its caption. Indexes 1 and 2 have
        // help texts of their own, checked below and in the sheet test.
        if (language > 2) {
            EXPECT_EQ(texts.onlySelectedHelp, texts.onlySelectedCaption);
        }
    }
    EXPECT_EQ(SheetValueRecalcTexts::forLanguage(4).onlySelectedHelp,
              u"herberekenen alleen geselecteerd (gemarkeerd) lijnen");
    EXPECT_EQ(SheetValueRecalcTexts::forLanguage(1).onlySelectedHelp,
              u"restriction sur les lignes sélectionnées de la table");
}

TEST(AddressRecalcTest, CellsReadAsTheirLeadingWholeNumber)
{
    // Leading blanks and a sign are taken, reading stops at the first non-digit, no digits give 0,
    // and a number too large for qint64 clamps to its maximum.
    const QList<std::pair<const char *, qint64>> cases = {
        {"12", 12},   {"007", 7},  {"12.9", 12}, {"-3.7", -3}, {" +4", 4},
        {"abc", 0},   {"5x", 5},   {"", 0},      {"99999999999999999999", std::numeric_limits<qint64>::max()},
    };
    for (const auto &[text, value] : cases)
        EXPECT_EQ(AddressRecalc::leadingInteger(QString::fromLatin1(text)), value) << text;

    // Shifting the largest address does not wrap around.
    AddressRecalc::Settings settings;
    settings.offset = 5;
    // Adding 5 to the largest qint64 leaves it unchanged instead of wrapping to a negative number.
    EXPECT_EQ(AddressRecalc::recalculated(settings, AddressRecalc::Kind::Sensors, u"s88kontakt",
                                          u"9223372036854775807"),
              QStringLiteral("9223372036854775807"));
}
