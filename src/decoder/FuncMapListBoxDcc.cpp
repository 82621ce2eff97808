// The legacy DCC layouts of the 16-output mapping list: row builders, column
// layouts, byte setters and getters and the routers that find a CV's byte.
#include "decoder/FuncMapListBox.h"

#include "decoder/FuncMapCodecs.h"

#include <array>

namespace {

// The first CV of a row: the tag of the label column.
constexpr qint64 kDccKeyColumn = FuncMapListBox::LabelColumn;

// Each LoPi3 row covers three consecutive CVs (bit byte A, bit byte B, sound slot C). So a forward
// row keyed k has its reverse row at k + 3, and the next pair starts at k + 6.
constexpr int kLoPi3RowCVs = 3;
// An MSD row spans five byte CVs. Its reverse row is keyed 100 above the forward row, and 100 = 20
// × 5, so reverse keys keep the same remainder modulo 5.
constexpr int kMSDRowCVs = 5;
constexpr int kMSDReverseOffset = 100;

// The header keeps a minimum section size, so width 0 hides the column.
void setDccColumnWidth(FuncMapListBox &list, int column, int width)
{
    list.setColumnHidden(column, width == 0);
    if (width > 0)
        list.setColumnWidth(column, width);
}

// The columns a LoPi3 variant may show; row v - 1 of kLoPi3VariantWidths gives their widths for
// variant v, with 0 hiding the column. For example, variant 1 shows only column 17, at 45 pixels.
constexpr std::array<int, 8> kLoPi3VariantColumns = {8, 9, 13, 14, 15, 16, 17, 18};
constexpr std::array<int, 8> kLoPi3VariantWidths[] = {
    {0, 0, 0, 0, 0, 0, 45, 0},        // 1
    {0, 0, 45, 45, 0, 0, 0, 60},      // 2
    {45, 45, 45, 45, 0, 0, 0, 60},    // 3
    {0, 0, 45, 45, 45, 45, 45, 60},   // 4
    {45, 45, 45, 45, 45, 45, 45, 60}, // 5
};

// Trix49 hides every column outside the eight bit columns in kTrix49Order.
constexpr std::array<int, 9> kTrix49HiddenColumns = {8, 9, 12, 13, 14, 15, 16, 17, 18};

// The Trix49 bit b belongs to column kTrix49Order[(b + rotation) mod 8].
constexpr std::array<int, 8> kTrix49Order = {2, 3, 4, 5, 6, 7, 10, 11};

// The rotation hangs on the absolute CV number, whatever CV the table starts at.
int trix49Rotation(qint64 cv)
{
    // For example, CV 40 gives rotation 3, so bit 0 lands in kTrix49Order[3] (column 5) and bit 5
    // wraps to kTrix49Order[0] (column 2).
    if (cv <= 37)
        return 0;
    if (cv <= 42)
        return 3;
    return 6;
}

} // namespace

// Linear scan comparing each row's label-column tag as an integer. Rows whose tag is not a number
// are skipped, the first match wins, and -1 means no row carries the key.
qint64 FuncMapListBox::rowOfDccKey(qint64 key) const
{
    for (qint64 row = 0; row < ListCount(); ++row) {
        bool isNumber = false;
        const qint64 rowKey = CellTag(row, kDccKeyColumn).toLongLong(&isNumber);
        if (isNumber && rowKey == key)
            return row;
    }
    return -1;
}

// --- LoPi3 ---

