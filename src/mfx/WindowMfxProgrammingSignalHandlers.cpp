// The signal page's handlers. A row's edit field holds the value of record:
// the write button sends what it shows, and the field's change handler brings
// the row's boxes, slider or pop-up into line with it. Those controls write
// their value back into the field, except while the field's own handler moves
// it into them (WeAreFillingEditField). The turntable's sidings keep their
// bytes in the list's value column, which the track and polarity boxes follow.
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/ListBoxExt.h"
#include "core/Presenter.h"
#include "mfx/MfxControls.h"
#include "mfx/MfxPageSignal.h"
#include "mfx/MfxSignalHandlers.h"
#include "mfx/MfxValueCheck.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>

#include <algorithm>

namespace {

using MfxPageRows::decimalText;
using MfxPageRows::fieldNumber;
using MfxSignalHandlers::FieldEffect;

// The design height of the signal page's canvas.
constexpr qint64 kSemaphoreKonfigHeight = 1487;

// ListBoxSemaphoreKonfigSidings: bit 0 of the byte, bit 1, the byte.
constexpr qint64 kSignalTrackColumn = 1;
// Each box column's distance from the track column is the bit it stands for: track column 1 is bit
// 0 and polarity column 2 is bit 1, which is how the box branch of
// ListBoxSemaphoreKonfigSidings_CellAction picks its bit.
constexpr qint64 kSignalPolarityColumn = 2;
// The value column holds the siding's byte as text. The write reads the bytes from this column
// only, and the two box columns are redrawn from it.
constexpr qint64 kSignalValueColumn = 3;

// The German design rows the mast pop-ups are built with.
constexpr qint64 kDesignLanguage = 2;

// Selects the row that popupRowFor chooses for this value, given how many rows the pop-up has. A
// missing pop-up is skipped.
void showRow(QComboBox *popup, qint64 value)
{
    if (popup)
        popup->setCurrentIndex(MfxSignalHandlers::popupRowFor(value, popup->count()));
}

} // namespace

// Wires every control of the signal page to its handler. The mast pop-ups get their type and
// language before their change signals are connected.
void WindowMfxProgramming::ConnectSignalHandlers()
{
    MfxPageSignal &page = *pageSignal;
    for (qint64 row = 0; row < MfxSignalHandlers::kRowCount; ++row) {
        // ConnectPageRow gets the row's read button, write button, field and slider, along with
        // the four member handlers. The same row index is passed back to each handler.
        ConnectPageRow(row, page.PushButtonSemaphoreKonfigReadCV(row), page.PushButtonSemaphoreKonfigWriteCV(row),
                       page.EditFieldSemaphoreKonfigCV(row), page.SliderSemaphoreKonfigCV(row),
                       &WindowMfxProgramming::PushButtonSemaphoreKonfigReadCV_Action,
                       &WindowMfxProgramming::PushButtonSemaphoreKonfigWriteCV_Action,
                       &WindowMfxProgramming::EditFieldSemaphoreKonfigCV_TextChange,
                       &WindowMfxProgramming::SliderSemaphoreKonfigCV_ValueChanged);
    }
    // QCheckBox::clicked is not emitted by setChecked, so the boxes the field handler ticks never
    // write back into the flags field.
    for (qint64 bit = 0; bit < page.CheckBoxSemaphoreFlagsBit.size(); ++bit) {
        // The user's click only: the field's handler ticks the boxes itself.
        if (QCheckBox *box = page.CheckBoxSemaphoreFlagsBit(bit))
            connect(box, &QCheckBox::clicked, this, [this, bit] { CheckBoxSemaphoreFlagsBit_Action(bit); });
    }

    // The mast pop-ups are opened here, before the first language pass
    // rebuilds their rows.
    PopupMenuSemaphoreMastTypMain_Open();
    PopupMenuSemaphoreMastTypVorsignal_Open();
    // currentIndexChanged also fires when the field handler sets the index. signalPopupChanged
    // drops those calls by checking WeAreFillingEditField.
    if (QComboBox *popup = page.PopupMenuSemaphoreMastTypMain)
        connect(popup, &QComboBox::currentIndexChanged, this, [this] { PopupMenuSemaphoreMastTypMain_Change(); });
    if (QComboBox *popup = page.PopupMenuSemaphoreMastTypVorsignal)
        connect(popup, &QComboBox::currentIndexChanged, this, [this] { PopupMenuSemaphoreMastTypVorsignal_Change(); });
    // Timing pop-up number member feeds edit field member + 7 (see
    // PopupMenuSemaphoreKonfigurationsListe_Change).
    for (qint64 member = 0; member < page.PopupMenuSemaphoreKonfigurationsListe.size(); ++member) {
        if (QComboBox *popup = page.PopupMenuSemaphoreKonfigurationsListe(member)) {
            connect(popup, &QComboBox::currentIndexChanged, this,
                    [this, member] { PopupMenuSemaphoreKonfigurationsListe_Change(member); });
        }
    }
    if (QComboBox *popup = page.PopupMenuSemaphoreBewegungsmuster)
        connect(popup, &QComboBox::currentIndexChanged, this, [this] { PopupMenuSemaphoreBewegungsmuster_Change(); });
    if (QComboBox *popup = page.PopupMenuSemaphoreModusPresetM83)
        connect(popup, &QComboBox::currentIndexChanged, this, [this] { PopupMenuSemaphoreModusPresetM83_Change(); });

    // The sidings list takes plain callbacks rather than signals. Cell actions come from box
    // toggles and edits in the value column.
    if (ListBoxExt *list = page.ListBoxSemaphoreKonfigSidings) {
        list->onCellAction = [this](qint64 row, qint64 column) {
            ListBoxSemaphoreKonfigSidings_CellAction(row, column);
        };
        list->onConstructContextualMenu = [this](QMenu &base, int, int) {
            ListBoxSemaphoreKonfigSidings_ConstructContextualMenu(base);
        };
        list->onContextualMenuAction = [this](QAction *item) {
            ListBoxSemaphoreKonfigSidings_ContextualMenuAction(item);
        };
        list->onGotFocus = [this] { ListBoxSemaphoreKonfigSidings_GotFocus(); };
    }

    if (QScrollBar *bar = page.ScrollBarSemaphoreKonfig)
        connect(bar, &QScrollBar::valueChanged, this, [this] { ScrollBarSemaphoreKonfig_ValueChanged(); });
}

