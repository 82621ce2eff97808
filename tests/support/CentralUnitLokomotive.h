// A lokomotive.cs2 in the shape a central unit writes it, for the benchmarks
// and the large-file tests: `count` locomotives with 16 functions each, the
// keys in the unit's order (name first, then uid, mfxuid, adresse, ...), which
// is not the order the program writes them in, a zero typ or wert left out as
// the unit leaves it out, and umlauts in some names. About 740 bytes per
// locomotive (3.7 MB at 5,000).
#pragma once

#include <QByteArray>

inline QByteArray centralUnitLokomotive(int count)
{
    QByteArray text = "[lokomotive]\nversion\n .minor=3\nsession\n .id=1\n";
    text.reserve(qsizetype(count) * 760 + 64);
    const auto hex = [](int value) { return "0x" + QByteArray::number(value, 16); };
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        const int address = i % 255 + 1;
        text += "lokomotive\n .name=" + (i % 7 == 0 ? "Köf " + n : "BR " + n + " DB") + "\n .uid=" + hex(0x4000 + i)
            + "\n .mfxuid=" + hex(0x7e000000 + i * 13) + "\n .adresse=" + hex(address) + "\n .icon=BR "
            + QByteArray::number(i % 120) + "\n .typ=mfx\n .sid=" + hex(i + 1) + "\n .symbol=" + QByteArray::number(i % 4)
            + "\n .av=" + QByteArray::number(i % 12 + 1) + "\n .bv=" + QByteArray::number(i % 9 + 1)
            + "\n .volume=" + QByteArray::number(i % 100 + 1) + "\n .velocity=0\n .richtung=" + QByteArray::number(i % 2)
            + "\n .tachomax=" + QByteArray::number(120 + i % 200) + "\n .vmax=" + QByteArray::number(60 + i % 195)
            + "\n .vmin=" + QByteArray::number(i % 10 + 2) + "\n .xprot=0\n .mfxtyp=32\n";
        for (int f = 0; f < 16; ++f) {
            text += " .funktionen\n ..nr=" + QByteArray::number(f) + "\n";
            const int typ = f < 11 ? (f * 7 + i) % 112 : 0;
            if (typ != 0)
                text += " ..typ=" + QByteArray::number(typ) + "\n";
            if (f == 0 || (f + i) % 5 == 0)
                text += " ..wert=1\n";
            if (f == 2)
                text += " ..dauer=" + QByteArray::number(i % 3 + 1) + "\n";
        }
    }
    return text;
}
