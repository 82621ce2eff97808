// The 64-function mapping list: code names, condition tests, reading bytes
// back from cells, clearing and marks, columns, and what a cell paints.
#include "decoder/FuncMapMSD3ListBox.h"

#include "core/PictureServices.h"
#include "core/Pictures.h"
#include "core/Sonderzeichen.h"

#include "support/AppFixture.h"

#include <QPainter>

namespace {

// Opens the list's cell painting to the tests.
class PaintableList : public FuncMapMSD3ListBox
{
public:
    using FuncMapMSD3ListBox::CellBackgroundPaint;
};

// The cell size used for painting. The area checks below look at x from 36 onward inside its width
// of 140.
constexpr QSize kCell(140, 20);

// Counts the pixels in the area, edges included, whose gray level is below 128 when dark is true,
// or 128 and above when dark is false.
int pixelsOfShade(const QImage &image, const QRect &area, bool dark)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((qGray(image.pixel(x, y)) < 128) == dark)
                ++count;
        }
    }
    return count;
}

int darkPixels(const QImage &image, const QRect &area)
{
    return pixelsOfShade(image, area, true);
}

int lightPixels(const QImage &image, const QRect &area)
{
    return pixelsOfShade(image, area, false);
}

} // namespace

// Three empty rows make indexes 0 to 2 valid, so 3 is the first index past the end.
class FuncMapMSD3ListBoxTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        list = std::make_unique<PaintableList>();
        for (int row = 0; row < 3; ++row)
            list->AddingRow(QString());
    }
    void TearDown() override
    {
        list.reset();
        // The HiDPI override is cleared so that a test which sets it doesn't affect the tests
        // after it.
        PictureServices::SetHiDPISupportForTests(std::nullopt);
        AppFixture::TearDown();
    }

    // One cell painted on a white (or given) ground.
    QImage paintCell(qint64 column, const QString &text, QColor ground = Qt::white)
    {
        // The text always goes into row 0. Only the background paint step runs, onto a fresh image
        // filled with the ground colour.
        list->SetCell(0, column, text);
        QImage image(kCell, QImage::Format_ARGB32_Premultiplied);
        image.fill(ground);
        QPainter painter(&image);
        list->CellBackgroundPaint(painter, 0, column, kCell);
        return image;
    }

    // The picture as the cell draws it on white at (x, 1).
    static QImage expectedPicture(const char *name, int x)
    {
        // A reference image for pixel-by-pixel comparison of the picture areas, drawn at the same
        // y of 1 the cell uses.
        QImage image(kCell, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawImage(x, 1, Pictures::named(QString::fromLatin1(name)));
        return image;
    }

    std::unique_ptr<PaintableList> list;
};