// ------------------------------------------------------------ read and write

void WindowMfxProgramming::PushButtonSemaphoreKonfigReadCV_Action(qint64 row)
{
    // signalRow gives null for a row it does not know. Such a row only beeps and nothing is read.
    const MfxPageRows::Row *entry = MfxSignalHandlers::signalRow(row);
    if (!entry) {
        app().presenter().beep();
        return;
    }
    MfxPageSignal &page = *pageSignal;
    // This callback empties what the row shows. The sidings row clears all its list rows. The
    // position row zeroes both of its fields. Any other row zeroes its one field.
    ReadPageRow(*entry, [&] {
        switch (row) {
        case MfxSignalHandlers::kSidingsRow: ReInitListBoxSemaphoreKonfigSidings(true); break;
        case MfxSignalHandlers::kPositionRow:
            setText(page.EditFieldSemaphoreKonfigCV(MfxSignalHandlers::kPositionRow), QStringLiteral("0"));
            setText(page.EditFieldSemaphoreKonfigCV(MfxSignalHandlers::kPositionSecondField), QStringLiteral("0"));
            break;
        default: setText(page.EditFieldSemaphoreKonfigCV(row), QStringLiteral("0")); break;
        }
    });
}

void WindowMfxProgramming::PushButtonSemaphoreKonfigWriteCV_Action(qint64 row)
{
    // An unknown row beeps instead of writing.
    const MfxPageRows::Row *entry = MfxSignalHandlers::signalRow(row);
    if (!entry) {
        app().presenter().beep();
        return;
    }
    MfxPageSignal &page = *pageSignal;
    switch (row) {
    case MfxSignalHandlers::kPositionRow:
        // The position spans two fields, which are passed as bytes in order: the position row's
        // field first, then its second field.
        WritePageRowBytes(*entry, QList<QLineEdit *>{page.EditFieldSemaphoreKonfigCV(MfxSignalHandlers::kPositionRow),
                                                     page.EditFieldSemaphoreKonfigCV(
                                                         MfxSignalHandlers::kPositionSecondField)});
        return;
    case MfxSignalHandlers::kSidingsRow: {
        // A negative CV number means the group has no CV to write to.
        if (this->*entry->group < 0) {
            app().presenter().beep();
            return;
        }
        // An empty or half-read list would otherwise set the sidings it does
        // not show to 0 in the decoder.
        const ListBoxExt *list = page.ListBoxSemaphoreKonfigSidings;
        // values always gets kSidings entries. Rows the list lacks become empty strings, so
        // firstRefusedSiding can name them.
        QStringList values;
        for (qint64 siding = 0; siding < MfxSignalHandlers::kSidings; ++siding)
            values << (list && siding < list->ListCount() ? list->Cell(siding, kSignalValueColumn) : QString());
        // A non-negative result is the first siding whose text is refused. Its message is shown
        // and nothing at all is sent.
        const qint64 refused = MfxSignalHandlers::firstRefusedSiding(values);
        if (refused >= 0) {
            ShowRefusal(MfxSignalHandlers::sidingRefusal(refused));
            return;
        }
        // All the sidings go out together as one hex string built from the checked texts.
        WritePageRowHex(*entry, MfxSignalHandlers::sidingsHex(values));
        return;
    }
    default:
        // The flags row too writes its field, which the boxes keep up to date.
        WritePageRow(*entry, page.EditFieldSemaphoreKonfigCV(row));
        return;
    }
}

