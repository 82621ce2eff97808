// The signal page's values: the accessory configuration bytes into the page's
// fields and the turntable's sidings list. A byte goes into its field only;
// the field's change handler shows it in the group's boxes, slider or pop-up.
#include "mfx/WindowMfxProgramming.h"

#include "core/ListBoxExt.h"
#include "mfx/MfxPageSignal.h"

#include <QLineEdit>

#include <algorithm>
#include <array>

namespace {

using ColumnType = ListBox::ColumnType;

enum class Shown {
    Byte,      // index k into field first + k - 1
    Word,      // indexes 1 and 2 merged into field first, high byte first
    SidingRow, // index k into row k - 1 of the sidings list
};

struct GroupPlace
{
    qint64 MfxConfigModel::*cv;
    qint64 lastIndex;
    qint64 firstField;
    Shown shown;
};

// In the order the groups are looked for: the first whose CV matches takes
// the byte, even when its index lies beyond the group.
constexpr std::array<GroupPlace, 13> kGroups{{
    {&MfxConfigModel::pSemaphoreKonfigAddrCV, 2, 0, Shown::Word},
    {&MfxConfigModel::pSemaphoreKonfigSubAddrCV, 1, 2, Shown::Byte},
    {&MfxConfigModel::pSemaphoreKonfigFlagsCV, 1, 3, Shown::Byte},
    {&MfxConfigModel::pSemaphoreKonfigLEDPWMCV, 1, 4, Shown::Byte},
    {&MfxConfigModel::pSemaphoreKonfigMastTypCV, 2, 5, Shown::Byte},
    {&MfxConfigModel::pSemaphoreKonfigBewegungCV, 1, 15, Shown::Byte},
    {&MfxConfigModel::pSemaphoreKonfigFluegelOffsetCV, 2, 16, Shown::Byte},
    {&MfxConfigModel::pSemaphoreKonfigFluegelKalibrCV, 2, 18, Shown::Byte},
    {&MfxConfigModel::pSemaphoreKonfigKonfigurationCV, 8, 7, Shown::Byte},
    {&MfxConfigModel::pSemaphoreKonfigVorsignalAddrCV, 2, 1, Shown::Word},
    {&MfxConfigModel::pSemaphoreKonfigModusPresetM83CV, 1, 20, Shown::Byte},
    {&MfxConfigModel::pSemaphoreKonfigDrehscheibePositionCV, 2, 21, Shown::Byte},
    {&MfxConfigModel::pSemaphoreKonfigDrehscheibeAnschluesseCV, 30, 0, Shown::SidingRow},
}};

constexpr qint64 kSidings = 30;
constexpr qint64 kTrackColumn = 1;    // bit 0
constexpr qint64 kPolarityColumn = 2; // bit 1
constexpr qint64 kValueColumn = 3;

} // namespace

void WindowMfxProgramming::SetMFXSemaphoreKonfigValue(qint64 cv, qint64 index, qint64 value)
{
    for (const GroupPlace &group : kGroups) {
        if (cv < 0 || this->*group.cv != cv)
            continue;
        if (index >= 1 && index <= group.lastIndex) {
            switch (group.shown) {
            case Shown::Byte:
                if (QLineEdit *field = pageSignal->EditFieldSemaphoreKonfigCV(group.firstField + index - 1))
                    field->setText(QString::number(value));
                break;
            case Shown::Word:
                FillEditFieldWithNumericalBigEndian(pageSignal->EditFieldSemaphoreKonfigCV(group.firstField), 2,
                                                    index, value);
                break;
            case Shown::SidingRow: SetListBoxSemaphoreKonfigSidingsValue(index - 1, value); break;
            }
        }
        break;
    }
    // Each byte of the block ends the busy state, shown or not.
    DisableChasingArrowAndCancelButton();
}

void WindowMfxProgramming::InitListBoxSemaphoreKonfigSidings()
{
    ListBoxExt *list = pageSignal->ListBoxSemaphoreKonfigSidings;
    if (!list)
        return;
    list->DeleteAllRows();
    list->SetColumnType(0, ColumnType::Default);
    list->SetColumnType(kTrackColumn, ColumnType::CheckBox);
    list->SetColumnType(kPolarityColumn, ColumnType::CheckBox);
    list->SetColumnType(kValueColumn, ColumnType::Editable);
    for (qint64 n = 1; n <= kSidings; ++n)
        list->AddingRow(QStringLiteral("#") + QString::number(n));
}

void WindowMfxProgramming::ReInitListBoxSemaphoreKonfigSidings(bool all)
{
    ListBoxExt *list = pageSignal->ListBoxSemaphoreKonfigSidings;
    if (!list)
        return;
    const bool wasReInitializing = WeAreReInitializingListBox;
    WeAreReInitializingListBox = true;
    for (qint64 row = 0; row < std::min<qint64>(kSidings, list->ListCount()); ++row) {
        if (!all && !list->Selected(row))
            continue;
        list->SetCellCheck(row, kTrackColumn, false);
        list->SetCellCheck(row, kPolarityColumn, false);
        list->SetCell(row, kValueColumn, QString());
    }
    WeAreReInitializingListBox = wasReInitializing;
}

void WindowMfxProgramming::SetListBoxSemaphoreKonfigSidingsValue(qint64 row, qint64 value)
{
    ListBoxExt *list = pageSignal->ListBoxSemaphoreKonfigSidings;
    if (!list || row < 0 || row >= list->ListCount())
        return;
    list->SetCell(row, kValueColumn, QString::number(value));
    list->SetCellCheck(row, kTrackColumn, (value & 1) != 0);
    list->SetCellCheck(row, kPolarityColumn, (value & 2) != 0);
}
