/*
 * Checks setFittedCaption on a check box 120 pixels wide with the layout font at size 10. A
 * caption that fits stays as it is. One too wide gets exactly one line break, in place of a blank,
 * with a first line no wider than the box. A caption that carries its own break is left alone.
 */
#include "core/LayoutFont.h"

#include <QCheckBox>

#include <gtest/gtest.h>

TEST(LayoutFontTest, CaptionBreaksAtOneBlankOnlyWhenTooWide)
{
    QCheckBox box;
    setLayoutFont(&box, 10);
    box.setGeometry(0, 0, 120, 30);

    const QString shortText = QStringLiteral("Use it");
    setFittedCaption(&box, shortText);
    EXPECT_EQ(box.text(), shortText);

    const QString longText = QStringLiteral("Open the window 'lokomotive.cs2' with all known default captions");
    setFittedCaption(&box, longText);
    EXPECT_EQ(box.text().count(QLatin1Char('\n')), 1);
    // Putting a blank back for the break must restore the text, so the break replaced a blank and
    // nothing was cut.
    EXPECT_EQ(box.text().replace(QLatin1Char('\n'), QLatin1Char(' ')), longText);
    const QString firstLine = box.text().section(QLatin1Char('\n'), 0, 0);
    EXPECT_LE(QFontMetrics(box.font()).horizontalAdvance(firstLine), box.width());

    // A caption that already says where it breaks keeps its own break.
    const QString ownBreak = QStringLiteral("automatic connection \non next startup");
    setFittedCaption(&box, ownBreak);
    EXPECT_EQ(box.text(), ownBreak);
}
