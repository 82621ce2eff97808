// The texts of the mfx window's status line: the refusals in the user's
// language and the transfer reports, which read the same in every language and
// name UID, CV and index in upper-case hexadecimal without leading zeros, each
// followed by "h". Widget-free, so the texts are checked without a window.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QtGlobal>

struct MfxReportTexts
{
    // 0x4A1F gives "4A1F", 0 gives "0".
    static QString hex(qint64 value);
    // "4A1Fh: CV 0h, idx 4h".
    static QString transferAddress(qint64 uid, qint64 cv, qint64 index);

    // The refusals; any language without a text of its own gets the English one.
    static QString invalidLineSelected(qint64 language);
    static QString noEntrySelected(qint64 language);
    static QString noValidMfxAddress(qint64 language);

    // "Error: Write-Timeout 4A1Fh: CV 0h, idx 4h" (or "Read-Timeout").
    static QString timeout(qint64 uid, qint64 cv, qint64 index, bool isWrite);
    // The read time-out naming every byte that did not come, runs of indexes
    // joined: "Error: Read-Timeout 4A1Fh: CV 2h, idx 1h, 5h-8h". One missing
    // byte reads as timeout() has it.
    static QString readTimeout(qint64 uid, qint64 cv, const QList<qint64> &missingIndexes);
    // "4A1Fh: CV 0h, idx 4h okay!" when the decoder took the byte, else
    // "Error: 4A1Fh: CV 0h, idx 4h".
    static QString writeConfirmed(qint64 uid, qint64 cv, qint64 index, bool ok);
    // A run of bytes given as a text that is not two hex digits per byte.
    static QString invalidHexBytes();

    // Errors are red and bold, except in Japanese, whose glyphs smear when bold.
    static QColor errorColor() { return QColor(255, 1, 1); }
    static bool errorIsBold(qint64 language) { return language != kJapanese; }

    static constexpr qint64 kJapanese = 11;

private:
    // "4A1Fh: CV 0h, idx " and the indexes as given.
    static QString transferAddress(qint64 uid, qint64 cv, const QString &indexes);
};
