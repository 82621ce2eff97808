// The clipboard texts of the mfx window, byte for byte: CR alone ends a line,
// TAB parts the cells.
#include "mfx/MfxClipboardTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace MfxClipboardTexts;

// Builds the ListRows the copy functions read. selected runs parallel to rows. The tests give
// listIndex as -1 or one past the last row when nothing should be copied.
ListRows list(std::vector<QStringList> rows, std::vector<bool> selected, qint64 listIndex, qint64 columns)
{
    ListRows l;
    l.rows = std::move(rows);
    l.selected = std::move(selected);
    l.listIndex = listIndex;
    l.columnCount = columns;
    return l;
}

// Four rows of a step number and a value. The third value is empty, so the tests show that empty
// cells are kept.
const std::vector<QStringList> kSteps = {{"1", "1"}, {"2", "14"}, {"3", ""}, {"4", "255"}};

// Leading blanks are skipped and trailing text is ignored. A lone sign, a lone dot or a leading
// non-digit reads as 0. "2." still reads as 2.
TEST(MfxClipboardTextsTest, LeadingNumberReadsTheNumberAtTheStartOrZero)
{
    const struct
    {
        const char *text;
        double number;
    } cases[] = {{"12", 12},      {" 7 steps", 7}, {"3.5x", 3.5}, {"-4", -4}, {"", 0},
                 {"#12", 0},      {"abc", 0},      {".", 0},      {"+", 0},   {"2.", 2}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(c.text)), c.number) << c.text;
}

TEST(MfxClipboardTextsTest, CvListOfOneSelectedRowHasNoFinalCr)
{
    // The copied row is {"2", "14"}. Its Idx is leadingNumber("2") plus the offset 1, giving 3,
    // and its value cells follow a TAB after " =".
    const auto text = cvListText(list(kSteps, {false, true, false, false}, 1, 2), 79, 1);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, QStringLiteral("CV 79, Idx 3 =\t14"));
}

TEST(MfxClipboardTextsTest, CvListOfTwoSelectedRowsEndsEachWithCrAndKeepsEmptyCells)
{
    // Rows 0 and 2 are copied even though listIndex 0 alone would name only row 0. Every line ends
    // with CR, the last one too. Row 2's empty value still leaves its TAB.
    const auto text = cvListText(list(kSteps, {true, false, true, false}, 0, 2), 79, 1);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, QStringLiteral("CV 79, Idx 2 =\t1\rCV 79, Idx 4 =\t\r"));
}

TEST(MfxClipboardTextsTest, CvListRowShapes)
{
    // A single column ends at " ="; a first cell without a number gives the
    // offset; a fraction stays a fraction.
    EXPECT_EQ(cvListText(list({{"5"}}, {true}, 0, 1), 79, 1), QStringLiteral("CV 79, Idx 6 ="));
    // "F0" reads as 0, so the Idx is the offset 1. Every cell after the first is written, each
    // after its own TAB.
    EXPECT_EQ(cvListText(list({{"F0", "a", "b"}}, {true}, 0, 3), 79, 1), QStringLiteral("CV 79, Idx 1 =\ta\tb"));
    EXPECT_EQ(cvListText(list({{"", "x"}}, {true}, 0, 2), 79, 1), QStringLiteral("CV 79, Idx 1 =\tx"));
    EXPECT_EQ(cvListText(list({{"1.5", "x"}}, {true}, 0, 2), 79, 1), QStringLiteral("CV 79, Idx 2.5 =\tx"));
    // Cells the row lacks are written empty, up to the column count.
    EXPECT_EQ(cvListText(list({{"1"}}, {true}, 0, 3), 79, 1), QStringLiteral("CV 79, Idx 2 =\t\t"));
}

TEST(MfxClipboardTextsTest, CvListWithNothingToCopyGivesNoText)
{
    // With no row selected and listIndex outside the rows, there is nothing to copy. The same
    // holds for index 0 in an empty list.
    EXPECT_FALSE(cvListText(list(kSteps, {false, false, false, false}, -1, 2), 79, 1));
    EXPECT_FALSE(cvListText(list(kSteps, {false, false, false, false}, 4, 2), 79, 1));
    EXPECT_FALSE(cvListText(list({}, {}, 0, 2), 79, 1));
}