void FuncMapListBox::InitFuncMapListBoxLoPi3(qint64 firstCV, qint64 lastCV)
{
    // Builds forward/reverse pairs keyed three CVs apart. For example, with firstCV 100: Stand
    // 100/103, Fahrt 106/109, F0 112/115, then F1 from 118/121.
    DeleteAllRows();
    auto addRow = [this](const QString &label, qint64 key) {
        AddRowLabel(label);
        SetCellTag(ListCount() - 1, kDccKeyColumn, key);
    };
    auto addPair = [&](const QString &name, qint64 key) {
        addRow(name + thisTextForward, key);
        addRow(name + thisTextReverse, key + kLoPi3RowCVs);
    };
    addPair(thisTextStand, firstCV);
    addPair(thisTextFahrt, firstCV + 6);
    addPair(QStringLiteral("F0"), firstCV + 12);
    // Only the forward key has to fit: the reverse row of the last pair may lie
    // beyond lastCV.
    for (qint64 c = firstCV + 18; c <= lastCV; c += 2 * kLoPi3RowCVs) {
        // n counts the pairs after F0: n 0 to 14 name F1 to F15, and from n 15 on the names are
        // Sensor 1, Sensor 2 and so on.
        const qint64 n = (c - firstCV - 18) / 6;
        addPair(n <= 14 ? QStringLiteral("F%1").arg(n + 1) : QStringLiteral("Sensor %1").arg(n - 14), c);
        if (lastCV - c < 2 * kLoPi3RowCVs)
            break;
    }
}

void FuncMapListBox::AdjustColumnsLoPi3(qint64 variant)
{
    // A variant outside 1 to 5 leaves every column width as it is, but the variant is still
    // recorded below.
    if (variant >= 1 && variant <= qint64(std::size(kLoPi3VariantWidths))) {
        const std::array<int, 8> &widths = kLoPi3VariantWidths[variant - 1];
        for (size_t i = 0; i < kLoPi3VariantColumns.size(); ++i)
            setDccColumnWidth(*this, kLoPi3VariantColumns[i], widths[i]);
    }
    pLastSetDecoderType = variant;
}

// The CV is the row's own key. Bit b of the value sets the check of column 2 + b, so 5 checks
// columns 2 and 4. A CV that keys no row is ignored.
void FuncMapListBox::SetValueA(qint64 cv, qint64 value)
{
    const qint64 row = rowOfDccKey(cv);
    if (row < 0)
        return;
    for (int bit = 0; bit < 8; ++bit)
        SetCellCheck(row, 2 + bit, (value >> bit) & 1);
    MarkAsChanged(row, true);
}

void FuncMapListBox::SetValueB(qint64 cv, qint64 value)
{
    // Byte B is the key's CV + 1, so the row is found at cv - 1, and its bits go to columns 10 to
    // 17.
    const qint64 row = rowOfDccKey(cv - 1);
    if (row < 0)
        return;
    for (int bit = 0; bit < 8; ++bit)
        SetCellCheck(row, 10 + bit, (value >> bit) & 1);
    MarkAsChanged(row, true);
}

void FuncMapListBox::SetValueC(qint64 cv, qint64 value)
{
    // Byte C is the key's CV + 2; its value is stored as text in the sound slot column.
    const qint64 row = rowOfDccKey(cv - 2);
    if (row < 0)
        return;
    SetCell(row, SoundSlotColumn, QString::number(value));
    MarkAsChanged(row, true);
}

// Returns -1 for a row outside the list; otherwise it rebuilds the byte from the checks of columns
// 2 to 9, bit by bit.
qint64 FuncMapListBox::GetValueA(qint64 row) const
{
    if (!rowItem(row))
        return -1;
    qint64 value = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (CellCheck(row, 2 + bit))
            value |= qint64(1) << bit;
    }
    return value;
}

qint64 FuncMapListBox::GetValueB(qint64 row) const
{
    if (!rowItem(row))
        return -1;
    qint64 value = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (CellCheck(row, 10 + bit))
            value |= qint64(1) << bit;
    }
    return value;
}

qint64 FuncMapListBox::GetValueC(qint64 row) const
{
    if (!rowItem(row))
        return -1;
    // A slot number outside 0 to 255 reads as -1.
    const qint64 value = FuncMapCodecs::slotNumber(Cell(row, SoundSlotColumn));
    return value >= 0 && value <= 255 ? value : -1;
}

