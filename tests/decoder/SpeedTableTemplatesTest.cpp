/*
 * Checks the speed-table templates that App::gmGetSpeedTableTemplate gives for numbers 0 to 6.
 * Each must be a comma list of 28 decimal values, starting at 1, ending at 255, and never falling.
 * Numbers outside 0 to 6 give empty text.
 */
#include "App.h"

#include <QStringList>

#include <gtest/gtest.h>

TEST(SpeedTableTemplatesTest, EveryTemplateHas28StepsFrom1To255NeverFalling)
{
    for (qint64 number = 0; number <= 6; ++number) {
        const QStringList values = App::gmGetSpeedTableTemplate(number).split(QLatin1Char(','));
        ASSERT_EQ(values.size(), 28) << "template " << number;
        // Starting at 0 lets the first value pass the rising check; its being 1 is checked after
        // the loop.
        int previous = 0;
        for (const QString &text : values) {
            bool ok = false;
            const int value = text.toInt(&ok);
            ASSERT_TRUE(ok) << "template " << number << ": " << text.toStdString();
            EXPECT_EQ(QString::number(value), text) << "template " << number; // no leading zeros or blanks
            EXPECT_GE(value, previous) << "template " << number;
            previous = value;
        }
        EXPECT_EQ(values.first(), QStringLiteral("1")) << "template " << number;
        EXPECT_EQ(values.last(), QStringLiteral("255")) << "template " << number;
    }
}

TEST(SpeedTableTemplatesTest, NumbersOutsideTheSevenGiveEmptyText)
{
    EXPECT_EQ(App::gmGetSpeedTableTemplate(-1), QString());
    EXPECT_EQ(App::gmGetSpeedTableTemplate(7), QString());
    // Spot check of template 2's opening values, which the generic checks would not catch.
    EXPECT_TRUE(App::gmGetSpeedTableTemplate(2).startsWith(QStringLiteral("1,1,2,3,3,")));
}
