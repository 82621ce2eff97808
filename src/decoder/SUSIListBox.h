// A SUSI slave's 40 configuration values on the mfx window's SUSI page: row r
// is index r + 1 of the slave's group. Column 0 names the SUSI CV, column 1
// holds the value as decimal text (empty until read or typed), column 2 a
// description. Rows 0 and 1 (manufacturer and version) are only read; column 1
// of every later row is editable, and those rows are what the write sends.
#pragma once

#include "core/ListBoxExt.h"

class SUSIListBox : public ListBoxExt
{
public:
    using ListBoxExt::ListBoxExt;

    static constexpr qint64 ValueColumn = 1;
    static constexpr qint64 FirstWritableRow = 2;

    // Empties the value of every row (all) or of the selected rows only.
    void ClearSUSICVvalues(bool all);
    // Shows value in decimal in the row; rows outside the list are ignored.
    void SetSUSICVValue(qint64 row, qint64 value);
    // The writable rows as two upper-case hex digits each, in order: the low
    // byte of the number the value begins with, "00" for an empty or
    // non-numeric value.
    QString GetWritableSUSICVValueHexed() const;

protected:
    void Open() override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;

private:
    void makeValuesEditable(qint64 first, qint64 last);
};
