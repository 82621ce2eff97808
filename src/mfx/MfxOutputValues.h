// What the outputs list makes of a byte or an edit without a widget: the name
// a logical output shows for its function, and the text an edited value cell
// is left with.
#pragma once

#include <QString>
#include <QtGlobal>

namespace MfxOutputValues {

// The name of a logical output's function code (the same in every language);
// "undefined in v3" for a code without a function.
QString logicalFunctionName(qint64 code);

// An edited value cell: empty stays empty; anything else becomes its leading
// number cut toward zero, reduced to the remainder of 256 with the number's
// sign kept (300 gives 44, -1 stays -1, text without a number 0). A negative
// entry survives on purpose: the write leaves such a byte as it is.
QString normalisedCell(const QString &text);

} // namespace MfxOutputValues
