/*
 * Keeps one measurement channel and draws it as a gauge picture. ParseKonfigurationsString reads
 * the device's description bytes into the scale, the four range colours and widths, and the texts.
 * SetMesswert stores the raw reading. CreatePicture combines both: it draws the face (background,
 * designation, range bars) only when that changes, then lays a veil over a copy of the face beyond
 * the value and writes the value text. Scale numbers and decimals are cached and read again only
 * when their texts or the power change.
 */
#include "monitor/CS2AbfrageKanal.h"

#include "App.h"
#include "core/NumberText.h"
#include "core/PictureServices.h"
#include "core/Pictures.h"
#include "monitor/MonitorTexts.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStringView>

#include <cmath>

namespace {

constexpr qint64 kTextSize = 9;

// Bytes past the end read as 0, so a short description leaves its fields at zero.
quint8 replyByte(const QByteArray &bytes, qsizetype i)
{
    return i < bytes.size() ? quint8(bytes[i]) : 0;
}

// Big-endian: bytes 0x01, 0x2C give 300.
qint64 word(const QByteArray &bytes, qsizetype i)
{
    return qint64(replyByte(bytes, i)) * 256 + replyByte(bytes, i + 1);
}

bool sameKey(const QString &text, const char *key)
{
    return text.compare(QLatin1String(key), Qt::CaseInsensitive) == 0;
}

// A zero span gives 0 instead of a division fault, for both range widths and value positions.
qint64 quotient(qint64 numerator, qint64 denominator)
{
    return denominator == 0 ? 0 : numerator / denominator;
}

} // namespace

// Codes 0 to 3 are greys 0, 70, 140 and 210. Other codes take two bits each for red, green and
// blue, times 80: code 204 gives (240, 0, 240).
QColor CS2AbfrageKanal::ColorOfCode(qint64 code)
{
    if (code >= 0 && code <= 3)
        return QColor(int(code * 70), int(code * 70), int(code * 70));
    return QColor(int((code >> 6) & 3) * 80, int((code >> 4) & 3) * 80, int((code >> 2) & 3) * 80);
}

void CS2AbfrageKanal::ParseKonfigurationsString(const QByteArray &config)
{
    KonfigurationsString = config;
    dChannel = replyByte(config, 0);
    dPotenz = replyByte(config, 1);
    // The power is a signed byte: 0xFD becomes -3.
    if (dPotenz >= 128)
        dPotenz -= 256;
    for (int i = 0; i < 4; ++i) {
        dColor[i] = replyByte(config, 2 + i);
        dFarbeBereich[i] = ColorOfCode(dColor[i]);
    }
    dNullPunkt = word(config, 6);
    for (int j = 0; j < 4; ++j)
        dEndeBereich[j] = word(config, 8 + 2 * j);

    // Past the 16 fixed bytes come NUL-separated texts in this order: designation, start text, end
    // text, unit. Absent ones stay empty.
    if (config.size() > 16) {
        const QList<QByteArray> fields = config.mid(16).split('\0');
        const auto field = [&fields](int i) { return i < fields.size() ? QString::fromUtf8(fields[i]) : QString(); };
        dBezeichnung = field(0);
        dBezStart = field(1);
        dBezEnde = field(2);
        dEinheit = field(3);
        dBezTranslated = TranslateBezeichnung(dBezeichnung);
        if (sameKey(dEinheit, "C") && sameKey(dBezeichnung, "TEMP"))
            dEinheit = QStringLiteral("°") + dEinheit;
    }

    const qint64 n = dNullPunkt;
    const qint64 d = dEndeBereich[3] - n;
    dWidthBereich[0] = quotient((dEndeBereich[0] - n) * kBarWidth, d);
    dWidthBereich[1] = quotient((dEndeBereich[1] - dEndeBereich[0]) * kBarWidth, d);
    dWidthBereich[2] = quotient((dEndeBereich[2] - dEndeBereich[1]) * kBarWidth, d);
    // The last range takes what truncation left, so the four widths always add up to kBarWidth.
    // With zero 0 and ends 100, 200, 300, 400, each range is 40 wide.
    dWidthBereich[3] = kBarWidth - dWidthBereich[2] - dWidthBereich[1] - dWidthBereich[0];
}

void CS2AbfrageKanal::SetMesswert(qint64 value)
{
    Messwert = value;
    MesswertKnown = true;
}

qint64 CS2AbfrageKanal::ValuePosition() const
{
    return quotient((Messwert - dNullPunkt) * kBarWidth, dEndeBereich[3] - dNullPunkt);
}

// Counts the digits after the first dot of the end text, up to a second dot if there is one:
// "30.0" gives 1. A negative power asks for at least its own size: power -3 with "30.0" gives 3.
// TEMP is always 1, and VOLT is capped at 2.
int CS2AbfrageKanal::Decimals() const
{
    int d = 0;
    const QByteArray end = dBezEnde.toUtf8();
    const qsizetype dot = end.indexOf('.');
    if (dot >= 0) {
        const qsizetype next = end.indexOf('.', dot + 1);
        d = int((next < 0 ? end.size() : next) - dot - 1);
    }
    if (d < -dPotenz)
        d = int(std::abs(dPotenz));
    if (sameKey(dBezeichnung, "TEMP"))
        d = 1;
    else if (sameKey(dBezeichnung, "VOLT") && d >= 3)
        d = 2;
    return d;
}

