// The page lists with a fixed row structure as a fresh window sets them up,
// and the reset of the configuration model to knowing nothing of a decoder.
#include "mfx/WindowMfxProgramming.h"

#include "core/ListBoxExt.h"
#include "decoder/FuncMapIconBasic.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxPageOutputs.h"
#include "mfx/MfxPageServo.h"
#include "mfx/MfxPageSpeedTable.h"

#include "support/AppFixture.h"
#include "support/ListBoxProbes.h"

#include <QStackedWidget>
#include <QTest>

namespace {

using ColumnType = ListBox::ColumnType;

QStringList numbered(int count)
{
    QStringList numbers;
    for (int n = 1; n <= count; ++n)
        numbers.append(QString::number(n));
    return numbers;
}

// The rows of the value column the user may edit.
QList<qint64> editableRows(ListBox *list)
{
    QList<qint64> rows;
    for (qint64 row = 0; row < list->ListCount(); ++row) {
        if (userCanEdit(list, row, 1))
            rows.append(row);
    }
    return rows;
}

QList<qint64> rowRange(qint64 first, qint64 last)
{
    QList<qint64> rows;
    for (qint64 row = first; row <= last; ++row)
        rows.append(row);
    return rows;
}

class WindowMfxListSetupTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app().gLanguage = 0;
        window = WindowMfxProgramming::create();
        window->show();
    }

    void showPage(QWidget *page) { window->PagePanelCV->setCurrentWidget(page); }

    WindowMfxProgramming *window = nullptr;
};

TEST_F(WindowMfxListSetupTest, SpeedTableHasTwentyEightStepsWithFixedEnds)
{
    ListBoxExt *speed = window->pageSpeedTable->ListboxCVSpeed;
    showPage(window->pageSpeedTable);
    // Values left from a decoder go when the table is set up again.
    speed->SetCell(5, 1, QStringLiteral("77"));
    speed->AddRow(QStringLiteral("29"));
    window->InitListBoxSpeed();

    EXPECT_EQ(column(speed, 0), numbered(28));
    QStringList values(28, QString());
    values.first() = QStringLiteral("1");
    values.last() = QStringLiteral("255");
    EXPECT_EQ(column(speed, 1), values);
    EXPECT_EQ(editableRows(speed), rowRange(1, 26));
    EXPECT_FALSE(userCanEdit(speed, 5, 0));
}

TEST_F(WindowMfxListSetupTest, EachServoListHasSixteenEmptyPointsWithFixedEnds)
{
    showPage(window->pageServo);
    for (qint64 servo : {0, 1}) {
        SCOPED_TRACE(servo);
        ListBoxExt *list = window->pageServo->ListboxCVServo(servo);
        ASSERT_NE(list, nullptr);
        // The servo boxes open once a scan has found the servos.
        for (QWidget *box = list; box && box != window->pageServo; box = box->parentWidget())
            box->setEnabled(true);
        list->SetCell(3, 1, QStringLiteral("40"));
        // Twice in a row still leaves one set of rows.
        window->InitListBoxServo(servo);
        window->InitListBoxServo(servo);

        EXPECT_EQ(column(list, 0), numbered(16));
        EXPECT_EQ(column(list, 1), QStringList(16, QString()));
        EXPECT_EQ(editableRows(list), rowRange(1, 14));
    }
    // A servo the page does not have is passed over.
    window->InitListBoxServo(2);
}

TEST_F(WindowMfxListSetupTest, IconListGetsItsColumnTypesAndKeepsItsRows)
{
    FuncMapIconBasic *icons = window->pageMapping->ListboxFuncBasic;
    icons->AddEntry(QStringLiteral("F0"), 81);
    icons->SetCell(1, 3, QStringLiteral("12"));
    window->InitListboxFuncBasic();

    EXPECT_EQ(icons->columnType(1), ColumnType::Default);
    EXPECT_EQ(icons->columnType(2), ColumnType::Editable);
    EXPECT_EQ(icons->columnType(3), ColumnType::Editable);
    EXPECT_EQ(icons->columnType(4), ColumnType::CheckBox);
    ASSERT_EQ(icons->ListCount(), 2);
    EXPECT_EQ(icons->Cell(0, 1), QStringLiteral("F0"));
    EXPECT_EQ(icons->Cell(1, 3), QStringLiteral("12"));
}

