/*
 * These tests check how a monitor channel reads its configuration bytes, built by FakeCanDevices,
 * and what it does with them. The parsed bytes give the channel number, the power, the texts, and
 * one colour and bar width for each of the four ranges. A measured value set with SetMesswert then
 * drives both the value text and the gauge image in GrafischeDarstellung, which CreatePicture
 * draws. Every case starts from a fresh object and calls ParseKonfigurationsString before anything
 * is read. A static lookup that translates designations by language index is checked on its own.
 */
#include "monitor/CS2AbfrageKanal.h"
#include "monitor/MonitorTexts.h"

#include "support/FakeCanDevices.h"

#include <gtest/gtest.h>

namespace {

// Fixes the channel number at 3 and passes everything else on; the power is 0 unless a case gives
// one.
QByteArray config(std::array<quint8, 4> colours, quint16 zero, std::array<quint16, 4> ends, const QByteArray &name,
                  const QByteArray &start, const QByteArray &end, const QByteArray &unit, qint8 power = 0)
{
    return FakeCanDevices::channelConfig(3, power, colours, zero, ends, name, start, end, unit);
}

} // namespace

TEST(CS2AbfrageKanalTest, ParsesColoursWidthsPowerAndTexts)
{
    struct Case
    {
        std::array<quint8, 4> colours;
        std::array<quint16, 4> ends;
        std::array<QColor, 4> expectedColours;
        std::array<qint64, 4> widths;
    };
    // The widths always sum to 160. For 1,2,3,7 the first three are each range's share of 160
    // rounded down (160/7 = 22.86 gives 22), and the last takes what is left: 160 - 66 = 94. For
    // 100..400 that is 40 each.
    const Case cases[] = {
        {{0, 1, 2, 3}, {100, 200, 300, 400},
         {QColor(0, 0, 0), QColor(70, 70, 70), QColor(140, 140, 140), QColor(210, 210, 210)}, {40, 40, 40, 40}},
        {{0xC0, 0xFC, 0x03, 0x01}, {1, 2, 3, 7},
         {QColor(240, 0, 0), QColor(240, 240, 240), QColor(210, 210, 210), QColor(70, 70, 70)}, {22, 22, 22, 94}},
        // A scale of no length: every width but the last is 0.
        {{0x30, 0x0C, 0, 0}, {0, 0, 0, 0}, {QColor(0, 240, 0), QColor(0, 0, 240), QColor(0, 0, 0), QColor(0, 0, 0)},
         {0, 0, 0, 160}},
    };
    for (const Case &c : cases) {
        CS2AbfrageKanal k;
        k.ParseKonfigurationsString(config(c.colours, 0, c.ends, "HGL", "0", "4", "A"));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(k.dFarbeBereich[i], c.expectedColours[i]) << i;
            EXPECT_EQ(k.dWidthBereich[i], c.widths[i]) << i;
        }
        EXPECT_EQ(k.dChannel, 3);
    }

    CS2AbfrageKanal temp;
    // The unit "C" comes back as "°C". Start and end texts with two different decimal counts still
    // give one decimal.
    temp.ParseKonfigurationsString(config({0, 0, 0, 0}, 0, {1, 2, 3, 4}, "temp", "0.0", "80.00", "C", qint8(-2)));
    EXPECT_EQ(temp.dPotenz, -2);
    EXPECT_EQ(temp.dEinheit, QStringLiteral("°C"));
    EXPECT_EQ(temp.dBezStart, QStringLiteral("0.0"));
    EXPECT_EQ(temp.Decimals(), 1) << "temperatures show one decimal whatever the scale says";

    // Empty input leaves every field at its default, including the width of 160 for the last
    // range.
    CS2AbfrageKanal empty;
    empty.ParseKonfigurationsString({});
    EXPECT_EQ(empty.dChannel, 0);
    EXPECT_EQ(empty.dPotenz, 0);
    EXPECT_TRUE(empty.dBezeichnung.isEmpty() && empty.dEinheit.isEmpty());
    EXPECT_EQ(empty.dWidthBereich, (std::array<qint64, 4>{0, 0, 0, 160}));
    EXPECT_EQ(empty.dFarbeBereich[0], QColor(Qt::black));
}

