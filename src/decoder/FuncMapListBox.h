// The 16-function mapping list of the mfx window: one row per mapping CV with output boxes and sound slots.
// Placeholder until the decoder programming controls are built: the columns as
// the list opens, the row labels, the column sets per decoder kind (widths
// only, remembering the kind) and the emptying of the values; no byte codecs,
// no language texts (the row-label words keep their opening values).
#pragma once

#include "core/ListBoxExt.h"

class FuncMapListBox : public ListBoxExt
{
public:
    explicit FuncMapListBox(QWidget *parent = nullptr);

    // The words the window labels the rows with.
    QString thisTextStand = QStringLiteral("Stand");
    QString thisTextFahrt = QStringLiteral("Fahrt");
    QString thisTextForward = QStringLiteral(" v");
    QString thisTextReverse = QStringLiteral(" r");
    // The decoder kind of the last column set; 0 until one is set.
    qint64 pLastSetDecoderType = 0;

    // A new last row with label in column 1.
    void AddRowLabel(const QString &label);
    // The output columns a decoder kind uses; an unknown kind changes no width
    // but is remembered all the same.
    void AdjustColumnsM4LoPi(qint64 kind);
    void AdjustColumnsMSD2011DCC(qint64 kind);
    // Unticks the outputs and empties the sound slots of every row (all) or of
    // the selected rows; an emptied row counts as unchanged.
    void ClearAllValues(bool all);

    static constexpr qint64 ChangedColumn = 19;
};