// ---------------------------------------------------------------- chaining

void WindowMfxProgramming::EditFieldSemaphoreKonfigCV_TextChange(qint64 row)
{
    // The field is this page's value of record. Its text is shown in whichever control
    // fieldEffectOf assigns to the row.
    MfxPageSignal &page = *pageSignal;
    const QLineEdit *field = page.EditFieldSemaphoreKonfigCV(row);
    if (!field)
        return;
    // The guard lasts until the function returns, so the slider and pop-up handlers set off by the
    // moves below see WeAreFillingEditField and do not write back into the field.
    const FillingEditField filling(*this);
    const qint64 value = fieldNumber(field->text());
    switch (MfxSignalHandlers::fieldEffectOf(row)) {
    case FieldEffect::None: break;
    case FieldEffect::FlagBoxes:
        // Bit n of the value ticks box n. For example, 5 ticks boxes 0 and 2 and clears the rest.
        for (qint64 bit = 0; bit < page.CheckBoxSemaphoreFlagsBit.size(); ++bit) {
            if (QCheckBox *box = page.CheckBoxSemaphoreFlagsBit(bit))
                box->setChecked(((quint64(value) >> bit) & 1) != 0);
        }
        break;
    case FieldEffect::LedSlider:
        if (QSlider *slider = page.SliderSemaphoreKonfigCV(row))
            slider->setValue(int(std::clamp<qint64>(value, slider->minimum(), slider->maximum())));
        break;
    case FieldEffect::MastMainPopup: showRow(page.PopupMenuSemaphoreMastTypMain, value); break;
    case FieldEffect::MastDistantPopup: showRow(page.PopupMenuSemaphoreMastTypVorsignal, value); break;
    // The timing pop-ups start at field 7, so field 9 is shown in pop-up 2.
    case FieldEffect::TimingPopup: showRow(page.PopupMenuSemaphoreKonfigurationsListe(row - 7), value); break;
    case FieldEffect::MovementPopup: showRow(page.PopupMenuSemaphoreBewegungsmuster, value); break;
    case FieldEffect::M83Popup: showRow(page.PopupMenuSemaphoreModusPresetM83, value); break;
    }
}

// Writes the user's click on box bit into the flags field as that one bit, leaving the field's
// other bits alone.
void WindowMfxProgramming::CheckBoxSemaphoreFlagsBit_Action(qint64 bit)
{
    const QCheckBox *box = pageSignal->CheckBoxSemaphoreFlagsBit(bit);
    QLineEdit *field = pageSignal->EditFieldSemaphoreKonfigCV(MfxSignalHandlers::kFlagsRow);
    if (!box || !field)
        return;
    // Bits without a box are the decoder's and stay as read.
    field->setText(MfxPageRows::textWithBit(field->text(), bit, box->isChecked()));
}

// Copies the slider into its field unless the field itself is moving the slider. The tooltip
// always shows the field's text, so a clamped slider still shows the real value.
void WindowMfxProgramming::SliderSemaphoreKonfigCV_ValueChanged(qint64 row)
{
    QSlider *slider = pageSignal->SliderSemaphoreKonfigCV(row);
    QLineEdit *field = pageSignal->EditFieldSemaphoreKonfigCV(row);
    if (!slider || !field)
        return;
    if (!WeAreFillingEditField)
        field->setText(decimalText(slider->value()));
    slider->setToolTip(field->text());
}

// Writes the pop-up's row number into edit field `field` as decimal. Index -1 (no selection) and
// rows beyond count are ignored.
void WindowMfxProgramming::signalPopupChanged(QComboBox *popup, qint64 field)
{
    if (WeAreFillingEditField || !popup || popup->currentIndex() < 0 || popup->currentIndex() >= popup->count())
        return;
    setText(pageSignal->EditFieldSemaphoreKonfigCV(field), decimalText(popup->currentIndex()));
}

void WindowMfxProgramming::PopupMenuSemaphoreMastTypMain_Change()
{
    // The field numbers match where the value code puts these bytes: mast type index 1 goes to
    // field 5 and index 2 to field 6, movement to 15, and M83 preset to 20.
    signalPopupChanged(pageSignal->PopupMenuSemaphoreMastTypMain, 5);
}

void WindowMfxProgramming::PopupMenuSemaphoreMastTypVorsignal_Change()
{
    signalPopupChanged(pageSignal->PopupMenuSemaphoreMastTypVorsignal, 6);
}

