// The information page's values: the texts composed from the root elements'
// bytes, the dates, name and user name assembled from bytes in any order, the
// target controls, the manufacturer kept for the window, and the version read
// that runs from element to element through the simulated decoder.
#include "mfx/MfxRootInfoValues.h"
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/CaptionFit.h"
#include "core/ListBoxExt.h"
#include "i18n/LanguageIndex.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMapping.h"

#include "support/ConnectFixture.h"
#include "support/MfxDecoderSimulator.h"
#include "support/MfxDecoderTables.h"
#include "support/WaitFor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

using MfxRootInfo::CellText;
using MfxRootInfo::VersionElement;

// Maps each number to its decimal text, and any negative number to an empty QString, which stands
// for a byte that never arrived. For example texts({4, -1, 7}) gives {"4", "", "7"}.
QStringList texts(std::initializer_list<int> bytes)
{
    QStringList out;
    for (int b : bytes)
        out << (b < 0 ? QString() : QString::number(b));
    return out;
}

// ------------------------------------------------------------ widget-free

TEST(MfxRootInfoValues, SecondsSince2000AreCalendarDates)
{
    // Seconds are counted from the first second of 2000.01.01. 86399 is the last second of that
    // day. 5097600 is 59 days of 86400 seconds, which lands on the leap day 2000.02.29. 31622400
    // is 366 days, which gives 2001.01.01. 4294967295 is the largest unsigned 32-bit count. A
    // negative count gives an empty text.
    const struct
    {
        double seconds;
        const char *date;
    } cases[] = {
        {0, "2000.01.01"},          {86399, "2000.01.01"},         {5097600, "2000.02.29"},
        {31622399, "2000.12.31"},   {31622400, "2001.01.01"},      {478526400, "2015.03.01"},
        {4294967295.0, "2136.02.07"}, {-1, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MfxRootInfo::SecondsSince2000ToDate(c.seconds), QString::fromLatin1(c.date)) << c.seconds;
}

TEST(MfxRootInfoValues, EachElementComposesItsTexts)
{
    using E = VersionElement;
    const QString esu = QStringLiteral("151");
    const QString other = QStringLiteral("131");
    const struct
    {
        const char *name;
        E element;
        QString manufacturer;
        QStringList bytes;
        QList<CellText> cells;
    } cases[] = {
        {"esu product joins its id", E::Product, esu, texts({0, 0, 0, 151, 1, 2, 3, 4}),
         {{0, 1, "manID = 151"}, {1, 1, "proID = 1.2.3.4"}}},
        {"other product is one number", E::Product, other, texts({0, 0, 0, 131, 0, 0, 18, 52}),
         {{0, 1, "manID = 131"}, {1, 1, "proID = 4660"}}},
        {"product id unset", E::Product, other, texts({0, 0, 0, 131, 255, 255, 255, 255}),
         {{0, 1, "manID = 131"}, {1, 1, ""}}},
        {"decimal production date", E::Production, other, texts({1, 51, 120, 29, 1, 10, 0, 255}),
         {{2, 2, "2015.03.01"}, {2, 1, "pInfo = 1A0FF"}}},
        {"production seconds", E::Production, other, texts({28, 133, 187, 192, 255, 255, 255, 255}),
         {{2, 2, "2015.03.01"}, {2, 1, ""}}},
        {"esu counts seconds", E::Production, esu, texts({1, 51, 120, 29, 0, 0, 0, 0}),
         {{2, 2, "2000.08.21"}, {2, 1, "pInfo = 0000"}}},
        {"production date unset", E::Production, esu, texts({255, 255, 255, 255, 0, 0, 0, 1}),
         {{2, 2, ""}, {2, 1, "pInfo = 0001"}}},
        {"short decimal date", E::Production, other, texts({0, 0, 0, 5, 255, 255, 255, 255}),
         {{2, 2, "5.."}, {2, 1, ""}}},
        {"boot code", E::Bootcode, other, texts({1, 2, 1, 2, 255, 255, 255, 255}),
         {{3, 1, "bCode = 1.2.1.2"}, {3, 2, ""}}},
        {"esu boot code", E::Bootcode, esu, texts({1, 2, 1, 2, 28, 133, 187, 192}),
         {{3, 1, "bCode = 1.2.258"}, {3, 2, "2015.03.01"}}},
        {"firmware with a lost byte", E::Applicationcode, other, texts({4, 0, -1, 7, 1, 51, 120, 29}),
         {{4, 1, "aCode = 4.0..7"}, {4, 2, "2015.03.01"}}},
        {"protocol", E::Protocol, other, texts({2, 1, 9, 9, 9}), {{6, 1, "2.1"}}},
        {"group", E::Group, other, texts({1, 2, 3, 4}), {{7, 1, "1.2.3.4"}}},
        {"auth", E::Auth, other, texts({1, 2, 3, 4, 5, 6, 7, 8}), {{8, 1, "1.2.3.4.5.6.7.8"}}},
        {"hardcode number", E::Hardcode, other, texts({1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 1, 0}),
         {{5, 1, "1.2.3.4.5.6.7.8"}, {5, 2, "0.0.1.0 = 256"}}},
        {"hardcode zero", E::Hardcode, other, texts({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         {{5, 1, "0.0.0.0.0.0.0.0"}, {5, 2, "0.0.0.0"}}},
        {"hardcode unset", E::Hardcode, other, texts({0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255}),
         {{5, 1, "0.0.0.0.0.0.0.0"}, {5, 2, "255.255.255.255"}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MfxRootInfo::composeVersionTexts(c.element, c.bytes, c.manufacturer), c.cells) << c.name;
}

// ------------------------------------------------------- window, bytes fed

class WindowMfxRootInfoValues : public AppFixture
{
protected:
    // Each test gets a fresh, initialised window. If its version list is missing, the test stops
    // here rather than dereferencing null.
    void SetUp() override
    {
        AppFixture::SetUp();
        window = WindowMfxProgramming::create();
        window->InitWindow();
        versions = window->pageInfo->ListboxM4VersionStrings;
        ASSERT_TRUE(versions);
    }

    // Delivers each (index, value) pair for one CV as if the decoder had answered, in the order
    // given.
    void feed(qint64 cv, std::initializer_list<std::pair<qint64, qint64>> bytes)
    {
        for (const auto &[index, value] : bytes)
            window->SetMFXFirmwareValue(cv, index, value);
    }
    // The quint8 cast keeps bytes at or above 0x80 positive, so 0x97 arrives as 151 and not as
    // -105. Indices run from first upwards, one per byte.
    void feedAll(qint64 cv, const QByteArray &bytes, qint64 first = 1)
    {
        for (qsizetype i = 0; i < bytes.size(); ++i)
            window->SetMFXFirmwareValue(cv, first + i, quint8(bytes.at(i)));
    }
    // Reads column column of row row of the version list.
    QString cell(qint64 row, qint64 column) const { return versions->Cell(row, column); }

    // A QPointer becomes null if the window is deleted, so a closed window is not used by mistake.
    QPointer<WindowMfxProgramming> window;
    ListBoxExt *versions = nullptr;
};

// The product's bytes are kept in the hidden columns; with no Production
// element the read ends at once, asking for nothing.
TEST_F(WindowMfxRootInfoValues, ProductBytesAreKeptAndShownAndEndTheReadWithoutProduction)
{
    // The product element is placed at CV 1; every other root CV stays unset.
    window->pRootProduktCV = 1;
    // Turns the busy indicator on, so the test can see when the window ends the read.
    window->EnableChasingArrowAndCancelButton();
    // Seven of the eight product bytes. Byte 4 already sets the manufacturer, but the texts wait
    // for the eighth byte.
    feed(1, {{1, 0}, {2, 0}, {3, 0}, {4, 151}, {5, 1}, {6, 2}, {7, 3}});
    EXPECT_TRUE(window->busy());
    EXPECT_EQ(cell(0, 1), QString());
    EXPECT_EQ(window->GetActualDecoderManufacturer(), 151);
    // Index 8 completes the product. Index 9 lies past the element and is not kept.
    feed(1, {{8, 4}, {9, 77}});

    QStringList stored;
    // Columns 3 to 11 hold the received bytes as text. The ninth stays empty because index 9 was
    // not stored.
    for (qint64 column = 3; column <= 11; ++column)
        stored << cell(0, column);
    EXPECT_EQ(stored, texts({0, 0, 0, 151, 1, 2, 3, 4, -1}));
    EXPECT_EQ(cell(0, 1), QStringLiteral("manID = 151"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("proID = 1.2.3.4"));
    // No Production CV is set, so completing the product ends the read and clears busy.
    EXPECT_FALSE(window->busy());
}

// The manufacturer rule of every other element reads the product's byte 4.
TEST_F(WindowMfxRootInfoValues, LaterElementsFollowTheProductsManufacturer)
{
    window->pRootProduktCV = 1;
    window->pRootBootcodeCV = 3;
    feedAll(1, QByteArray::fromHex("00000097"));
    feedAll(3, QByteArray::fromHex("01020102ffffffff"));
    EXPECT_EQ(cell(3, 1), QStringLiteral("bCode = 1.2.258"));
    feedAll(1, QByteArray::fromHex("00000083"));
    feedAll(3, QByteArray::fromHex("01020102ffffffff"));
    EXPECT_EQ(cell(3, 1), QStringLiteral("bCode = 1.2.1.2"));
}

// Index 13 lies past the twelve bytes of CV 8, and index 0 comes before the first byte; neither
// may write any cell.
TEST_F(WindowMfxRootInfoValues, BytesWithoutARowOrIndexChangeNothing)
{
    window->pRootProduktCV = 1;
    window->pRootGPProductCV = 8;
    feed(8, {{13, 5}});
    feed(1, {{0, 5}});
    // Column 0 holds the captions and is skipped.
    for (qint64 row = 0; row < versions->ListCount(); ++row) {
        for (qint64 column = 1; column < versions->ColumnCount(); ++column)
            EXPECT_EQ(cell(row, column), QString()) << row << ":" << column;
    }
    // A list of one row has no product row below it.
    while (versions->ListCount() > 1)
        versions->RemoveRow(versions->ListCount() - 1);
    // With only row 0 left, full product bytes change no cell and leave the manufacturer at -1,
    // the value for unknown.
    feedAll(1, QByteArray::fromHex("0000009701020304"));
    EXPECT_EQ(cell(0, 6), QString());
    EXPECT_EQ(cell(0, 1), QString());
    EXPECT_EQ(window->GetActualDecoderManufacturer(), -1);
}

using IndexedBytes = QList<std::pair<qint64, quint8>>;

// Pairs each byte with its 1-based index, as a decoder would answer a whole read.
IndexedBytes inOrder(const QByteArray &bytes)
{
    IndexedBytes out;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out.append({i + 1, quint8(bytes.at(i))});
    return out;
}

// The name and the user name are built from up to sixteen bytes at indices 1 to 16. A zero byte
// ends the text, and later bytes are ignored. Bytes may arrive out of order. Sixteen bytes need no
// terminator, and UTF-8 sequences such as the two bytes of ä are decoded. Every case runs once on
// the name CV and once on the user CV.
TEST_F(WindowMfxRootInfoValues, NameAndUserAreAssembledFromBytesInAnyOrder)
{
    const QByteArray umlaut = QStringLiteral("M\u00e4rklin").toUtf8();
    const struct
    {
        const char *name;
        IndexedBytes bytes;
        QString shown;
    } cases[] = {
        {"zero byte at index 6", {{1, 'B'}, {2, 'R'}, {3, ' '}, {4, '2'}, {5, '1'}, {6, 0}, {7, 'X'}, {16, 'Y'}},
         QStringLiteral("BR 21")},
        {"out of order", {{1, 'a'}, {3, 'c'}, {2, 'b'}, {16, 0}}, QStringLiteral("abc")},
        {"sixteen bytes", inOrder("Lok 1234567890AB"), QStringLiteral("Lok 1234567890AB")},
        {"two-byte letter", inOrder(umlaut + QByteArray(16 - umlaut.size(), '\0')), QStringLiteral("M\u00e4rklin")},
    };
    window->pRootNameCV = 24;
    window->pRootUserCV = 25;
    QLineEdit *name = window->pageInfo->EditFieldRootInfo(0);
    QLineEdit *user = window->pageInfo->EditFieldRootInfo(1);
    QLabel *mappingName = window->pageMapping->StaticTextMappingDecoderName;
    for (const auto &c : cases) {
        for (const bool ofUser : {false, true}) {
            // All three fields are cleared so that each run sees only its own text.
            name->clear();
            user->clear();
            mappingName->clear();
            window->EnableChasingArrowAndCancelButton();
            for (const auto &[index, value] : c.bytes) {
                // Busy must hold until the last byte of each case, the one at index 16, has
                // arrived.
                EXPECT_TRUE(window->busy()) << c.name;
                window->SetMFXFirmwareValue(ofUser ? 25 : 24, index, value);
            }
            EXPECT_FALSE(window->busy()) << c.name;
            EXPECT_EQ((ofUser ? user : name)->text(), c.shown) << c.name << ofUser;
            EXPECT_EQ((ofUser ? name : user)->text(), QString()) << c.name << ofUser;
            // Only the name, and not the user name, is also shown on the mapping page.
            EXPECT_EQ(mappingName->text(), ofUser ? QString() : c.shown) << c.name;
        }
    }
}

// The target element is at CV 3. Index 1 drives the MS1 check box (3 checks it, 2 clears it),
// index 2 the MS1 field, index 4 ESU field 1, and indices 6 to 8 CS2 fields 1 to 3. Index 8 is the
// one that ends the read.
TEST_F(WindowMfxRootInfoValues, TargetBytesFillTheSymbolControls)
{
    MfxPageInfo *page = window->pageInfo;
    window->pRootTargetCV = 3;
    window->EnableChasingArrowAndCancelButton();
    feed(3, {{1, 3}, {2, 10}, {4, 42}, {6, 1}, {7, 2}});
    EXPECT_TRUE(page->CheckBoxRootTargetMS1->isChecked());
    EXPECT_EQ(page->EditFieldRootTargetMS1->text(), QStringLiteral("10"));
    EXPECT_EQ(page->EditFieldRootTargetESU(1)->text(), QStringLiteral("42"));
    EXPECT_EQ(page->EditFieldRootTargetCS2(1)->text(), QStringLiteral("1"));
    EXPECT_EQ(page->EditFieldRootTargetCS2(2)->text(), QStringLiteral("2"));
    EXPECT_TRUE(window->busy());
    feed(3, {{8, 3}});
    EXPECT_EQ(page->EditFieldRootTargetCS2(3)->text(), QStringLiteral("3"));
    EXPECT_FALSE(window->busy());
    feed(3, {{1, 2}});
    EXPECT_FALSE(page->CheckBoxRootTargetMS1->isChecked());

    // The byte at index 3 picks one of three ESU radio buttons. It shows in ESU field 0 only for
    // the values that select radio 2 here (7 and 255); 0 and 32 leave the field empty.
    const struct
    {
        qint64 value;
        qint64 radio;
        const char *field;
    } kinds[] = {{7, 2, "7"}, {0, 0, ""}, {32, 1, ""}, {255, 2, "255"}};
    for (const auto &k : kinds) {
        feed(3, {{3, k.value}});
        for (qint64 i = 0; i < 3; ++i)
            EXPECT_EQ(page->RadioButtonTargetESU(i)->isChecked(), i == k.radio) << k.value << " radio " << i;
        EXPECT_EQ(page->EditFieldRootTargetESU(0)->text(), QString::fromLatin1(k.field)) << k.value;
    }

    // The byte at index 5 selects the manufacturer in the popup, or row -1 when the popup has no
    // entry for it, as with 97. CS2 field 0 always shows the raw number. The window's manufacturer
    // follows, except that 0 keeps the previous 162.
    const struct
    {
        qint64 value;
        qint64 row;
        qint64 manufacturer;
    } makers[] = {{151, 3, 151}, {85, 0, 85}, {97, -1, 97}, {162, 4, 162}, {0, -1, 162}};
    for (const auto &m : makers) {
        feed(3, {{5, m.value}});
        EXPECT_EQ(page->PopupMenuTargetManufacturer->currentIndex(), m.row) << m.value;
        EXPECT_EQ(page->EditFieldRootTargetCS2(0)->text(), QString::number(m.value));
        EXPECT_EQ(window->GetActualDecoderManufacturer(), m.manufacturer) << m.value;
    }
}

// The window starts with -1, unknown. Setting 0 keeps the stored manufacturer, and any negative
// value resets it to -1.
TEST_F(WindowMfxRootInfoValues, ManufacturerZeroKeepsAndNegativeForgets)
{
    EXPECT_EQ(window->GetActualDecoderManufacturer(), -1);
    window->SetActualDecoderManufacturer(151);
    window->SetActualDecoderManufacturer(0);
    EXPECT_EQ(window->GetActualDecoderManufacturer(), 151);
    window->SetActualDecoderManufacturer(-5);
    EXPECT_EQ(window->GetActualDecoderManufacturer(), -1);
}

// Every cell except the captions gets "x" and tag 7, and row 2 is selected. ReInit(false) empties
// only the selected row's texts and tags and leaves the re-initialising flag off afterwards.
// ReInit(true) empties column 1 of every row. Captions survive both.
TEST_F(WindowMfxRootInfoValues, ReInitEmptiesTheSelectedRowsOrAllButTheirCaptions)
{
    for (qint64 row = 0; row < versions->ListCount(); ++row) {
        for (qint64 column = 1; column < versions->ColumnCount(); ++column) {
            versions->SetCell(row, column, QStringLiteral("x"));
            versions->SetCellTag(row, column, 7);
        }
    }
    versions->SetSelected(2, true);
    window->ReInitListBoxVersionStrings(false);
    EXPECT_FALSE(window->WeAreReInitializingListBox);
    for (qint64 row = 0; row < versions->ListCount(); ++row) {
        EXPECT_EQ(cell(row, 0).isEmpty(), false) << row;
        EXPECT_EQ(cell(row, 14), row == 2 ? QString() : QStringLiteral("x")) << row;
        EXPECT_EQ(versions->CellTag(row, 1).isValid(), row != 2) << row;
    }
    window->ReInitListBoxVersionStrings(true);
    for (qint64 row = 0; row < versions->ListCount(); ++row)
        EXPECT_EQ(cell(row, 1), QString()) << row;
}

// Where the list has the room, every text of the version list shows whole:
// the captions of the rows in the user's language, the long product number
// of a maker that gives it as one number, and the dates beside them.
TEST_F(WindowMfxRootInfoValues, VersionTextsShowWholeWhereTheListHasRoom)
{
    // The window must be shown so the list has real widths to measure.
    window->show();
    window->ListBoxMainLeft->SetListIndex(1);
    window->pRootProduktCV = 1;
    window->pRootProductionCV = 2;
    window->pRootBootcodeCV = 3;
    window->pRootApplcodeCV = 4;
    window->pRootProtocolCV = 5;
    window->pRootGroupCV = 6;
    window->pRootAuthCV = 7;
    window->pRootGPProductCV = 8;
    // Manufacturer 0x83 = 131 turns the product id c9ff0000 into the single number 0xC9FF0000 =
    // 3388932096, the longest text on the page.
    feedAll(1, QByteArray::fromHex("00000083c9ff0000"));
    feedAll(2, QByteArray::fromHex("0133781d010a00ff"));
    feedAll(3, QByteArray::fromHex("01020102ffffffff"));
    feedAll(4, QByteArray::fromHex("040005070133781d"));
    feedAll(5, QByteArray::fromHex("0201090909"));
    feedAll(6, QByteArray::fromHex("01020304"));
    feedAll(7, QByteArray::fromHex("0102030405060708"));
    feedAll(8, QByteArray::fromHex("0c22384e5a0c2238fe0001ff"));
    ASSERT_EQ(cell(1, 1), QStringLiteral("proID = 3388932096"));

    // The per-side padding the test allows for a cell is the focus frame margin plus one pixel; a
    // heading gets the header margin on each side.
    const int textMargin = versions->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, versions) + 1;
    const int headingMargin = versions->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, versions);
    for (const qint64 language : {LanguageIndex::kEnglish, LanguageIndex::kGerman, LanguageIndex::kJapanese}) {
        App::SetLanguage(language);
        // The list shares its width from the event loop, after the new texts.
        QCoreApplication::sendPostedEvents();
        SCOPED_TRACE(language);
        // Sums, for columns 0 to 2, the widest of the heading and of every cell, margins included.
        // The test stops if that exceeds the viewport, since the claim only holds where the room
        // exists.
        int needed = 0;
        for (int column = 0; column <= 2; ++column) {
            int widest = int(std::ceil(CaptionFit::layOut(versions->Heading(column), versions->header()->font())
                                           .advance.width()))
                + 2 * headingMargin;
            for (qint64 row = 0; row < versions->ListCount(); ++row) {
                const QModelIndex index = versions->model()->index(int(row), column);
                // Each cell's own font is resolved against the list font, so a bold or otherwise
                // changed cell is measured as drawn.
                const QFont font = index.data(Qt::FontRole).value<QFont>().resolve(versions->font());
                widest = std::max(widest, int(std::ceil(CaptionFit::layOut(cell(row, column), font).advance.width()))
                                              + 2 * textMargin);
            }
            needed += widest;
        }
        ASSERT_LE(needed, versions->viewport()->width()) << "the list has the room for every text";

        // Each heading must fit its header section, and each cell its visual rectangle, ending
        // inside the viewport.
        for (int column = 0; column <= 2; ++column) {
            const QString heading = versions->Heading(column);
            EXPECT_LE(std::ceil(CaptionFit::layOut(heading, versions->header()->font()).advance.width()),
                      versions->header()->sectionSize(column) - 2 * headingMargin)
                << heading.toStdString();
            for (qint64 row = 0; row < versions->ListCount(); ++row) {
                const QModelIndex index = versions->model()->index(int(row), column);
                const QRect shown = versions->visualRect(index);
                const QFont font = index.data(Qt::FontRole).value<QFont>().resolve(versions->font());
                const QString text = cell(row, column);
                EXPECT_LE(std::ceil(CaptionFit::layOut(text, font).advance.width()), shown.width() - 2 * textMargin)
                    << text.toStdString();
                EXPECT_LE(shown.right(), versions->viewport()->width()) << text.toStdString();
            }
        }
    }
}

// ----------------------------------------------- the version read, on a decoder

constexpr qint64 kRootInfoUid = 0x4B31;
// Element codes for Auth and Hardcode, used both in the decoder layout and in the switch that
// assigns the window's root CVs.
constexpr quint8 kAuth = 26;
constexpr quint8 kHardcode = 27;

// One root element as the simulated decoder holds it: its code and its bytes.
struct Element
{
    quint8 code;
    QByteArray bytes;
};

const Element kProduct{MfxCodes::Product, QByteArray::fromHex("0000009701020304")};
// Read as seconds, 1c85bbc0 is 478526400, which is 2015.03.01. These are seconds only because
// kProduct's byte 4 is 0x97 = 151.
const Element kProduction{MfxCodes::Production, QByteArray::fromHex("1c85bbc0010a00ff")};
const Element kBootcode{MfxCodes::Bootcode, QByteArray::fromHex("01020102ffffffff")};
// With manufacturer 151 the bytes 03 04 00 05 join as 3.4.5, and the last four bytes give the same
// date as the production element.
const Element kApplicationcode{MfxCodes::Applicationcode, QByteArray::fromHex("030400051c85bbc0")};
const Element kProtocol{MfxCodes::Protocol, QByteArray::fromHex("0102090909")};
const Element kGroup{MfxCodes::Group, QByteArray::fromHex("01020304")};
const Element kAuthElement{kAuth, QByteArray::fromHex("0102030405060708")};
const Element kHardcodeElement{kHardcode, QByteArray::fromHex("010203040506070800000100")};

class WindowMfxVersionRead : public ConnectFixture
{
protected:
    // Connects the fake central unit over UDP and has it answer mfx reads from the simulator,
    // which runs on the application's tick clock.
    void SetUp() override
    {
        ConnectFixture::SetUp();
        open();
        connectUdp(fake);
        sim.setTickClock(&m_app->tickClock());
        fake.setMfxDecoders(&sim);
    }

    // A decoder with these root elements from CV 1, and a window that knows
    // them as a scan would have found them.
    void openDecoder(const QList<Element> &elements)
    {
        // The layout places the elements at CV 1 onwards, in list order, which is the order the
        // loop below follows.
        MfxDecoderLayout layout;
        for (const Element &e : elements)
            layout.rootElement(e.code, e.bytes);
        // Registers the decoder, then opens a window aimed at its uid.
        sim.addDecoder(quint32(kRootInfoUid), layout.build());
        window = WindowMfxProgramming::create();
        window->InitWindow();
        window->DetectDeviceConnected();
        window->SetLocalID(kRootInfoUid);
        // The root block starts at CV 0 and counts one more than the elements, CV 0 being its
        // description.
        window->pRootBlockStartCV = 0;
        window->pRootBlockCount = elements.size() + 1;
        for (qsizetype i = 0; i < elements.size(); ++i) {
            // The CV matches the element's position in the layout, one-based.
            const qint64 cv = i + 1;
            switch (elements.at(i).code) {
            case MfxCodes::Product: window->pRootProduktCV = cv; break;
            case MfxCodes::Production: window->pRootProductionCV = cv; break;
            case MfxCodes::Bootcode: window->pRootBootcodeCV = cv; break;
            case MfxCodes::Applicationcode: window->pRootApplcodeCV = cv; break;
            case MfxCodes::Protocol: window->pRootProtocolCV = cv; break;
            case MfxCodes::Group: window->pRootGroupCV = cv; break;
            case kAuth: window->pRootAuthCV = cv; break;
            case kHardcode: window->pRootGPProductCV = cv; break;
            // Codes not listed above leave every root CV of the window unset.
            default: break;
            }
        }
    }

    // The reads once count were asked for, the indicator went off and every
    // answer sent was handled by the window, and a little longer, for any
    // that should not come.
    QStringList readsWhenDone(qsizetype count)
    {
        // Waits until enough requests were made, busy is off and no reply is still on its way.
        pumpUntil([&] { return sim.requests().size() >= count && !window->busy() && sim.pendingReplies() == 0; });
        dispatched(fake);
        // The short wait lets any request that should not come arrive, so it shows in the list.
        QTest::qWait(50);
        QStringList out;
        for (const MfxDecoderSimulator::Request &r : sim.requests())
            out << QStringLiteral("%1:%2:%3").arg(r.cv).arg(r.index).arg(r.count);
        return out;
    }
    QString cell(qint64 row, qint64 column) const
    {
        return window->pageInfo->ListboxM4VersionStrings->Cell(row, column);
    }

    FakeCentralUnit fake;
    MfxDecoderSimulator sim;
    QPointer<WindowMfxProgramming> window;
};

// Each element is read whole in one request from index 1, with its own length: 8 bytes for most, 5
// for Protocol, 4 for Group and 12 for Hardcode. The empty text is the boot code's date, whose
// bytes are all ff.
TEST_F(WindowMfxVersionRead, RunsFromProductToHardcode)
{
    openDecoder({kProduct, kProduction, kBootcode, kApplicationcode, kProtocol, kGroup, kAuthElement,
                 kHardcodeElement});
    window->CheckM4ValidFirmwareGroupEntries();
    EXPECT_EQ(readsWhenDone(8), QStringList({"1:1:8", "2:1:8", "3:1:8", "4:1:8", "5:1:5", "6:1:4", "7:1:8",
                                             "8:1:12"}));
    const QStringList shown = {cell(0, 1), cell(1, 1), cell(2, 1), cell(2, 2), cell(3, 1), cell(3, 2),
                               cell(4, 1), cell(4, 2), cell(5, 1), cell(5, 2), cell(6, 1), cell(7, 1),
                               cell(8, 1)};
    EXPECT_EQ(shown, QStringList({"manID = 151", "proID = 1.2.3.4", "pInfo = 1A0FF", "2015.03.01",
                                  "bCode = 1.2.258", "", "aCode = 3.4.5", "2015.03.01", "1.2.3.4.5.6.7.8",
                                  "0.0.1.0 = 256", "1.2", "1.2.3.4", "1.2.3.4.5.6.7.8"}));
    EXPECT_EQ(window->GetActualDecoderManufacturer(), 151);
}

// Without Auth the read goes from Group straight to Hardcode, which now sits at CV 7; the Auth row
// stays empty.
TEST_F(WindowMfxVersionRead, AMissingAuthGoesOnToHardcode)
{
    openDecoder({kProduct, kProduction, kBootcode, kApplicationcode, kProtocol, kGroup, kHardcodeElement});
    window->CheckM4ValidFirmwareGroupEntries();
    EXPECT_EQ(readsWhenDone(7),
              QStringList({"1:1:8", "2:1:8", "3:1:8", "4:1:8", "5:1:5", "6:1:4", "7:1:12"}));
    EXPECT_EQ(cell(5, 2), QStringLiteral("0.0.1.0 = 256"));
    EXPECT_EQ(cell(8, 1), QString());
}

// CV 2 holds the boot code but no Production CV is set, so the read stops after the product and
// the boot code is never asked for.
TEST_F(WindowMfxVersionRead, AMissingElementEndsTheRead)
{
    openDecoder({kProduct, kBootcode, kApplicationcode, kProtocol, kGroup, kAuthElement, kHardcodeElement});
    window->CheckM4ValidFirmwareGroupEntries();
    EXPECT_EQ(readsWhenDone(1), QStringList({"1:1:8"}));
    EXPECT_EQ(cell(1, 1), QStringLiteral("proID = 1.2.3.4"));
    EXPECT_EQ(cell(3, 1), QString());
}

// A Cancel while the product's bytes are on their way ends the read at the
// product, and the indicator does not come back on for a request not sent.
TEST_F(WindowMfxVersionRead, CancelEndsTheReadAtTheNextElement)
{
    // Cancel comes right after the read starts; the product's reply still shows, and only its
    // request was sent.
    openDecoder({kProduct, kProduction, kBootcode});
    window->CheckM4ValidFirmwareGroupEntries();
    window->ResponseToUserCancellation();
    ASSERT_TRUE(waitFor([&] { return !cell(1, 1).isEmpty(); }));
    EXPECT_EQ(readsWhenDone(1), QStringList({"1:1:8"}));
    EXPECT_FALSE(window->busy());
}

} // namespace
