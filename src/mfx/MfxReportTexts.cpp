/*
 * Builds the status-line texts as plain strings. hex renders a number, and transferAddress wraps
 * UID, CV and indexes around such numbers. The timeout, read-timeout and write reports each put a
 * prefix or suffix on that address. The three refusals switch on the language number and assemble
 * accented words from literal pieces and Sonderzeichen letters, falling back to English for any
 * number without a case. readTimeout first folds the missing indexes into runs.
 */
#include "mfx/MfxReportTexts.h"

#include "core/Sonderzeichen.h"
#include "i18n/OwnTexts.h"

#include <QStringList>

namespace {

// These are the values the language switches test, together with kJapanese (11) from the header.
// 0, 10 and every other value fall to the English default.
enum Language : qint64 {
    French = 1,
    German = 2,
    Italian = 3,
    Dutch = 4,
    Swedish = 5,
    Spanish = 6,
    Danish = 7,
    Portuguese = 8,
    Norwegian = 9,
};

using S = Sonderzeichen;

} // namespace

QString MfxReportTexts::hex(qint64 value)
{
    // The number is written in base 16 without padding and upper-cased afterwards: 255 gives "FF".
    return QString::number(value, 16).toUpper();
}

QString MfxReportTexts::transferAddress(qint64 uid, qint64 cv, const QString &indexes)
{
    // The indexes text is appended as it is given, so the caller supplies the h suffixes and
    // separators.
    return hex(uid) + QStringLiteral("h: CV ") + hex(cv) + QStringLiteral("h, idx ") + indexes;
}

QString MfxReportTexts::transferAddress(qint64 uid, qint64 cv, qint64 index)
{
    // A single index becomes one hex value with its h: index 10 gives "idx Ah".
    return transferAddress(uid, cv, hex(index) + u'h');
}

// The accented letters come from Sonderzeichen at each call, as every
// localised text of the program joins them.
QString MfxReportTexts::invalidLineSelected(qint64 language)
{
    // Each case joins literal pieces with the letters from Sonderzeichen. The Japanese case needs
    // none of them and is one literal.
    switch (language) {
    case French:
        return S::cGEa + QStringLiteral("tape 1 et 28 de vitesse ne peut pas ") + S::ckec +
               QStringLiteral("tre chang") + S::ckea + QStringLiteral("e.");
    case German:
        return QStringLiteral("Fahrstufe 1 und 28 sind nicht ") + S::ckae + QStringLiteral("nderbar.");
    case Italian:
        return QStringLiteral("Tappa 1 e 28 di velocit") + S::ckag + QStringLiteral(" non pu") + S::ckog +
               QStringLiteral(" essere cambiata.");
    case Dutch:
        return QStringLiteral("Stap 1 en 28 van de snelheid kan niet veranderd worden.");
    case Swedish:
        return QStringLiteral("Fart steg 1 och 28 kan icke bli ") + S::ckae + QStringLiteral("ndrat.");
    case Spanish:
        return QStringLiteral("Etapa 1 y 28 de velocidad no puede cambiarse.");
    case Danish:
        return QStringLiteral("Hastighed skridt 1 og 28 kan ikke overg") + S::ckao + QStringLiteral(".");
    case Portuguese:
        return QStringLiteral("Etapa 1 e 28 de velocidade n") + S::ckan + QStringLiteral("o pode ser alterada.");
    case Norwegian:
        return QStringLiteral("Fart steg 1 og 28 kan ikke bli forandret.");
    case kJapanese:
        return QStringLiteral("速度のステップ 1 そして速度のステップ 28 変わることができない。");
    default:
        return QStringLiteral("Speed step 1 and 28 cannot be changed.");
    }
}

