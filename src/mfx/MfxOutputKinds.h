// The kinds of output in an mfx decoder's outputs block, group type codes 16 to
// 26: the text the outputs list shows for each, the name a row gets, and which
// of the list's value columns apply. Widget-free.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

struct MfxOutputKinds
{
    static constexpr qint64 kPhysical = 16;
    static constexpr qint64 kLogical = 17;
    static constexpr qint64 kSound = 18;
    static constexpr qint64 kHobbyLight = 21;
    static constexpr qint64 kLast = 26;

    // The value columns of the outputs list: mode, dimmer, blinking style,
    // parameter, sound type, volume.
    static constexpr qint64 kFirstValueColumn = 4;
    static constexpr qint64 kLastValueColumn = 9;

    static bool isKind(qint64 kind) { return kind >= kPhysical && kind <= kLast; }
    // "Physical", "Logical", ...; empty for any other code.
    static QString kindText(qint64 kind);
    // The value columns the user may not edit for the kind, rising; none for
    // any other code.
    static QList<qint64> plainColumns(qint64 kind);
    // Whether rows of the kind are numbered among themselves in their names.
    static bool isCounted(qint64 kind);
    // The name a row of the kind gets: physical outputs by their output number
    // (1 and 2 the lights, in app().gLanguage, then "AUX1" on), the counted
    // kinds by their running number; empty for logical and hobby-light
    // outputs, whose names come from elsewhere, and for any other code.
    static QString name(qint64 kind, qint64 number, qint64 runningNumber);
    // "#" and the output number with at least two digits: "#01", "#12", "#100".
    static QString numberText(qint64 number);
};
