/*
 * Maps mfx function icon names to numeric codes and back through kRows, while kDecodeOnly codes
 * can be named but are never produced from a name. NameText joins all kRows names with semicolons.
 */
#include "decoder/MfxIconCodes.h"

#include "decoder/DecoderApp.h"

#include <QLatin1StringView>
#include <QStringList>

QString MfxIconCodes::NameText()
{
    QStringList names;
    names.reserve(qsizetype(kRows.size()));
    for (const MfxIconCode &row : kRows)
        names << QLatin1StringView(row.name);
    return names.join(QLatin1Char(';'));
}

qint64 DecoderApp::IconText2IndexMDT360(const QString &iconText)
{
    // Only the input is upper-cased and the comparison below is exact, so a row is found only when
    // its name equals the upper-cased text.
    const QString wanted = iconText.toUpper();
    // Function numbers typed by hand ("F7") and an empty cell both stand for
    // the plain function icon.
    if (wanted.isEmpty() || wanted.startsWith(QLatin1Char('F')))
        return MfxIconCodes::kFunctionCode;
    for (const MfxIconCode &row : MfxIconCodes::kRows) {
        if (wanted == QLatin1StringView(row.name))
            return row.code;
    }
    return 0;
}

QString DecoderApp::IndexMDT3602IconText(qint64 index)
{
    if (index == 0)
        return {};
    for (const MfxIconCode &row : MfxIconCodes::kRows) {
        if (row.code == index)
            return QLatin1StringView(row.name);
    }
    // Searched after kRows, so a code present in both tables takes its kRows name.
    for (const MfxIconCode &row : MfxIconCodes::kDecodeOnly) {
        if (row.code == index)
            return QLatin1StringView(row.name);
    }
    return {};
}