TEST(MfxClipboardTextsTest, CvListTargetsComeFromTheCaller)
{
    // This overload takes the CV and Idx for each row from the callback instead of from 79, 1 and
    // the first cell. Row 1 gets Idx 2 here, not the 3 its cell "2" would give.
    const auto text = cvListText(list(kSteps, {false, true, true, false}, 1, 2),
                                 [](qint64 row) { return RowTarget{1200, double(row + 1)}; });
    EXPECT_EQ(text, QStringLiteral("CV 1200, Idx 2 =\t14\rCV 1200, Idx 3 =\t\r"));
}

TEST(MfxClipboardTextsTest, ValueSequences)
{
    // Reads the given column of every row, ignoring the selection. The cells are joined by commas
    // inside parentheses; an empty cell leaves an empty slot, and blanks inside a cell stay.
    EXPECT_EQ(valueSequenceText(list({{"1", "1"}, {"2", ""}, {"3", "255"}}, {}, -1, 2), 1),
              QStringLiteral("(1,,255)"));
    EXPECT_EQ(valueSequenceText(list({{"1", " 7 "}}, {}, -1, 2), 1), QStringLiteral("( 7 )"));
    EXPECT_EQ(valueSequenceText(list(kSteps, {}, -1, 2), 0), QStringLiteral("(1,2,3,4)"));
    // No rows gives no text. So does a column outside 0 to columnCount - 1, here 2 or -1.
    EXPECT_FALSE(valueSequenceText(list({}, {}, -1, 2), 1));
    EXPECT_FALSE(valueSequenceText(list(kSteps, {}, -1, 2), 2));
    EXPECT_FALSE(valueSequenceText(list(kSteps, {}, -1, 2), -1));
}

// ------------------------------------------------------------ page values

QString n(const char *base, int index)
{
    // Widget name in the form "base_index", e.g. n("GroupBoxMotor", 2) is "GroupBoxMotor_2".
    return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(index);
}

// texts maps widget names to their shown text. enabled and checked hold widget names. fuel gets
// five fixed names that the play world page writes after its values.
PageShown shownWith(std::initializer_list<std::pair<QString, QString>> texts, QSet<QString> enabled,
                    QSet<QString> checked = {})
{
    PageShown shown;
    for (const auto &[name, text] : texts)
        shown.texts.insert(name, text);
    shown.enabled = std::move(enabled);
    shown.checked = std::move(checked);
    shown.fuel = {QStringLiteral("Water"), QStringLiteral("Diesel"), QStringLiteral("Coal"), QStringLiteral("Oil"),
                  QStringLiteral("Sand")};
    return shown;
}

TEST(MfxClipboardTextsTest, MotorPageSuffixesAndThePwmChoice)
{
    // Page 2. Each enabled group writes "title = field value". The acceleration line adds its
    // explain text in parentheses, group 24 adds " km/h" and group 30 adds " cm". Group 5 has a
    // field but is not enabled, so it writes no line.
    PageShown shown = shownWith({{n("GroupBoxMotor", 2), "Acceleration"},
                                 {n("EditFieldMotorCV", 2), "12"},
                                 {"StaticTextExplainMotorCVAcc", "1.2 s"},
                                 {n("GroupBoxMotor", 20), "PWM"},
                                 {n("RadioButtonMotorCVPWM", 0), "Low"},
                                 {n("RadioButtonMotorCVPWM", 1), "High"},
                                 {n("GroupBoxMotor", 24), "Speed"},
                                 {n("EditFieldMotorCV", 24), "120"},
                                 {n("GroupBoxMotor", 30), "Brake"},
                                 {n("EditFieldMotorCV", 30), "50"},
                                 {n("GroupBoxMotor", 5), "Off"},
                                 {n("EditFieldMotorCV", 5), "9"}},
                                {n("GroupBoxMotor", 2), n("GroupBoxMotor", 20), n("GroupBoxMotor", 24),
                                 n("GroupBoxMotor", 30)});
    // Neither frequency chosen: no line for the group.
    EXPECT_EQ(pageValuesText(2, shown),
              QStringLiteral("Acceleration = 12 (1.2 s)\rSpeed = 120 km/h\rBrake = 50 cm\r"));
    // With both radio buttons checked the line reads Low, the one at index 0.
    shown.checked = {n("RadioButtonMotorCVPWM", 0), n("RadioButtonMotorCVPWM", 1)};
    EXPECT_EQ(pageValuesText(2, shown),
              QStringLiteral("Acceleration = 12 (1.2 s)\rPWM = Low\rSpeed = 120 km/h\rBrake = 50 cm\r"));
    shown.checked = {n("RadioButtonMotorCVPWM", 1)};
    EXPECT_TRUE(pageValuesText(2, shown).contains(QStringLiteral("\rPWM = High\r")));
}