void WindowMfxProgramming::PopupMenuSemaphoreKonfigurationsListe_Change(qint64 popup)
{
    signalPopupChanged(pageSignal->PopupMenuSemaphoreKonfigurationsListe(popup), popup + 7);
}

void WindowMfxProgramming::PopupMenuSemaphoreBewegungsmuster_Change()
{
    signalPopupChanged(pageSignal->PopupMenuSemaphoreBewegungsmuster, 15);
}

void WindowMfxProgramming::PopupMenuSemaphoreModusPresetM83_Change()
{
    signalPopupChanged(pageSignal->PopupMenuSemaphoreModusPresetM83, 20);
}

// Marks this pop-up as SignalType 0 and fixes its rows to the design language.
void WindowMfxProgramming::PopupMenuSemaphoreMastTypMain_Open()
{
    if (SignalmastPopup *popup = pageSignal->PopupMenuSemaphoreMastTypMain) {
        popup->SignalType = 0;
        popup->pCurrentLanguage = kDesignLanguage;
    }
}

void WindowMfxProgramming::PopupMenuSemaphoreMastTypVorsignal_Open()
{
    if (SignalmastPopup *popup = pageSignal->PopupMenuSemaphoreMastTypVorsignal) {
        // The distant pop-up is SignalType 1, with the same design language.
        popup->SignalType = 1;
        popup->pCurrentLanguage = kDesignLanguage;
    }
}

// ------------------------------------------------------------------ sidings

void WindowMfxProgramming::ListBoxSemaphoreKonfigSidings_CellAction(qint64 row, qint64 column)
{
    ListBoxExt *list = pageSignal->ListBoxSemaphoreKonfigSidings;
    // Ignored while the list is being emptied, because clearing boxes and values there must not be
    // echoed back into the value column.
    if (!list || WeAreReInitializingListBox || row < 0 || row >= list->ListCount())
        return;
    const QString text = list->Cell(row, kSignalValueColumn);
    if (column == kSignalValueColumn) {
        // An accepted value is stored as its number, and both boxes follow it.
        if (const std::optional<qint64> value = MfxValueCheck::checkedValue(text, 1)) {
            SetListBoxSemaphoreKonfigSidingsValue(row, *value);
            return;
        }
        // Shown as typed, so the write names this row rather than send a
        // byte the user never saw.
        const qint64 leading = fieldNumber(text);
        // Bit 0 of the number read from the text ticks the track box, and bit 1 ticks the polarity
        // box.
        list->SetCellCheck(row, kSignalTrackColumn, (leading & 1) != 0);
        list->SetCellCheck(row, kSignalPolarityColumn, (leading & 2) != 0);
        return;
    }
    // Column 0, the row label, has no action.
    if (column != kSignalTrackColumn && column != kSignalPolarityColumn)
        return;
    // Toggles one bit of the current byte. Ticking polarity on a row holding 1 sets bit 1, giving
    // 3, and SetListBoxSemaphoreKonfigSidingsValue then re-ticks both boxes from that 3.
    SetListBoxSemaphoreKonfigSidingsValue(
        row, MfxPageRows::withBit(fieldNumber(text), column - kSignalTrackColumn, list->CellCheck(row, column)));
}

void WindowMfxProgramming::ListBoxSemaphoreKonfigSidings_GotFocus()
{
    // Remembered so that actions on the focused list, such as the contextual menu's, reach this
    // list.
    if (ListBoxExt *list = pageSignal->ListBoxSemaphoreKonfigSidings)
        thisFocussedListBox = list;
}

bool WindowMfxProgramming::ListBoxSemaphoreKonfigSidings_ConstructContextualMenu(QMenu &base)
{
    // Offers copy, clear, cut and select. The menu is reported as built even when the list is
    // missing.
    if (const ListBoxExt *list = pageSignal->ListBoxSemaphoreKonfigSidings)
        list->SetupContextualMenuCopyClearCutSelect(&base);
    return true;
}

bool WindowMfxProgramming::ListBoxSemaphoreKonfigSidings_ContextualMenuAction(const QAction *chosen)
{
    if (!chosen)
        return false;
    // The shared action is handed only the item text, so the list it works on is set first.
    thisFocussedListBox = pageSignal->ListBoxSemaphoreKonfigSidings;
    return UnifiedCMMAction(chosen->text());
}

void WindowMfxProgramming::ScrollBarSemaphoreKonfig_ValueChanged()
{
    // Scrolls the page's canvas across its design height and remembers the top in
    // pM4SemaphoreKonfigLastScrollTop.
    scrollPageCanvas(pageSignal->CanvasSemaphoreKonfig, pageSignal->ScrollBarSemaphoreKonfig, kSemaphoreKonfigHeight,
                     pM4SemaphoreKonfigLastScrollTop);
}
