// The 16-output function-mapping list of the mfx window: one row per mapping
// CV, one check box per output, one text of sound slots. It is the model of a
// version-1 mapping table: the window decodes read bytes into it and encodes
// its rows back into bytes for writing, through the codec of the decoder kind.
#pragma once

#include "core/ListBoxExt.h"

struct FuncMapRow;

class FuncMapListBox : public ListBoxExt
{
    Q_OBJECT

public:
    explicit FuncMapListBox(QWidget *parent = nullptr);

    // The words the window labels the rows with, in the list's language.
    QString thisTextStand = QStringLiteral("Stand");
    QString thisTextFahrt = QStringLiteral("Fahrt");
    QString thisTextForward = QStringLiteral(" v");
    QString thisTextReverse = QStringLiteral(" r");
    // The decoder kind of the last column layout; 0 until one is set.
    qint64 pLastSetDecoderType = 0;

    // Headings (when shown) and the row-label words for app().gLanguage.
    void AdjustToLanguage();
    // The output columns a decoder kind uses; an unknown kind changes no width
    // but is remembered all the same.
    void AdjustColumnsM4LoPi(qint64 kind);
    void AdjustColumnsMSD2011DCC(qint64 kind);

    // Decodes byte `index` (1 = A .. 5 = E) of mapping CV cv into the first row
    // whose key is cv, which then counts as unchanged. A CV without a row or
    // an index the kind's codec lacks changes nothing.
    void SetValueM4(qint64 cv, qint64 index, qint64 value, qint64 kind);
    // The byte encoded from a row: 0..255, -1 for a row outside the list, 0 for
    // an index the kind's codec lacks.
    qint64 GetValueM4(qint64 row, qint64 index, qint64 kind) const;

    // Unticks the outputs and empties the sound slots of every row (all) or of
    // the selected rows; an emptied row counts as unchanged.
    void ClearAllValues(bool all);

    // The changed flag (tag of ChangedColumn) and its marks; rows outside the
    // list are ignored, and read as unchanged.
    void MarkAsChanged(qint64 row, bool changed);
    void MarkAllAsChanged(bool changed);
    bool IsChanged(qint64 row) const;

    // A new last row with label in column 1.
    void AddRowLabel(const QString &label);

    qint64 GetTextSize() const;
    void SetTextSize(qint64 size);
    bool GetMouseOverOpensEditCell() const { return false; }

    // A row's boxes and slot text as the codecs see them; a row outside the
    // list reads empty and takes no writing.
    FuncMapRow rowState(qint64 row) const;
    void setRowState(qint64 row, const FuncMapRow &state);
    // The first row whose key (tag of RowKeyColumn) is cv, or -1.
    qint64 rowOfKey(qint64 cv) const;

    static constexpr qint64 LabelColumn = 1;
    static constexpr qint64 RowKeyColumn = 2;
    static constexpr qint64 FirstOutputColumn = 2;
    static constexpr qint64 LastOutputColumn = 17;
    static constexpr qint64 SoundSlotColumn = 18;
    static constexpr qint64 ChangedColumn = 19;

protected:
    void rowsInserted(const QModelIndex &parent, int start, int end) override;

private:
    // The height of the load button's picture, which the rows take.
    int m_rowHeight = 24;

public:
    // Legacy DCC layouts: tables whose every mapping byte has a CV of its own.
    // A row's key is the CV of its byte A, kept in the tag of LabelColumn; byte
    // k of the row is at key + k. Setters write the first row that matches and
    // leave it marked changed; getters answer -1 for a row outside the list.
    // Nothing in the program builds these tables yet.

    // Six fixed rows (standing, driving, F0; forward and reverse), then F1..F15
    // and sensors in pairs while their forward key fits lastCV; 3 CVs a row.
    void InitFuncMapListBoxLoPi3(qint64 firstCV, qint64 lastCV);
    // Variants 1..5; any other changes no width.
    void AdjustColumnsLoPi3(qint64 variant);
    void SetValueA(qint64 cv, qint64 value);
    void SetValueB(qint64 cv, qint64 value);
    void SetValueC(qint64 cv, qint64 value);
    qint64 GetValueA(qint64 row) const;
    qint64 GetValueB(qint64 row) const;
    // The number the sound-slot text begins with; -1 as well when that number
    // is no byte, so nothing out of range is ever written.
    qint64 GetValueC(qint64 row) const;
    // Routes a CV to its byte by the remainder from the first row's key; false
    // when no setter was called.
    bool SetCVLoPi3(qint64 cv, qint64 value);

    // F0 forward and reverse, then F1..F12, one CV each.
    void InitFuncMapListBoxTrix49(qint64 firstCV, qint64 lastCV);
    void AdjustColumnsTrix49();
    // The byte's bit order turns with the CV number itself (not the row), in
    // steps at CV 38 and 43.
    void SetValueTrix49(qint64 cv, qint64 value);
    qint64 GetValueTrix49(qint64 row, qint64 cv) const;
    bool SetCVTrix49(qint64 cv, qint64 value);

    // 40 rows, forward rows from firstCV, reverse rows 100 CVs later; 5 CVs a
    // row coded as the mSD mapping bytes. lastCV is not needed.
    void InitFuncMapListBoxMSD2011DCC(qint64 firstCV, qint64 lastCV);
    void SetValueMSDA(qint64 cv, qint64 value);
    void SetValueMSDB(qint64 cv, qint64 value);
    void SetValueMSDC(qint64 cv, qint64 value);
    void SetValueMSDD(qint64 cv, qint64 value);
    void SetValueMSDE(qint64 cv, qint64 value);
    qint64 GetValueMSDA(qint64 row) const;
    qint64 GetValueMSDB(qint64 row) const;
    qint64 GetValueMSDC(qint64 row) const;
    qint64 GetValueMSDD(qint64 row) const;
    qint64 GetValueMSDE(qint64 row) const;
    // Reaches all five bytes, E included.
    bool SetCVMrklMSD(qint64 cv, qint64 value);

    // The CVs of a row's bytes A..D: its key + 0..3; -1 for a row outside.
    qint64 GetCVvalueA(qint64 row) const;
    qint64 GetCVvalueB(qint64 row) const;
    qint64 GetCVvalueC(qint64 row) const;
    qint64 GetCVvalueD(qint64 row) const;

private:
    // The first row whose DCC key is key, or -1.
    qint64 rowOfDccKey(qint64 key) const;
    // Byte index (1 = A .. 5 = E) of the mSD coding, into the row keyed
    // cv - (index - 1) or out of a row.
    void setMSDByte(qint64 cv, qint64 index, qint64 value);
    qint64 msdByte(qint64 row, qint64 index) const;
};