QString MfxReportTexts::noEntrySelected(qint64 language)
{
    switch (language) {
    case French:
        return QStringLiteral("Pas d'entr") + S::ckea + QStringLiteral("e choisi.");
    case German:
        return QStringLiteral("Kein Eintrag ausgew") + S::ckae + QStringLiteral("hlt.");
    case Italian:
        return QStringLiteral("Non un'entrata scelto.");
    case Dutch:
        return QStringLiteral("Geen geselecteerde lijn.");
    case Swedish:
        return QStringLiteral("Nej lina(s) valde.");
    case Spanish:
        return QStringLiteral("No hay entrada elegido.");
    case Danish:
        return QStringLiteral("Ikke k") + S::ckoo + QStringLiteral(" uds") + S::ckoo + QStringLiteral("gt.");
    case Portuguese:
        return QStringLiteral("N") + S::ckan + QStringLiteral("o entrada escolhida.");
    case Norwegian:
        return QStringLiteral("Nei line valgt.");
    case kJapanese:
        return QStringLiteral("ラインは選ばなかった。");
    default:
        return QStringLiteral("No line(s) selected.");
    }
}

QString MfxReportTexts::noValidMfxAddress(qint64 language)
{
    switch (language) {
    case French:
        return QStringLiteral("Pas de M4-adresse valide.");
    case German:
        return QStringLiteral("Keine g") + S::ckue + QStringLiteral("ltige M4-Adresse.");
    case Italian:
        return QStringLiteral("Non un M4-indirizzo valido.");
    case Dutch:
        return QStringLiteral("Geen geldig M4-adres.");
    case Swedish:
        return QStringLiteral("Nej giltig M4-adress.");
    case Spanish:
        return QStringLiteral("Ninguna M4-direcci") + S::ckoa + QStringLiteral("n v") + S::ckaa +
               QStringLiteral("lida.");
    case Danish:
        return QStringLiteral("Indev") + S::ckalige + QStringLiteral("rende er ikke lovlig M4-henvende.");
    case Portuguese:
        return QStringLiteral("Nenhum M4-endere") + S::ckccedille + QStringLiteral("o v") + S::ckaa +
               QStringLiteral("lido.");
    case Norwegian:
        return QStringLiteral("Nei lovlig M4-henvende seg.");
    case kJapanese:
        return QStringLiteral("有効M4演説しない。");
    default:
        return QStringLiteral("No valid M4-address.");
    }
}

QString MfxReportTexts::timeout(qint64 uid, qint64 cv, qint64 index, bool isWrite)
{
    // Only the prefix depends on isWrite; the address part is built the same way as in the other
    // reports.
    const QString kind = isWrite ? QStringLiteral("Error: Write-Timeout ") : QStringLiteral("Error: Read-Timeout ");
    return kind + transferAddress(uid, cv, index);
}

QString MfxReportTexts::readTimeout(qint64 uid, qint64 cv, const QList<qint64> &missingIndexes)
{
    QStringList runs;
    // The inner while advances i past each run, including the index that breaks it, so the outer
    // loop needs no increment of its own. For example, 3, 4, 10 gives "3h-4h" and then "Ah". Only
    // ascending neighbours join into a run, and an empty list leaves nothing after "idx ".
    for (qsizetype i = 0; i < missingIndexes.size();) {
        const qint64 first = missingIndexes.at(i);
        qint64 last = first;
        while (++i < missingIndexes.size() && missingIndexes.at(i) == last + 1)
            ++last;
        runs << (last == first ? hex(first) + u'h' : hex(first) + QStringLiteral("h-") + hex(last) + u'h');
    }
    return QStringLiteral("Error: Read-Timeout ") + transferAddress(uid, cv, runs.join(QStringLiteral(", ")));
}

QString MfxReportTexts::writeConfirmed(qint64 uid, qint64 cv, qint64 index, bool ok)
{
    // Success puts the address first and adds a suffix; failure puts "Error: " in front of the
    // same address.
    if (ok)
        return transferAddress(uid, cv, index) + QStringLiteral(" okay!");
    return QStringLiteral("Error: ") + transferAddress(uid, cv, index);
}

QString MfxReportTexts::invalidHexBytes()
{
    // The text comes from OwnTexts and takes no language argument here.
    return OwnTexts::MfxInvalidHexBytes();
}
