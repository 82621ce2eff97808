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
    struct Drawn
    {
        qint64 value = 0;
        bool known = false;
        bool selected = false;
        QRgb background = 0;
        QString designation;
        QByteArray config;
        qint64 depth = 0;
    };
    Drawn m_drawn;
};
