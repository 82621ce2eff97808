// The mfx window's text size: the offsets per kind of control, the speed
// curve's points, and what keeps its size through every zoom.
#include "mfx/WindowMfxProgramming.h"

#include "core/ListBoxExt.h"
#include "core/MenuBar1.h"
#include "decoder/CVCanvas.h"
#include "decoder/FuncMapIconBasic.h"
#include "decoder/FuncMapListBox.h"
#include "decoder/FuncMapMSD3ListBox.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxPageMotor.h"
#include "mfx/MfxPageOutputs.h"
#include "mfx/MfxPageServo.h"
#include "mfx/MfxPageSpeedTable.h"

#include "support/AppFixture.h"
#include "support/MenuTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include <utility>

namespace {

// Reads the pixel size, so a font whose size was set in points reads as -1 here; every size the
// tests expect is in pixels.
int textSize(const QWidget *widget)
{
    return widget->font().pixelSize();
}

class WindowMfxZoomTest : public AppFixture
{
protected:
    // Runs the fixture's own setup first, then makes and shows a fresh window for each test; every
    // test below reaches the controls through this pointer.
    void SetUp() override
    {
        AppFixture::SetUp();
        window = WindowMfxProgramming::create();
        window->show();
    }

    // The sizes the table of kinds gives, for the controls that stand for each kind.
    struct Sizes
    {
        int pageList, speedList, outputs, mapping16, mapping64, functions, rootElements, directory, groupBox,
            label, checkBox, speedRadius;
        bool operator==(const Sizes &) const = default;
    };
    // Takes one control for each kind: the check box is the first one found anywhere in the
    // window, the label is the first one on the motor page, the directory list is number 5 and the
    // group box is number 0.
    Sizes sizes() const
    {
        const MfxPageIdentify &identify = *window->pageIdentify;
        QCheckBox *check = window->findChild<QCheckBox *>();
        QLabel *label = window->pageMotor->findChild<QLabel *>();
        return {textSize(window->ListBoxMainLeft),
                textSize(window->pageSpeedTable->ListboxCVSpeed),
                textSize(window->pageOutputs->ListboxOutputs),
                textSize(window->pageMapping->ListboxFuncMapping16),
                textSize(window->pageMapping->ListboxFuncMapping64),
                textSize(window->pageMapping->ListboxFuncBasic),
                textSize(identify.ListboxM4RootElements),
                textSize(identify.ListboxM4Directory(5)),
                textSize(window->pageMotor->GroupBoxMotor(0)),
                textSize(label),
                textSize(check),
                int(window->pageSpeedTable->CanvasCVSpeed->pointRadius())};
    }
    // Gives the offset of each kind from the window's text size s. For s = 12, the page, speed and
    // output lists are 12; the mappings, functions, group box, label and check box are 11; the
    // root elements and directory are 10. The radius is passed on its own because it does not
    // follow s by a fixed offset: 12 gives 6, 14 gives 8 and 11 gives 5.
    static Sizes expected(int s, int radius)
    {
        return {s, s, s, s - 1, s - 1, s - 1, s - 2, s - 2, s - 1, s - 1, s - 1, radius};
    }

    WindowMfxProgramming *window = nullptr;
};

TEST_F(WindowMfxZoomTest, OpeningZoomInAndOutSetEachKindWithItsOffset)
{
    ASSERT_NE(window->pageMotor->findChild<QLabel *>(), nullptr);
    EXPECT_EQ(sizes(), expected(12, 6));
    // This snapshot is the reference that each later ViewZoomDefault must bring back in full.
    const Sizes opening = sizes();

    EXPECT_TRUE(window->UnifiedCMMAction(menuCaption("ViewZoomIn")));
    // One zoom step moves the text size by exactly one pixel, from 12 to 13.
    EXPECT_EQ(window->currentTextSize(), 13);
    EXPECT_TRUE(window->UnifiedCMMAction(menuCaption("ViewZoomIn")));
    EXPECT_EQ(sizes(), expected(14, 8));

    EXPECT_TRUE(window->UnifiedCMMAction(menuCaption("ViewZoomDefault")));
    EXPECT_EQ(sizes(), opening);

    EXPECT_TRUE(window->UnifiedCMMAction(menuCaption("ViewZoomOut")));
    EXPECT_EQ(sizes(), expected(11, 5));
    // Five more steps from 11 reach 6.
    for (int step = 0; step < 5; ++step)
        window->UnifiedCMMAction(menuCaption("ViewZoomOut"));
    // A radius of 0 is drawn as 6.
    EXPECT_EQ(sizes(), expected(6, 6));

    // Far below: every text is at least one pixel, and the default still
    // gives the opening state.
    for (int step = 0; step < 10; ++step)
        window->UnifiedCMMAction(menuCaption("ViewZoomOut"));
    // Ten further steps stop at 1 instead of going to 0 or below. The root elements, with an
    // offset of -2, would otherwise fall under one pixel.
    EXPECT_EQ(window->currentTextSize(), 1);
    EXPECT_EQ(textSize(window->pageIdentify->ListboxM4RootElements), 1);
    EXPECT_TRUE(window->UnifiedCMMAction(menuCaption("ViewZoomDefault")));
    EXPECT_EQ(sizes(), opening);
}

TEST_F(WindowMfxZoomTest, WhatToReadLabelsAndServoCurvesKeepTheirSize)
{
    QGroupBox *whatToRead = window->pageIdentify->GroupBoxM4RootWhatToRead;
    ASSERT_NE(whatToRead, nullptr);
    QList<QLabel *> labels = whatToRead->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(labels.isEmpty());
    // Both the pixel size and the point size are compared, because a font sized one way reads -1
    // in the other; a change in either one shows up.
    auto sizeOf = [](const QWidget *widget) { return std::pair(widget->font().pixelSize(), widget->font().pointSizeF()); };
    QList<std::pair<int, qreal>> fonts;
    for (const QLabel *label : labels)
        fonts << sizeOf(label);
    const qint64 servoRadius = window->pageServo->CanvasCVServo(0)->pointRadius();
    const auto boxSize = sizeOf(whatToRead);

    // The sequence goes two steps above the opening size and then one step below it, so the labels
    // and radii are checked on both sides.
    for (const char *item : {"ViewZoomIn", "ViewZoomIn", "ViewZoomOut", "ViewZoomOut", "ViewZoomOut"}) {
        window->UnifiedCMMAction(menuCaption(item));
        for (qsizetype k = 0; k < labels.size(); ++k)
            EXPECT_EQ(sizeOf(labels.at(k)), fonts.at(k)) << item << " " << labels.at(k)->objectName().toStdString();
        EXPECT_EQ(window->pageServo->CanvasCVServo(0)->pointRadius(), servoRadius);
        EXPECT_EQ(window->pageServo->CanvasCVServo(1)->pointRadius(), servoRadius);
    }
    // The box around them does follow.
    EXPECT_NE(sizeOf(whatToRead), boxSize);
}

// Bold is set by hand on a label. One zoom step gives 13, and the label's offset of -1 gives 12,
// so the bold flag has to survive the new pixel size.
TEST_F(WindowMfxZoomTest, BoldCaptionsStayBold)
{
    QLabel *label = window->pageMotor->findChild<QLabel *>();
    ASSERT_NE(label, nullptr);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    window->UnifiedCMMAction(menuCaption("ViewZoomIn"));
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(textSize(label), 12);
}

} // namespace
