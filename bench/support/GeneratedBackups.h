// Backup files generated for the benchmarks: a lokomotive.cs2 of `count`
// locomotives with 16 functions each (about 1 KB per locomotive, 5 MB at
// 5,000), with umlauts in the names and hexadecimal uids, addresses and sids.
#pragma once

#include <QByteArray>

inline QByteArray generatedLokomotive(int count)
{
    QByteArray text = "[lokomotive]\nversion\n .minor=3\nsession\n .id=1\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "lokomotive\n .uid=0x" + QByteArray::number(0x4000 + i, 16) + "\n .name=Lok " + n
            + " Baureihe \xC3\xA4\xC3\xB6\n .adresse=0x" + QByteArray::number(i % 255 + 1, 16)
            + "\n .typ=mfx\n .sid=0x" + QByteArray::number(i + 1, 16) + "\n .mfxuid=0x7e" + n
            + "\n .icon=BR " + n + "\n .symbol=2\n .av=6\n .bv=3\n .volume=25\n .progmask=0\n .velocity=0"
            "\n .richtung=0\n .tachomax=320\n .vmax=255\n .vmin=13\n .mfxtyp=32\n";
        for (int f = 0; f < 16; ++f) {
            text += " .funktionen\n ..nr=" + QByteArray::number(f) + "\n ..typ=" + QByteArray::number(f * 3 + 1)
                + "\n ..dauer=" + QByteArray::number(f % 3) + "\n ..wert=" + QByteArray::number(f % 2) + "\n";
        }
    }
    return text;
}
