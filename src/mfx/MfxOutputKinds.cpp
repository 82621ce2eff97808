/*
 * Maps an mfx output group code from 16 to 26 onto one row of a constant table that holds the
 * kind's shown text, the name prefix for numbered rows, and which of the six value columns are
 * fixed. kindRowOf turns a code into that row, or into null outside the range. Every public
 * function except numberText starts from kindRowOf, so an unknown code gives empty text, no
 * columns, false or an empty name. Physical outputs are named from their output number before the
 * table is consulted.
 */
#include "mfx/MfxOutputKinds.h"

#include "i18n/LanguageApp.h"
#include "mfx/MfxTexts.h"

#include <array>

namespace {

// One row per output kind, found at the index code minus 16.
struct KindRow
{
    const char16_t *text;
    // The text before the running number; nullptr for a kind named otherwise.
    const char16_t *counted;
    // plain[c] true means value column 4 + c is fixed for this kind; for Sound, columns 4 to 7 are
    // fixed and 8 and 9 stay editable.
    std::array<bool, 6> plain; // columns 4 to 9
};

// P marks a fixed (plain) column and E an editable one; the one-letter names keep each table row
// on one line.
constexpr bool P = true;
constexpr bool E = false;

// Codes 16 to 26 in order.
constexpr std::array<KindRow, 11> kKinds{{
    {u"Physical", nullptr, {E, E, E, P, P, P}},
    {u"Logical", nullptr, {E, P, P, E, P, P}},
    {u"Sound", u"Sound-Slot ", {P, P, P, P, E, E}},
    // The servo name keeps its two blanks before the "#".
    {u"Servo", u"Servo  #", {P, P, P, P, P, P}},
    {u"Timer", u"Timer #", {P, P, P, P, P, P}},
    {u"Hobby Light", nullptr, {P, E, P, P, P, P}},
    {u"AND", u"'AND' #", {P, P, P, P, P, P}},
    {u"OR", u"'OR' #", {P, P, P, P, P, P}},
    {u"XOR", u"'XOR' #", {P, P, P, P, P, P}},
    {u"FlipFlop", u"'Flip-Flop' #", {P, P, P, P, P, P}},
    {u"Bus-Func", u"'Bus-Function' #", {P, P, P, P, P, P}},
}};

const KindRow *kindRowOf(qint64 kind)
{
    // The range check keeps the index within 0 to 10; code 21, for example, gives index 5, the
    // Hobby Light row.
    return MfxOutputKinds::isKind(kind) ? &kKinds[size_t(kind - MfxOutputKinds::kPhysical)] : nullptr;
}

} // namespace

QString MfxOutputKinds::kindText(qint64 kind)
{
    const KindRow *r = kindRowOf(kind);
    return r ? QString::fromUtf16(r->text) : QString();
}

QList<qint64> MfxOutputKinds::plainColumns(qint64 kind)
{
    QList<qint64> columns;
    if (const KindRow *r = kindRowOf(kind)) {
        for (qint64 c = 0; c < qint64(r->plain.size()); ++c) {
            // For Logical, {E, P, P, E, P, P} yields columns 5, 6, 8 and 9 in rising order.
            if (r->plain[size_t(c)])
                columns << kFirstValueColumn + c;
        }
    }
    return columns;
}

bool MfxOutputKinds::isCounted(qint64 kind)
{
    const KindRow *r = kindRowOf(kind);
    // True just for rows with a counted prefix; Physical, Logical and Hobby Light carry nullptr
    // there.
    return r && r->counted;
}

QString MfxOutputKinds::name(qint64 kind, qint64 number, qint64 runningNumber)
{
    // Physical names depend on the output number, not the running number, so they bypass the
    // table; number 3 gives "AUX1", 4 gives "AUX2".
    if (kind == kPhysical) {
        if (number == 1)
            return LanguageApp::LanguageStringLicht() + QLatin1Char(' ') + MfxTexts::LanguageTextVorne();
        if (number == 2)
            return LanguageApp::LanguageStringLicht() + QLatin1Char(' ') + MfxTexts::LanguageTextHinten();
        return QStringLiteral("AUX") + QString::number(number - 2);
    }
    const KindRow *r = kindRowOf(kind);
    // The running number is appended unpadded: Timer with running number 3 gives "Timer #3".
    return r && r->counted ? QString::fromUtf16(r->counted) + QString::number(runningNumber) : QString();
}

QString MfxOutputKinds::numberText(qint64 number)
{
    // Negative numbers never come from a directory; they keep their sign.
    if (number < 0)
        return QStringLiteral("#-") + QString::number(-number).rightJustified(2, QLatin1Char('0'));
    // rightJustified pads to two digits but never cuts a longer number: 5 gives "#05", 123 gives
    // "#123", and -3 gives "#-03".
    return QLatin1Char('#') + QString::number(number).rightJustified(2, QLatin1Char('0'));
}