TEST(MfxClipboardTextsTest, MiscPageThresholdsAreNamedByTheirLabels)
{
    // Page 10. Group 6 writes one line for each of the four StaticTextOCinfo labels, pairing them
    // with fields 6 to 9. Field 8 is absent, so the third line is "C = ". Groups 7 and 8 read
    // fields 10 and 11. Group 9 is enabled but adds no line.
    const PageShown shown = shownWith({{n("GroupBoxMisc", 0), "Persistence"},
                                       {n("EditFieldMiscCV", 0), "1"},
                                       {n("GroupBoxMisc", 6), "Over-current"},
                                       {n("StaticTextOCinfo", 0), "A"},
                                       {n("StaticTextOCinfo", 1), "B"},
                                       {n("StaticTextOCinfo", 2), "C"},
                                       {n("StaticTextOCinfo", 3), "D"},
                                       {n("EditFieldMiscCV", 6), "6"},
                                       {n("EditFieldMiscCV", 7), "7"},
                                       {n("EditFieldMiscCV", 9), "9"},
                                       {n("GroupBoxMisc", 7), "Threshold"},
                                       {n("EditFieldMiscCV", 10), "10"},
                                       {n("GroupBoxMisc", 8), "Errors"},
                                       {n("EditFieldMiscCV", 11), "11"},
                                       {n("GroupBoxMisc", 9), "Reset"}},
                                      {n("GroupBoxMisc", 0), n("GroupBoxMisc", 6), n("GroupBoxMisc", 7),
                                       n("GroupBoxMisc", 8), n("GroupBoxMisc", 9)});
    EXPECT_EQ(pageValuesText(10, shown),
              QStringLiteral("Persistence = 1\rA = 6\rB = 7\rC = \rD = 9\rThreshold = 10\rErrors = 11\r"));
}

