// The 16-function mapping list of the mfx window: one row per mapping CV with output boxes and sound slots.
// Placeholder until the decoder programming controls are built: the columns as
// the list opens, the row labels, the column sets per decoder kind (widths
// only, remembering the kind), the emptying of the values, the changed flags
// and the seam the byte codecs plug into; no codecs of its own, no language
// texts (the row-label words keep their opening values).
#pragma once

#include "core/ListBoxExt.h"

#include <functional>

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

    // Encodes byte `index` of a row's mapping entry for a decoder kind from
    // the row's output boxes and sound slots: 0..255, or -1 for a byte with
    // nothing to say. Placeholder seam until the decoder kinds' codecs are
    // built: whoever owns them sets it (the tests set a table codec).
    using ByteCodec = std::function<qint64(const FuncMapListBox &list, qint64 row, qint64 index, qint64 kind)>;
    ByteCodec byteCodec;
    // -1 for a row outside the list, and for every byte while no codec is set:
    // nothing is written that no codec has encoded.
    qint64 GetValueM4(qint64 row, qint64 index, qint64 kind) const;

    // The changed flag (tag of ChangedColumn); false for a row outside the list.
    bool IsChanged(qint64 row) const;
    void MarkAsChanged(qint64 row, bool changed);

    static constexpr qint64 ChangedColumn = 19;
};
