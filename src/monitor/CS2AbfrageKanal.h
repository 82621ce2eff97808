// One measurement channel of a CAN device: its description (scale, four
// coloured ranges, texts, unit) parsed from the bytes the device sends, the
// latest raw value, and the gauge drawn from both as a 274 x 20 picture.
// Free of widgets, so it is tested and measured without a window.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include <array>
#include <optional>

class CS2AbfrageKanal
{
public:
    static constexpr int kWidth = 274;
    static constexpr int kHeight = 20;
    static constexpr int kBarLeft = 60;
    static constexpr int kBarWidth = 160;

    qint64 dChannel = 0;
    qint64 dPotenz = 0;
    std::array<qint64, 4> dColor{};
    qint64 dNullPunkt = 0;
    std::array<qint64, 4> dEndeBereich{};
    QString dBezeichnung;
    QString dBezStart;
    QString dBezEnde;
    QString dEinheit;
    qint64 Messwert = 0;
    // Whether a measured value was set: until then the gauge shows none.
    bool MesswertKnown = false;
    QByteArray KonfigurationsString;
    QImage GrafischeDarstellung;
    std::array<QColor, 4> dFarbeBereich{QColor(Qt::black), QColor(Qt::black), QColor(Qt::black), QColor(Qt::black)};
    std::array<qint64, 4> dWidthBereich{};
    QString dBezTranslated;

    void ParseKonfigurationsString(const QByteArray &config);
    void SetMesswert(qint64 value);
    // Keeps the last picture when nothing it shows has changed: the table
    // repaints a whole row for every value that arrives.
    void CreatePicture(bool selected, const QColor &background);
    static QString TranslateBezeichnung(const QString &designation);
    static QString TranslateBezeichnung(const QString &designation, qint64 language);

    // The colour of a range's colour code.
    static QColor ColorOfCode(qint64 code);
    // The bar position of the current value, 0 to 160 inside the bar.
    qint64 ValuePosition() const;
    // The decimals the value text shows.
    int Decimals() const;
    // The value text with its unit; empty while no value is known or the
    // scale has no length.
    QString ValueText() const;

private:
    // What a picture shows besides the value: the background, the designation
    // and the ranges. It changes far more rarely than the value does.
    struct Face
    {
        bool selected = false;
        quint64 background = 0; // QRgba64
        QString designation;
        QByteArray config;
        qint64 depth = 0;
        bool operator==(const Face &other) const = default;
    };
    struct Drawn
    {
        qint64 value = 0;
        bool known = false;
        Face face;
        bool operator==(const Drawn &other) const = default;
    };
    // The scale texts as numbers, read again only when the texts change: every
    // new value asks for them.
    struct Scale
    {
        QString start;
        QString end;
        QString designation;
        qint64 power = 0;
        double startValue = 0;
        double endValue = 0;
        int decimals = 0;
    };

    bool drawFace(const Face &face);
    const Scale &scale() const;

    Drawn m_drawn;
    // The picture without the value's veil and text, and what it shows.
    QImage m_face;
    Face m_faceDrawn;
    mutable std::optional<Scale> m_scale;
};