const CS2AbfrageKanal::Scale &CS2AbfrageKanal::scale() const
{
    // The cache is rebuilt when any text it was read from or the power differs, so a new
    // description never shows stale numbers.
    if (!m_scale || m_scale->start != dBezStart || m_scale->end != dBezEnde || m_scale->designation != dBezeichnung
        || m_scale->power != dPotenz) {
        m_scale = Scale{dBezStart,           dBezEnde,  dBezeichnung, dPotenz, NumberText::Val(dBezStart),
                        NumberText::Val(dBezEnde), Decimals()};
    }
    return *m_scale;
}

QString CS2AbfrageKanal::ValueText() const
{
    const qint64 span = dEndeBereich[3] - dNullPunkt;
    // A scale of no length has no value to show, and no value is no reading.
    if (!MesswertKnown || span == 0)
        return {};
    const Scale &s = scale();
    // Maps the raw reading linearly from 0..span onto the start..end texts' values: start 0, end
    // 30, span 4000 and reading 2000 give 15.
    const double v = (s.endValue - s.startValue) * double(Messwert) / double(span) + s.startValue;
    QString number = QString::number(v, 'f', qMax(s.decimals, 0));
    // A value that rounds to zero, such as "-0.0", loses its minus sign.
    if (number.startsWith(u'-') && number.mid(1).toDouble() == 0)
        number.remove(0, 1);
    return number + u' ' + dEinheit;
}

namespace {

// One font for every gauge; its metrics are asked once.
const QFont &gaugeFont()
{
    static const QFont font = [] {
        QFont f;
        f.setPixelSize(int(kTextSize));
        return f;
    }();
    return font;
}

int gaugeBaseline()
{
    static const int textHeight = QFontMetrics(gaugeFont()).height();
    // The text baseline sits so that the text height is centred in the gauge's height.
    return textHeight + (CS2AbfrageKanal::kHeight - textHeight) / 2;
}

QColor gaugeTextColor(bool selected)
{
    return selected ? QColor(243, 240, 243) : QColor(Qt::black);
}

} // namespace

bool CS2AbfrageKanal::drawFace(const Face &face)
{
    QImage picture = PictureServices::gmNewPicture(kWidth, kHeight, face.depth, false);
    if (picture.isNull())
        return false;
    QPainter g(&picture);
    if (!g.isActive())
        return false;
    g.fillRect(picture.rect(), QColor::fromRgba64(QRgba64::fromRgba64(face.background)));
    g.setFont(gaugeFont());
    g.setPen(gaugeTextColor(face.selected));
    g.drawText(4, gaugeBaseline(), dBezTranslated);

    const int barHeight = kHeight - 4;
    qint64 x = kBarLeft;
    // Ranges are laid left to right from kBarLeft. A range of zero or negative width is not
    // filled, but its width still moves x.
    for (int j = 0; j < 4; ++j) {
        if (dWidthBereich[j] > 0)
            g.fillRect(QRect(int(x), 2, int(dWidthBereich[j]), barHeight), dFarbeBereich[j]);
        x += dWidthBereich[j];
    }
    g.end();
    m_face = picture;
    m_faceDrawn = face;
    return true;
}

void CS2AbfrageKanal::CreatePicture(bool selected, const QColor &background)
{
    // Without an App the depth is 32 bits.
    const qint64 depth = App::exists() ? app().gColorDepthInternalGBSPicts : 32;
    const Drawn now{Messwert, MesswertKnown, {selected, quint64(background.rgba64()), dBezTranslated, KonfigurationsString, depth}};
    // Nothing shown has changed: the last picture is this one.
    if (!GrafischeDarstellung.isNull() && now == m_drawn)
        return;
    // The table repaints its rows for every value that arrives: only the veil
    // and the value text are drawn anew on a copy of the rest.
    if ((m_face.isNull() || !(now.face == m_faceDrawn)) && !drawFace(now.face))
        return;
    QImage picture = m_face.copy();
    if (picture.isNull())
        return;
    QPainter g(&picture);
    if (!g.isActive())
        return;

    // Without a value the whole bar is veiled. The veil never leaves the bar.
    const int barHeight = kHeight - 4;
    // Without a value t is -1, so left is kBarLeft and the whole bar is veiled. At position 160,
    // left is 221, which passes right, so no veil is drawn.
    const qint64 t = MesswertKnown ? ValuePosition() : -1;
    const qint64 left = qMax<qint64>(t + kBarLeft + 1, kBarLeft);
    const qint64 right = kBarLeft + kBarWidth;
    if (left < right) {
        const QImage veil = Pictures::named(QStringLiteral("greyedout500x50"));
        const QRect target(int(left), 2, int(right - left), barHeight);
        if (!veil.isNull())
            g.drawImage(target, veil, QRect(target.x() - kBarLeft, 2, target.width(), barHeight));
    }

    const QString text = ValueText();
    if (!text.isEmpty()) {
        static const QFontMetrics metrics(gaugeFont());
        g.setFont(gaugeFont());
        g.setPen(gaugeTextColor(selected));
        // The value text is aligned right, 4 pixels from the edge.
        g.drawText(kWidth - 4 - metrics.horizontalAdvance(text), gaugeBaseline(), text);
    }
    g.end();
    GrafischeDarstellung = picture;
    m_drawn = now;
}

QString CS2AbfrageKanal::TranslateBezeichnung(const QString &designation)
{
    // Without an App, language 0 is used.
    return TranslateBezeichnung(designation, App::exists() ? app().gLanguage : 0);
}

QString CS2AbfrageKanal::TranslateBezeichnung(const QString &designation, qint64 language)
{
    return MonitorTexts::designation(designation, language);
}