bool FuncMapListBox::SetCVLoPi3(qint64 cv, qint64 value)
{
    if (ListCount() == 0)
        return false;
    // The first row's key is the base, and the CV's position in its three-CV group picks the byte.
    // For example, with base 100, CV 107 gives remainder 1, so byte B of row 106. CV 103 gives 0,
    // so byte A of the reverse row. A CV below the base with a non-zero remainder gives a negative
    // remainder and false. The result is true even when no row matches.
    const qint64 first = GetCVvalueA(0);
    if (first < 0)
        return false;
    switch ((cv - first) % kLoPi3RowCVs) {
    case 0:
        SetValueA(cv, value);
        return true;
    case 1:
        SetValueB(cv, value);
        return true;
    case 2:
        SetValueC(cv, value);
        return true;
    default:
        return false;
    }
}

// --- Trix49 ---

void FuncMapListBox::InitFuncMapListBoxTrix49(qint64 firstCV, qint64 lastCV)
{
    // One CV per row: F0 forward at firstCV, reverse at firstCV + 1, then F1 to F12 on the
    // following CVs, stopping at lastCV.
    DeleteAllRows();
    auto addRow = [this](const QString &label, qint64 key) {
        AddRowLabel(label);
        SetCellTag(ListCount() - 1, kDccKeyColumn, key);
    };
    addRow(QStringLiteral("F0") + thisTextForward, firstCV);
    addRow(QStringLiteral("F0") + thisTextReverse, firstCV + 1);
    for (qint64 n = 1; n <= 12 && firstCV + 1 + n <= lastCV; ++n)
        addRow(QStringLiteral("F%1").arg(n), firstCV + 1 + n);
}

void FuncMapListBox::AdjustColumnsTrix49()
{
    for (int column : kTrix49HiddenColumns)
        setDccColumnWidth(*this, column, 0);
    // Trix49 records decoder type 0.
    pLastSetDecoderType = 0;
}

void FuncMapListBox::SetValueTrix49(qint64 cv, qint64 value)
{
    const qint64 row = rowOfDccKey(cv);
    if (row < 0)
        return;
    // The rotation comes from the absolute CV, so the getter must be handed the same CV to read
    // the byte back.
    const int rotation = trix49Rotation(cv);
    for (int bit = 0; bit < 8; ++bit)
        SetCellCheck(row, kTrix49Order[(bit + rotation) % 8], (value >> bit) & 1);
    MarkAsChanged(row, true);
}

qint64 FuncMapListBox::GetValueTrix49(qint64 row, qint64 cv) const
{
    if (!rowItem(row))
        return -1;
    const int rotation = trix49Rotation(cv);
    qint64 value = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (CellCheck(row, kTrix49Order[(bit + rotation) % 8]))
            value |= qint64(1) << bit;
    }
    return value;
}

bool FuncMapListBox::SetCVTrix49(qint64 cv, qint64 value)
{
    // Only checks that the list has rows and a numeric first key. It answers true even when no row
    // carries the CV.
    if (ListCount() == 0 || GetCVvalueA(0) < 0)
        return false;
    SetValueTrix49(cv, value);
    return true;
}

// --- MSD2011DCC ---

void FuncMapListBox::InitFuncMapListBoxMSD2011DCC(qint64 firstCV, qint64 lastCV)
{
    // The list always has 40 rows whatever lastCV is: F0 to F15, Stand, Fahrt, Sensor 1 and Sensor
    // 2. Forward keys are five apart and reverse keys 100 higher. For example, with firstCV 200:
    // F3 is 215/315 and Stand is 280/380.
    Q_UNUSED(lastCV)
    DeleteAllRows();
    auto addPair = [&](const QString &name, qint64 key) {
        AddRowLabel(name + thisTextForward);
        SetCellTag(ListCount() - 1, kDccKeyColumn, key);
        AddRowLabel(name + thisTextReverse);
        SetCellTag(ListCount() - 1, kDccKeyColumn, key + kMSDReverseOffset);
    };
    for (int function = 0; function <= 15; ++function)
        addPair(QStringLiteral("F%1").arg(function), firstCV + kMSDRowCVs * function);
    addPair(thisTextStand, firstCV + 80);
    addPair(thisTextFahrt, firstCV + 85);
    addPair(QStringLiteral("Sensor %1").arg(1), firstCV + 90);
    addPair(QStringLiteral("Sensor %1").arg(2), firstCV + 95);
}