TEST(MfxClipboardTextsTest, PlayWorldPageFuelValuesModeAndDeskType)
{
    // Page 11 reads its values from the EditFieldSpieleweltSimCV fields by index.
    const auto f = [](int i) { return n("EditFieldSpieleweltSimCV", i); };
    PageShown shown = shownWith({{n("GroupBoxSpieleweltSim", 0), "Mode"},
                                 {f(0), "3"},
                                 {"CheckBoxSpieleweltSimMode", "Active"},
                                 {n("GroupBoxSpieleweltSim", 1), "Level"},
                                 {f(1), "10"},
                                 {f(2), "20"},
                                 {f(3), "30"},
                                 {n("GroupBoxSpieleweltSim", 4), "Factor"},
                                 {f(10), "4"},
                                 {f(11), "5"},
                                 {n("GroupBoxSpieleweltSim", 5), "Interval"},
                                 {f(13), "13"},
                                 {f(14), "14"},
                                 {f(15), "15"},
                                 {n("GroupBoxSpieleweltSim", 6), "Emergency"},
                                 {f(16), "16"},
                                 {"StaticTextExplainNotlaufGeschwindigkeitLeer", "empty"},
                                 {f(17), "17"},
                                 {"StaticTextExplainNotlaufGeschwindigkeitReserve", "reserve"},
                                 {n("GroupBoxSpieleweltSim", 7), "Time"},
                                 {f(19), "19"},
                                 {n("GroupBoxSpieleweltSim", 11), "Desk"},
                                 {f(23), "23"},
                                 {"PopupMenuSpieleweltFahrpulttyp", "0: default"}},
                                {n("GroupBoxSpieleweltSim", 0), n("GroupBoxSpieleweltSim", 1),
                                 n("GroupBoxSpieleweltSim", 4), n("GroupBoxSpieleweltSim", 5),
                                 n("GroupBoxSpieleweltSim", 6), n("GroupBoxSpieleweltSim", 7),
                                 n("GroupBoxSpieleweltSim", 11)});
    // Level pairs fields 1 to 3 with the fuel names, shown as "Water/Diesel", "Coal / Oil" and
    // "Sand". Factor uses only fields 10 and 11, so it stops after the second name. Emergency
    // follows fields 16 and 17 with their explain texts. Time has no suffix.
    const QString fuelLines = QStringLiteral("Level = 10 Water/Diesel, 20 Coal / Oil, 30 Sand\r"
                                             "Factor = 4 Water/Diesel, 5 Coal / Oil\r"
                                             "Interval = 13 Water/Diesel, 14 Coal / Oil, 15 Sand\r"
                                             "Emergency = 16 empty, 17 reserve\r"
                                             "Time = 19\r");
    // The mode box is unchecked, so the Mode line has no parentheses. From the desk popup text "0:
    // default", only "default" goes into the parentheses.
    EXPECT_EQ(pageValuesText(11, shown),
              QStringLiteral("Mode = 3\r") + fuelLines + QStringLiteral("Desk = 23 (default)\r"));

    // A checked mode box adds its text in parentheses. From "2: cab: old" the desk part is cut at
    // the next colon, giving "(cab)".
    shown.checked = {QStringLiteral("CheckBoxSpieleweltSimMode")};
    shown.texts.insert(QStringLiteral("PopupMenuSpieleweltFahrpulttyp"), QStringLiteral("2: cab: old"));
    EXPECT_EQ(pageValuesText(11, shown),
              QStringLiteral("Mode = 3 (Active)\r") + fuelLines + QStringLiteral("Desk = 23 (cab)\r"));

    // A popup text without a number and colon, one with nothing after "0: ", or an empty one adds
    // no parentheses.
    for (const char *desk : {"default", "0: ", ""}) {
        shown.texts.insert(QStringLiteral("PopupMenuSpieleweltFahrpulttyp"), QString::fromUtf8(desk));
        EXPECT_TRUE(pageValuesText(11, shown).endsWith(QStringLiteral("\rDesk = 23\r"))) << desk;
    }
}

TEST(MfxClipboardTextsTest, SignalPageTwoBytesPopupsAndSidings)
{
    // Page 12. The mast group adds the main mast popup text, and the strand group adds popup 1 of
    // the configuration list. Group 21 writes fields 21 and 22 as two numbered bytes, each ending
    // with ";". Group 22 writes an empty header line, followed by one line per siding.
    PageShown shown = shownWith({{n("GroupBoxSemaphoreKonfig", 5), "Mast"},
                                 {n("EditFieldSemaphoreKonfigCV", 5), "2"},
                                 {"PopupMenuSemaphoreMastTypMain", "Home"},
                                 {n("GroupBoxSemaphoreKonfig", 8), "Strand"},
                                 {n("EditFieldSemaphoreKonfigCV", 8), "8"},
                                 {n("PopupMenuSemaphoreKonfigurationsListe", 1), "Blink"},
                                 {n("GroupBoxSemaphoreKonfig", 21), "Turntable"},
                                 {n("EditFieldSemaphoreKonfigCV", 21), "3"},
                                 {n("EditFieldSemaphoreKonfigCV", 22), "4"},
                                 {n("GroupBoxSemaphoreKonfig", 22), "Connections"}},
                                {n("GroupBoxSemaphoreKonfig", 5), n("GroupBoxSemaphoreKonfig", 8),
                                 n("GroupBoxSemaphoreKonfig", 21), n("GroupBoxSemaphoreKonfig", 22)});
    // Each siding row gives its first cell as the name. From the first row the value is "12", its
    // fourth and last cell; the one-cell row gets an empty value.
    shown.sidings = {{"Track 1", "x", "y", "12"}, {"Track 2"}};
    EXPECT_EQ(pageValuesText(12, shown), QStringLiteral("Mast = 2 (Home)\rStrand = 8 (Blink)\r"
                                                        "Turntable = Byte #1 = 3; Byte #2 = 4;\r"
                                                        "Connections = \rTrack 1 = 12\rTrack 2 = \r"));
}