// The value is placed linearly from the start text to the end text, over zero up to the last end.
// With 0..400 mapped to 10..90, the value 200 gives 10 + 80/2 = 50.0. The name is matched
// regardless of case, so "volt" also gets two decimals.
TEST(CS2AbfrageKanalTest, ValueTextFollowsDecimalsScaleAndKnownValue)
{
    struct Case
    {
        QByteArray name, start, end, unit;
        qint8 power;
        qint64 value;
        QString text;
    };
    const Case cases[] = {
        {"VOLT", "0.000", "25.000", "V", 0, 200, QStringLiteral("12.50 V")},   // VOLT: at most two decimals
        {"volt", "0.000", "25.000", "V", 0, 400, QStringLiteral("25.00 V")},
        {"OTHER", "0", "400", "mA", -3, 100, QStringLiteral("100.000 mA")},  // the power asks for three
        {"TRACK", "0.0", "4.0", "A", 0, 300, QStringLiteral("3.0 A")},
        {"TEMP", "10", "90", "C", 0, 200, QStringLiteral("50.0 °C")},
    };
    for (const Case &c : cases) {
        CS2AbfrageKanal k;
        k.ParseKonfigurationsString(config({0, 0, 0, 0}, 0, {100, 200, 300, 400}, c.name, c.start, c.end, c.unit, c.power));
        EXPECT_TRUE(k.ValueText().isEmpty()) << "no value before one arrives";
        k.SetMesswert(c.value);
        EXPECT_EQ(k.ValueText(), c.text) << c.name.constData();
    }
    // With zero and all ends at 50 the scale has no length, so no value can be placed on it.
    CS2AbfrageKanal flat;
    flat.ParseKonfigurationsString(config({0, 0, 0, 0}, 50, {50, 50, 50, 50}, "VOLT", "0", "25", "V"));
    flat.SetMesswert(60);
    EXPECT_TRUE(flat.ValueText().isEmpty()) << "a scale of no length shows no number";
}

TEST(CS2AbfrageKanalTest, GaugeShowsRangesAndVeilsBeyondTheValue)
{
    CS2AbfrageKanal k;
    // Red, green, blue, grey ranges of 40 pixels each.
    k.ParseKonfigurationsString(config({0xC0, 0x30, 0x0C, 2}, 0, {100, 200, 300, 400}, "X", "0", "4", "A"));
    const QColor white(Qt::white);
    // Samples row 10, the middle of the 20-pixel-high image.
    const auto pixel = [&k](int x) { return QColor(k.GrafischeDarstellung.pixel(x, 10)); };

    k.CreatePicture(false, white);
    ASSERT_EQ(k.GrafischeDarstellung.size(), QSize(274, 20));
    // Before any value arrives, the bar is veiled from its first columns to its last.
    for (int x : {61, 100, 140, 180, 219})
        EXPECT_NE(pixel(x), QColor(240, 0, 0)) << "no value: the whole bar is veiled, x " << x;
    EXPECT_NE(pixel(60), QColor(240, 0, 0));

    k.SetMesswert(200); // half way: x 60..140 clear, the rest veiled
    k.CreatePicture(false, white);
    EXPECT_EQ(pixel(65), QColor(240, 0, 0));
    EXPECT_EQ(pixel(110), QColor(0, 240, 0));
    EXPECT_EQ(pixel(140), QColor(0, 0, 240)) << "one column right of the value stays clear";
    const QColor veiledBlue = pixel(150);
    const QColor veiledGrey = pixel(200);
    EXPECT_NE(veiledBlue, QColor(0, 0, 240));
    EXPECT_GT(veiledBlue.blue(), veiledBlue.red()) << "the veil lets the range show through";
    EXPECT_NE(veiledGrey, QColor(140, 140, 140));
    EXPECT_EQ(pixel(230), white) << "nothing beyond the bar";
    EXPECT_EQ(QColor(k.GrafischeDarstellung.pixel(100, 0)), white) << "the bar leaves 2 pixels above";

    // The value 400 equals the last end, so no part of the bar is veiled and the grey range shows
    // its true colour.
    k.SetMesswert(400); // full scale: no veil
    k.CreatePicture(true, QColor(0x1A, 0x43, 0xF3));
    EXPECT_EQ(pixel(200), QColor(140, 140, 140));
    EXPECT_EQ(QColor(k.GrafischeDarstellung.pixel(230, 1)), QColor(0x1A, 0x43, 0xF3)) << "selected background";

    // The value 0xFFFF lies far past the scale. Column 59, just left of the bar, must still show
    // the background.
    k.SetMesswert(0xFFFF); // far beyond: the veil never leaves the bar
    k.CreatePicture(false, white);
    EXPECT_EQ(pixel(59), white);
}

// The index selects the language, and the key is matched regardless of case. Index 25, outside the
// table, gives the English text. A key the table does not know comes back unchanged.
TEST(CS2AbfrageKanalTest, DesignationsInElevenLanguages)
{
    struct Case
    {
        qint64 language;
        const char *key;
        QString text;
    };
    const Case cases[] = {
        {0, "HGL", QStringLiteral("Main track")},       {1, "TEMP", QStringLiteral("Température")},
        {2, "track", QStringLiteral("Boostergleis")},   {3, "TEMPO", QStringLiteral("Velocità")},
        {4, "PGL", QStringLiteral("Progr.-spoor")},     {5, "HGL", QStringLiteral("Huvud spår")},
        {6, "ACHSEN", QStringLiteral("Árboles")},       {7, "VOLT", QStringLiteral("Spænding")},
        {8, "volt", QStringLiteral("Tensão")},          {9, "TEMPO", QStringLiteral("Hastighet")},
        {10, "TRACK", QStringLiteral("Booster track")}, {11, "PGL", QStringLiteral("プログラミングトラック")},
        {25, "TEMP", QStringLiteral("Temperature")},    {2, "LEISTUNG", QStringLiteral("LEISTUNG")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CS2AbfrageKanal::TranslateBezeichnung(QLatin1String(c.key), c.language), c.text)
            << c.language << " " << c.key;
}