void FuncMapListBox::setMSDByte(qint64 cv, qint64 index, qint64 value)
{
    // The index runs 1 to 5 and the row's key is cv - (index - 1). For example, CV 217 with index
    // 3 finds key 215.
    const qint64 row = rowOfDccKey(cv - (index - 1));
    if (row < 0)
        return;
    // The whole row state is read, one byte is replaced through the MSD codec, and the state is
    // written back.
    FuncMapRow state = rowState(row);
    FuncMapCodecs::setByte(state, FuncMapCodecs::Codec::MSD, index, value);
    setRowState(row, state);
    MarkAsChanged(row, true);
}

qint64 FuncMapListBox::msdByte(qint64 row, qint64 index) const
{
    if (!rowItem(row))
        return -1;
    return FuncMapCodecs::getByte(rowState(row), FuncMapCodecs::Codec::MSD, index);
}

void FuncMapListBox::SetValueMSDA(qint64 cv, qint64 value) { setMSDByte(cv, 1, value); }
void FuncMapListBox::SetValueMSDB(qint64 cv, qint64 value) { setMSDByte(cv, 2, value); }
void FuncMapListBox::SetValueMSDC(qint64 cv, qint64 value) { setMSDByte(cv, 3, value); }
void FuncMapListBox::SetValueMSDD(qint64 cv, qint64 value) { setMSDByte(cv, 4, value); }
void FuncMapListBox::SetValueMSDE(qint64 cv, qint64 value) { setMSDByte(cv, 5, value); }
qint64 FuncMapListBox::GetValueMSDA(qint64 row) const { return msdByte(row, 1); }
qint64 FuncMapListBox::GetValueMSDB(qint64 row) const { return msdByte(row, 2); }
qint64 FuncMapListBox::GetValueMSDC(qint64 row) const { return msdByte(row, 3); }
qint64 FuncMapListBox::GetValueMSDD(qint64 row) const { return msdByte(row, 4); }
qint64 FuncMapListBox::GetValueMSDE(qint64 row) const { return msdByte(row, 5); }

bool FuncMapListBox::SetCVMrklMSD(qint64 cv, qint64 value)
{
    if (ListCount() == 0)
        return false;
    const qint64 first = GetCVvalueA(0);
    if (first < 0)
        return false;
    // Reverse keys sit 100 above forward keys, so the remainder picks the byte for either
    // direction. For example, with base 200, CV 317 gives 117 % 5 = 2, so byte 3 of key 315 (F3
    // reverse). The result is true even when no row matches.
    const qint64 offset = (cv - first) % kMSDRowCVs;
    if (offset < 0)
        return false;
    setMSDByte(cv, offset + 1, value);
    return true;
}

// --- CVs of a row ---

qint64 FuncMapListBox::GetCVvalueA(qint64 row) const
{
    if (!rowItem(row))
        return -1;
    // The tag is read without a number check, so a non-numeric tag gives 0.
    return CellTag(row, kDccKeyColumn).toLongLong();
}

qint64 FuncMapListBox::GetCVvalueB(qint64 row) const
{
    // B, C and D are always A + 1, + 2 and + 3, whatever layout built the rows; -1 for a row
    // outside the list.
    return rowItem(row) ? GetCVvalueA(row) + 1 : -1;
}

qint64 FuncMapListBox::GetCVvalueC(qint64 row) const
{
    return rowItem(row) ? GetCVvalueA(row) + 2 : -1;
}

qint64 FuncMapListBox::GetCVvalueD(qint64 row) const
{
    return rowItem(row) ? GetCVvalueA(row) + 3 : -1;
}