TEST_F(WindowMfxListSetupTest, OutputsListEmptiesAndLeavesTheByteCountColumnsType)
{
    ListBoxExt *outputs = window->pageOutputs->ListboxOutputs;
    outputs->AddRow(QStringLiteral("1"));
    outputs->AddRow(QStringLiteral("2"));
    for (const ColumnType before : {ColumnType::Editable, ColumnType::CheckBox}) {
        outputs->SetColumnType(3, before);
        outputs->SetColumnType(10, ColumnType::Editable);
        window->InitListboxOutputs();

        EXPECT_EQ(outputs->ListCount(), 0);
        EXPECT_EQ(outputs->columnType(3), before);
        for (qint64 c = 0; c < 11; ++c) {
            if (c == 3)
                continue;
            EXPECT_EQ(outputs->columnType(c), c >= 4 && c <= 9 ? ColumnType::Editable : ColumnType::Default) << c;
        }
    }
}

TEST_F(WindowMfxListSetupTest, VersionListHasNineNamedRowsWithoutValues)
{
    ListBoxExt *versions = window->pageInfo->ListboxM4VersionStrings;
    versions->SetCell(4, 1, QStringLiteral("3.12"));
    window->InitListBoxM4VersionStrings();

    EXPECT_EQ(column(versions, 0), QStringList({"Manufacturer", "Product", "Production date", "Bootcode",
                                                "Firmware", "Hardcode", "Protocol", "Group", "Auth"}));
    for (qint64 c = 1; c < versions->ColumnCount(); ++c)
        EXPECT_EQ(column(versions, c), QStringList(9, QString())) << c;
    for (qint64 c = 0; c <= 2; ++c)
        EXPECT_EQ(versions->columnType(c), ColumnType::Default) << c;
}

TEST_F(WindowMfxListSetupTest, ModelResetForgetsTheDecoderAndTouchesNothingElse)
{
    // A window that has scanned a decoder and read from it.
    window->SetBlockStartCV(4, 80);
    window->SetBlockCount(4, 20);
    window->SetBlockVersion(4, 2);
    window->pM4BlockStartCV[14] = 300;
    window->pRootBlockStartCV = 1;
    window->pRootBlockCount = 11;
    window->pMotorSpeedTableCV = 43;
    window->pOffsetSensorCV = {117, 118, 119, 120};
    window->pOffsetSensorCVCounter = 4;
    window->pSusiSlaveCV = {200, 201, 202, 203};
    window->pWaitingForThisCVBlockDescription = 76;
    window->pIdentifiedRootGroupOffsetCV = 9;
    window->pActualDecoderManID = 131;
    window->pActiveSpeedTableTemplate = 3;
    window->pLastGetCVnumber = 104;
    window->pLastGetCVindex = 4;
    window->pM4MotorsLastScrollTop = 120;
    window->pRootIncomingStringName = QByteArrayLiteral("BR 218");
    window->pageSpeedTable->ListboxCVSpeed->SetCell(3, 1, QStringLiteral("30"));

    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        window->InitPrivateM4CVProperties();

        for (qint64 k = 0; k < 14; ++k) {
            EXPECT_EQ(window->pM4BlockStartCV[size_t(k)], -1) << k;
            EXPECT_EQ(window->pM4BlockCount[size_t(k)], 0) << k;
            EXPECT_EQ(window->pM4BlockGroupSize[size_t(k)], 0) << k;
            EXPECT_EQ(window->pM4BlockVersionType[size_t(k)], 1) << k;
        }
        EXPECT_EQ(window->pM4BlockStartCV[14], 300);
        EXPECT_FALSE(window->IsInBlockRange(4, 81));
        EXPECT_EQ(window->pRootBlockStartCV, 0);
        EXPECT_EQ(window->pRootBlockCount, 0);
        EXPECT_EQ(window->pMotorSpeedTableCV, -1);
        EXPECT_EQ(window->pOffsetSensorCV, (std::array<qint64, 4>{-1, -1, -1, -1}));
        EXPECT_EQ(window->pSusiSlaveCV, (std::array<qint64, 4>{-1, -1, -1, -1}));
        EXPECT_EQ(window->pOffsetSensorCVCounter, 0);

        EXPECT_EQ(window->pWaitingForThisCVBlockDescription, 76);
        EXPECT_EQ(window->pIdentifiedRootGroupOffsetCV, 9);
        EXPECT_EQ(window->pActualDecoderManID, 131);
        EXPECT_EQ(window->pActiveSpeedTableTemplate, 3);
        EXPECT_EQ(window->pLastGetCVnumber, 104);
        EXPECT_EQ(window->pLastGetCVindex, 4);
        EXPECT_EQ(window->pM4MotorsLastScrollTop, 120);
        EXPECT_EQ(window->pRootIncomingStringName, QByteArrayLiteral("BR 218"));
        EXPECT_EQ(window->pageSpeedTable->ListboxCVSpeed->Cell(3, 1), QStringLiteral("30"));
    }
}

} // namespace