TEST_F(FuncMapMSD3ListBoxTest, CodeNamesAtTheBoundariesOfTheirRanges)
{
    const QString oe = Sonderzeichen::ckoe;
    const QString ue = Sonderzeichen::ckue;
    // The special characters must be non-empty, or the expected names that contain them would not
    // test anything.
    ASSERT_FALSE(oe.isEmpty());
    // Each range is probed at its first and last code and at the neighbours just outside it. Codes
    // -1 and 256 lie outside a byte, and 255 has its own name.
    const struct
    {
        qint64 code;
        QString name;
    } cases[] = {
        {-1, "reserved"},
        {0, "F0"},
        {63, "F63"},
        {64, "immer"},
        {65, "reserved"},
        {66, "Fahrtwechsel"},
        {69, "Sensor2"},
        {70, "reserved"},
        {74, "bei Dampfstoss (Wuff1)"},
        {75, "zwischen Dampfst" + oe + "ssen (Wuff2)"},
        {78, "reserved"},
        {79, "Random"},
        {81, "Licht hinten"},
        {82, "AUX1"},
        {87, "AUX6"},
        {88, "reserved"},
        {111, "reserved"},
        {112, "ABV aus"},
        {114, "Bremsenquietschen aus"},
        {115, "reserved"},
        {117, "Sound Mute"},
        {121, "Alt. Motorsound"},
        {122, "reserved"},
        {128, "SUSI-0"},
        {148, "SUSI-20"},
        {149, "reserved"},
        {160, "Und1"},
        {167, "Und8"},
        {168, "Timer1"},
        {171, "Timer4"},
        {172, "reserved"},
        {176, "Fahrsound"},
        {177, "Sound1"},
        {204, "Sound28"},
        {205, "reserved"},
        {208, "Oder1"},
        {215, "Oder8"},
        {216, "Xoder1"},
        {219, "Xoder4"},
        {220, "reserved"},
        {224, "Und9"},
        {231, "Und16"},
        {232, "reserved"},
        {240, "Flipflop 1 setzen"},
        {241, "Flipflop 1 r" + ue + "cksetzen"},
        {246, "Flipflop 4 setzen"},
        {247, "Flipflop 4 r" + ue + "cksetzen"},
        {248, "reserved"},
        {254, "reserved"},
        {255, "<empty>"},
        {256, "reserved"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FuncMapMSD3ListBox::TextTriggerMSD3(c.code), c.name) << "code " << c.code;

    // The same names in every language.
    app().gLanguage = 0;
    EXPECT_EQ(FuncMapMSD3ListBox::TextTriggerMSD3(64), QStringLiteral("immer"));

    // Every code from 0 to 254 whose name is not "reserved" is counted, so any range that grows or
    // shrinks changes the total of 178.
    int named = 0;
    for (qint64 code = 0; code <= 254; ++code)
        named += FuncMapMSD3ListBox::TextTriggerMSD3(code) != QLatin1String("reserved");
    EXPECT_EQ(named, 178);
}

TEST_F(FuncMapMSD3ListBoxTest, ConditionTestsReadTheirBitsAndExactlyOneLevelHolds)
{
    using L = FuncMapMSD3ListBox;
    for (qint64 byte = 0; byte <= 255; ++byte) {
        // Exactly one of the four level tests holds for each byte. The samples below show 0, 0x43,
        // 128 and 255 each selecting a different level.
        const int levels = int(L::IsConditionPegelEin(byte)) + int(L::IsConditionPegelAus(byte))
            + int(L::IsConditionFlankeSteigend(byte)) + int(L::IsConditionFlankeFallend(byte));
        EXPECT_EQ(levels, 1) << "byte " << byte;
        // Bits 4, 8, 16 and 32 each switch on exactly one restriction: standing, driving, forward
        // or reverse.
        EXPECT_EQ(L::IsConditionNurImStand(byte), (byte & 4) != 0) << byte;
        EXPECT_EQ(L::IsConditionNurBeiFahrt(byte), (byte & 8) != 0) << byte;
        EXPECT_EQ(L::IsConditionNurBeiVorwaerts(byte), (byte & 16) != 0) << byte;
        EXPECT_EQ(L::IsConditionNurBeiRueckwaerts(byte), (byte & 32) != 0) << byte;
        // Bits 0 and 1 change nothing.
        EXPECT_EQ(L::IsConditionPegelAus(byte), L::IsConditionPegelAus(byte & ~3)) << byte;
    }
    EXPECT_TRUE(L::IsConditionPegelAus(0x43));
    EXPECT_TRUE(L::IsConditionPegelEin(0));
    EXPECT_TRUE(L::IsConditionFlankeSteigend(128));
    EXPECT_TRUE(L::IsConditionFlankeFallend(255));
}

TEST_F(FuncMapMSD3ListBoxTest, ValuesAreReadFromTheNumberACellBeginsWith)
{
    // Empty or unreadable text reads as 255 in columns 1 and 3 and as 0 in column 2. Numbers above
    // 255 or below 0 read as 255 in every column, and so do columns outside 1 to 3 and rows
    // outside 0 to 2.
    const struct
    {
        const char *name;
        qint64 row;
        qint64 column;
        QString text;
        qint64 expected;
    } cases[] = {
        {"empty trigger", 0, 1, "", 255},
        {"empty condition", 0, 2, "", 0},
        {"empty effect", 0, 3, "", 255},
        {"blank condition", 0, 2, "  ", 0},
        {"byte", 0, 1, "17", 17},
        {"zero", 0, 3, "0", 0},
        {"largest", 0, 2, "255", 255},
        {"fraction cut off", 0, 1, "12.9", 12},
        {"leading blanks", 0, 3, "  7", 7},
        {"number then text", 0, 1, "12abc", 12},
        {"above a byte", 0, 1, "300", 255},
        {"above a byte, condition", 0, 2, "256", 255},
        {"negative", 0, 3, "-5", 255},
        {"no number, trigger", 0, 1, "abc", 255},
        {"no number, condition", 0, 2, "abc", 0},
        {"no number, effect", 0, 3, "F5", 255},
        {"a lone point", 0, 2, ".", 0},
        {"column 0", 0, 0, "5", 255},
        {"column 4", 0, 4, "5", 255},
        {"row above", -1, 1, "5", 255},
        {"row past the end", 3, 1, "5", 255},
    };
    for (const auto &c : cases) {
        // Text is always written to row 0, so the row cases read rows -1 and 3, which hold
        // nothing, and the text is removed again so cases don't see each other's text.
        list->SetCell(0, c.column, c.text);
        EXPECT_EQ(list->GetValueM4(c.row, c.column, 0), c.expected) << c.name;
        list->SetCell(0, c.column, QString());
    }
}

TEST_F(FuncMapMSD3ListBoxTest, ClearingEmptiesValuesAndMarksOfTheChosenRows)
{
    for (qint64 row = 0; row < 3; ++row) {
        // Each cell holds 10 × row + column, so row 1 holds 11, 12 and 13.
        for (qint64 column = 1; column <= 3; ++column)
            list->SetCell(row, column, QString::number(10 * row + column));
        list->SetCellTag(row, FuncMapMSD3ListBox::CVColumn, 40 + row);
        // The CV tag and its text are expected to survive clearing.
        list->SetCell(row, FuncMapMSD3ListBox::CVColumn, QString::number(40 + row));
        list->MarkAsChanged(row, true);
    }
    // Marking a row gives it a row picture.
    EXPECT_FALSE(list->RowPicture(1).isNull());

    list->ClearAllValues(false); // nothing selected
    EXPECT_EQ(list->GetValueM4(1, 2), 12);
    EXPECT_TRUE(list->IsChanged(1));

    list->SetSelected(1, true);
    list->ClearAllValues(false);
    // The cleared row reads back the empty values: 255 for trigger and effect, 0 for condition. It
    // keeps its CV text and tag, while rows 0 and 2 keep their values and marks.
    EXPECT_EQ(list->GetValueM4(1, 1), 255);
    EXPECT_EQ(list->GetValueM4(1, 2), 0);
    EXPECT_EQ(list->GetValueM4(1, 3), 255);
    EXPECT_FALSE(list->IsChanged(1));
    EXPECT_TRUE(list->RowPicture(1).isNull());
    EXPECT_EQ(list->Cell(1, FuncMapMSD3ListBox::CVColumn), QStringLiteral("41"));
    EXPECT_EQ(list->CellTag(1, FuncMapMSD3ListBox::CVColumn).toLongLong(), 41);
    EXPECT_EQ(list->GetValueM4(0, 1), 1);
    EXPECT_TRUE(list->IsChanged(0));
    EXPECT_TRUE(list->IsChanged(2));

    // Passing true clears every row and its mark.
    list->ClearAllValues(true);
    for (qint64 row = 0; row < 3; ++row) {
        EXPECT_EQ(list->GetValueM4(row, 1), 255);
        EXPECT_EQ(list->GetValueM4(row, 2), 0);
        EXPECT_EQ(list->GetValueM4(row, 3), 255);
        EXPECT_FALSE(list->IsChanged(row));
    }
}

TEST_F(FuncMapMSD3ListBoxTest, MarksStayInsideTheListAndAreItalicOnlyWhileDebugging)
{
    EXPECT_FALSE(list->IsChanged(0)); // never marked
    list->MarkAsChanged(-1, true);
    list->MarkAsChanged(3, true);
    EXPECT_FALSE(list->IsChanged(-1));
    EXPECT_FALSE(list->IsChanged(3));

    list->MarkAllAsChanged(true);
    for (qint64 row = 0; row < 3; ++row)
        EXPECT_TRUE(list->IsChanged(row));
    // Without debugging, a marked row's font stays upright.
    EXPECT_FALSE(list->rowItem(0)->font(0).italic());

    app().gDebugging = true;
    list->MarkAsChanged(0, true);
    EXPECT_TRUE(list->rowItem(0)->font(0).italic());
    list->MarkAllAsChanged(false);
    EXPECT_FALSE(list->rowItem(0)->font(0).italic());
    EXPECT_FALSE(list->IsChanged(2));
    EXPECT_TRUE(list->RowPicture(2).isNull());
}

TEST_F(FuncMapMSD3ListBoxTest, ColumnWidthsShareWhatTheFixedColumnsLeave)
{
    using L = FuncMapMSD3ListBox;
    // The fixed columns take 24 for column 0 and 40 for column 5, which leaves 400 − 64 = 336 = 3
    // × 112 for columns 1 to 3. At 402 the leftover 338 gives the remainder to column 1 as 114.
    EXPECT_EQ(L::ColumnWidths(L::ColumnWidthText(false), 400), QList<int>({24, 112, 112, 112, 0, 40, 0, 0}));
    EXPECT_EQ(L::ColumnWidths(L::ColumnWidthText(false), 402), QList<int>({24, 114, 112, 112, 0, 40, 0, 0}));
    // While debugging, columns 4 to 6 take 50 each, so 400 − 24 − 150 = 226 splits into 76, 75 and
    // 75.
    EXPECT_EQ(L::ColumnWidths(L::ColumnWidthText(true), 400), QList<int>({24, 76, 75, 75, 50, 50, 50, 0}));
    // When the fixed columns alone need more than the width, the value columns get 0.
    EXPECT_EQ(L::ColumnWidths(L::ColumnWidthText(false), 30), QList<int>({24, 0, 0, 0, 0, 40, 0, 0}));

    list->resize(437, 300);
    // Once shown, the list sizes its columns to the viewport, so the three value columns plus 24
    // and 40 fill the viewport's width exactly.
    list->show();
    EXPECT_TRUE(list->isColumnHidden(4));
    EXPECT_FALSE(list->isColumnHidden(5));
    EXPECT_TRUE(list->isColumnHidden(6));
    EXPECT_TRUE(list->isColumnHidden(7));
    EXPECT_EQ(list->columnWidth(5), 40);
    EXPECT_EQ(list->columnWidth(1) + list->columnWidth(2) + list->columnWidth(3) + 24 + 40,
              list->viewport()->width());

    app().gDebugging = true;
    // A new list, shown after debugging is switched on, shows columns 4 to 6 at 50 each.
    PaintableList debugList;
    debugList.resize(437, 300);
    debugList.show();
    for (int column = 4; column <= 6; ++column) {
        EXPECT_FALSE(debugList.isColumnHidden(column));
        EXPECT_EQ(debugList.columnWidth(column), 50);
    }
}

TEST_F(FuncMapMSD3ListBoxTest, HeadingsFollowTheLanguageButTheWindowsColumnsStay)
{
    app().gLanguage = 2;
    list->AdjustToLanguage();
    EXPECT_EQ(list->Heading(0), QStringLiteral(" "));
    EXPECT_EQ(list->Heading(1), App::LanguageStringTrigger());
    EXPECT_EQ(list->Heading(2), App::LanguageStringCondition());
    EXPECT_EQ(list->Heading(3), App::LanguageStringEffect());
    // Columns 4 to 6 keep the same fixed names whatever the language.
    EXPECT_EQ(list->Heading(4), QStringLiteral("Size"));
    EXPECT_EQ(list->Heading(5), QStringLiteral("CV#"));
    EXPECT_EQ(list->Heading(6), QStringLiteral("Idx#"));
    EXPECT_EQ(list->Heading(7), QString());

    app().gLanguage = 0;
    list->AdjustToLanguage();
    EXPECT_EQ(list->Heading(1), QStringLiteral("Trigger"));
}

TEST_F(FuncMapMSD3ListBoxTest, TriggerAndEffectCellsPaintTheCodeNameOnlyForANumber)
{
    // The name is painted to the right of x 36, and this area covers x 36 to 95.
    const QRect nameArea(36, 0, 60, kCell.height());
    EXPECT_GT(darkPixels(paintCell(1, QStringLiteral("5")), nameArea), 0);
    // The value 999 has no name of its own but still paints "reserved", because it is a number.
    EXPECT_GT(darkPixels(paintCell(3, QStringLiteral("999")), nameArea), 0); // "reserved"
    // Text that is not a number, or an empty cell, paints no name.
    EXPECT_EQ(darkPixels(paintCell(1, QStringLiteral("abc")), nameArea), 0);
    EXPECT_EQ(darkPixels(paintCell(3, QString()), nameArea), 0);

    // The menu triangle at the right edge of every value cell, not elsewhere.
    const QImage triangle = Pictures::named(QStringLiteral("blacktriangleformenu"));
    // The menu triangle sits 2 pixels in from the cell's right edge, at y 1.
    const QRect triangleArea(kCell.width() - 2 - triangle.width(), 1, triangle.width(), triangle.height());
    // The condition cell draws the triangle even when it is empty.
    EXPECT_GT(darkPixels(paintCell(2, QString()), triangleArea), 0);
    // Column 4 paints nothing at all, even with a number in it.
    EXPECT_EQ(darkPixels(paintCell(4, QStringLiteral("5")), QRect(QPoint(0, 0), kCell)), 0);
}

TEST_F(FuncMapMSD3ListBoxTest, NameIsWhiteOnlyWhileTheRowIsSelectedAndTheListHasTheFocus)
{
    const QRect nameArea(36, 0, 60, kCell.height());
    list->SetSelected(0, true);
    // HasFocus is set directly, without moving real focus. On a black ground, white name pixels
    // appear only while the row is both selected and focused.
    list->HasFocus = false;
    EXPECT_EQ(lightPixels(paintCell(1, QStringLiteral("64"), Qt::black), nameArea), 0);
    list->HasFocus = true;
    EXPECT_GT(lightPixels(paintCell(1, QStringLiteral("64"), Qt::black), nameArea), 0);
    list->SetSelected(0, false);
    EXPECT_EQ(lightPixels(paintCell(1, QStringLiteral("64"), Qt::black), nameArea), 0);
}

TEST_F(FuncMapMSD3ListBoxTest, ConditionCellsPaintDirectionLettersAndLevel)
{
    // The direction picture sits at x 36, the driving letter covers x 54 to 62, the standing
    // letter x 64 to 71, and the level picture starts at x 72.
    const QRect direction(36, 1, 16, 12);
    const QRect driving(54, 0, 9, kCell.height());
    const QRect standing(64, 0, 8, kCell.height());
    const QRect level(72, 1, 16, 12);
    const auto same = [](const QImage &a, const QImage &b, const QRect &area) {
        return a.copy(area) == b.copy(area);
    };

    // Value 48 sets both direction bits and shows the forward picture, while 12 sets the standing
    // and driving bits and paints both letters. The fraction in "192.7" is cut off before the bits
    // are read.
    const struct
    {
        const char *text;
        const char *direction;
        bool F;
        bool S;
        const char *level;
    } cases[] = {
        {"0", "blacktriangledirboth", false, false, "pegelistan"},
        {"48", "blacktriangledirforward", false, false, "pegelistan"}, // both directions: forward shown
        {"32", "blacktriangledirbackward", false, false, "pegelistan"},
        {"12", "blacktriangledirboth", true, true, "pegelistan"},
        {"8", "blacktriangledirboth", true, false, "pegelistan"},
        {"67", "blacktriangledirboth", false, false, "pegelistaus"},
        {"132", "blacktriangledirboth", false, true, "pegelflankesteigend"},
        {"192.7", "blacktriangledirboth", false, false, "pegelflankefallend"},
    };
    for (const auto &c : cases) {
        const QImage painted = paintCell(2, QString::fromLatin1(c.text));
        EXPECT_TRUE(same(painted, expectedPicture(c.direction, 36), direction)) << c.text;
        EXPECT_EQ(darkPixels(painted, driving) > 0, c.F) << c.text;
        EXPECT_EQ(darkPixels(painted, standing) > 0, c.S) << c.text;
        EXPECT_TRUE(same(painted, expectedPicture(c.level, 72), level)) << c.text;
    }

    // Nothing for a condition outside a byte, for text and for an empty cell.
    for (const char *text : {"256", "-1", "abc", ""}) {
        const QImage painted = paintCell(2, QString::fromLatin1(text));
        EXPECT_EQ(darkPixels(painted, QRect(36, 0, 60, kCell.height())), 0) << text;
    }
}

TEST_F(FuncMapMSD3ListBoxTest, LetterPicturesAreTransparentWhiteOnlyWithoutHiDPI)
{
    PictureServices::SetHiDPISupportForTests(false);
    // Without HiDPI the letter picture is 16 × 12, transparent at the corner, light grey at (3,
    // 2), and dark in its right part from x 9 to 15.
    const QImage without = FuncMapMSD3ListBox::DrawStandFahrt(QStringLiteral("S"));
    ASSERT_EQ(without.size(), QSize(16, 12));
    EXPECT_EQ(qAlpha(without.pixel(0, 0)), 0);
    EXPECT_EQ(without.pixel(3, 2), qRgb(0xE6, 0xE6, 0xE6));
    EXPECT_GT(darkPixels(without, QRect(9, 0, 7, 12)), 0);

    PictureServices::SetHiDPISupportForTests(true);
    // With HiDPI the same drawing is opaque white at the corner.
    const QImage with = FuncMapMSD3ListBox::DrawStandFahrt(QStringLiteral("F"));
    EXPECT_EQ(with.pixel(0, 0), qRgb(255, 255, 255));
    // The list holds both letter pictures, for S and for F.
    EXPECT_FALSE(list->pPictCharS.isNull());
    EXPECT_FALSE(list->pPictCharF.isNull());
}

TEST_F(FuncMapMSD3ListBoxTest, MappingPicturesKeepTheSizesOthersRelyOn)
{
    // A height of 24 matches the row height the mapping list falls back to when this picture is
    // missing.
    EXPECT_EQ(Pictures::named(QStringLiteral("CVLoadButton24whitePlain")).height(), 24);
    EXPECT_EQ(Pictures::named(QStringLiteral("blacktriangleforiconmenu")).width(),
              Pictures::named(QStringLiteral("blacktriangleformenu")).width());
    // The direction pictures end before the letters, the level picture inside a cell's start.
    for (const char *name : {"blacktriangledirforward", "blacktriangledirbackward", "blacktriangledirboth"})
        EXPECT_LE(Pictures::named(QString::fromLatin1(name)).width(), 54 - 36) << name;
    // Each of the four level pictures the condition cell draws must load.
    for (const char *name : {"pegelistan", "pegelistaus", "pegelflankesteigend", "pegelflankefallend"})
        EXPECT_FALSE(Pictures::named(QString::fromLatin1(name)).isNull()) << name;
}