TEST(MfxClipboardTextsTest, EnergyAndSusiPages)
{
    const auto e = [](int i) { return n("EditFieldEnergyCV", i); };
    // Page 15. Group 0 writes four lines, "Config Byte #1" to "#4", from fields 0 to 3. Groups 3
    // and 4 take their line names from their labels and read fields 10, 11 and 12.
    const PageShown energy = shownWith({{n("GroupBoxEnergy", 0), "Config"},
                                        {e(0), "a"},
                                        {e(1), "b"},
                                        {e(2), "c"},
                                        {e(3), "d"},
                                        {n("GroupBoxEnergy", 3), "Factor"},
                                        {n("StaticTextEnergyFaktorCV", 0), "Motor"},
                                        {e(10), "10"},
                                        {n("GroupBoxEnergy", 4), "Wait"},
                                        {n("StaticTextEnergyWartenCV", 0), "W0"},
                                        {n("StaticTextEnergyWartenCV", 1), "W1"},
                                        {e(11), "11"},
                                        {e(12), "12"}},
                                       {n("GroupBoxEnergy", 0), n("GroupBoxEnergy", 3), n("GroupBoxEnergy", 4)});
    EXPECT_EQ(pageValuesText(15, energy), QStringLiteral("Config Byte #1 = a\rConfig Byte #2 = b\rConfig Byte #3 = c\r"
                                                         "Config Byte #4 = d\rMotor = 10\rW0 = 11\rW1 = 12\r"));

    // Page 16. Group 3 is enabled but has no title or field text, and it writes no line.
    const PageShown susi = shownWith({{n("GroupBoxSUSI", 0), "Participant"},
                                      {n("EditFieldSusiCV", 0), "1"},
                                      {n("GroupBoxSUSI", 2), "CV 1021"},
                                      {n("EditFieldSusiCV", 2), "0"}},
                                     {n("GroupBoxSUSI", 0), n("GroupBoxSUSI", 2), n("GroupBoxSUSI", 3)});
    EXPECT_EQ(pageValuesText(16, susi), QStringLiteral("Participant = 1\rCV 1021 = 0\r"));
}

TEST(MfxClipboardTextsTest, PagesWithoutEnabledGroupsOrValuesGiveAnEmptyText)
{
    // With no group enabled, every page gives an empty text, even though a telemetry field holds a
    // value.
    const PageShown shown = shownWith({{n("GroupBoxTelemetry", 0), "Time"}, {n("EditFieldTelemetryCV", 0), "5"}}, {});
    for (qint64 page : {0, 2, 5, 9, 10, 11, 12, 13, 14, 15, 16})
        EXPECT_EQ(pageValuesText(page, shown), QString()) << page;
    const PageShown telemetry =
        shownWith({{n("GroupBoxTelemetry", 0), "Time"}, {n("EditFieldTelemetryCV", 0), "5"}},
                  {n("GroupBoxTelemetry", 0)});
    // The telemetry group shows only on page 14. The other pages, including -1, 17 and 99, give an
    // empty text.
    for (qint64 page : {-1, 0, 1, 3, 4, 6, 7, 8, 17, 99})
        EXPECT_EQ(pageValuesText(page, telemetry), QString()) << page;
    EXPECT_EQ(pageValuesText(14, telemetry), QStringLiteral("Time = 5\r"));
}

} // namespace
