// The information page's handlers: name, user and target read and written as
// whole elements, the target's symbol and manufacturer controls kept in line
// with the fields that hold their bytes, and the version list's read and menu.
// The fields are the values of record; a pop-up writes into its field, and
// the field's own change handler (under WeAreFillingEditField) updates what
// follows from it without the pop-up answering back.
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/Canvas.h"
#include "core/ListBoxExt.h"
#include "core/Presenter.h"
#include "decoder/DecoderApp.h"
#include "mfx/MfxControls.h"
#include "mfx/MfxHandlerSupport.h"
#include "mfx/MfxInfoHandlers.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMapping.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

bool isOn(const QAbstractButton *button)
{
    return button && button->isChecked();
}

} // namespace

void WindowMfxProgramming::ConnectInfoHandlers()
{
    MfxPageInfo &page = *pageInfo;
    for (qint64 button = 0; button < page.PushButtonRootInfoReadCV.size(); ++button) {
        if (QPushButton *read = page.PushButtonRootInfoReadCV(button))
            connect(read, &QPushButton::clicked, this, [this, button] { PushButtonRootInfoReadCV_Clicked(button); });
        if (QPushButton *write = page.PushButtonRootInfoWriteCV(button))
            connect(write, &QPushButton::clicked, this, [this, button] { PushButtonRootInfoWriteCV_Action(button); });
    }
    if (QLineEdit *field = page.EditFieldRootTargetMS1)
        connect(field, &QLineEdit::textChanged, this, [this] { EditFieldRootTargetMS1_TextChange(); });
    if (QComboBox *popup = page.PopupMenuTargetMS1Type) {
        connect(popup, &QComboBox::currentIndexChanged, this, [this] { PopupMenuTargetMS1Type_Change(); });
        auto *presses = new MfxEventFilter(this, [this](QObject *, QEvent *any) {
            const QMouseEvent *event = leftButtonPress(any, true);
            return event
                && PopupMenuTargetMS1Type_MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
        });
        presses->watch(popup);
    }
    for (qint64 field = 0; field < page.EditFieldRootTargetCS2.size(); ++field) {
        if (QLineEdit *edit = page.EditFieldRootTargetCS2(field))
            connect(edit, &QLineEdit::textChanged, this, [this, field] { EditFieldRootTargetCS2_TextChange(field); });
    }
    if (QComboBox *popup = page.PopupMenuTargetManufacturer)
        connect(popup, &QComboBox::currentIndexChanged, this, [this] { PopupMenuTargetManufacturer_Change(); });

    // The version list shares the structure lists' focus and menu handling.
    if (ListBoxExt *versions = page.ListboxM4VersionStrings) {
        const QPointer<ListBoxExt> guarded(versions);
        versions->onConstructContextualMenu = [this, guarded](QMenu &base, int, int) {
            StructureList_ConstructContextualMenu(guarded, base);
        };
        versions->onContextualMenuAction = [this, guarded](QAction *item) {
            StructureList_ContextualMenuAction(guarded, item);
        };
        versions->onGotFocus = [this, guarded] { StructureList_GotFocus(guarded); };
    }
    if (QPushButton *scan = page.PushButtonM4ScanVersion)
        connect(scan, &QPushButton::clicked, this, [this] { PushButtonM4ScanVersion_Action(); });
}

// ------------------------------------------------------------ read and write

void WindowMfxProgramming::PushButtonRootInfoReadCV_Clicked(qint64 button)
{
    const MfxPageRows::Row *row = MfxInfoHandlers::rootInfoRow(button);
    if (!row) {
        app().presenter().beep();
        return;
    }
    if (refuseDuringListWrite())
        return;
    ReadPageRow(*row, [this, button] {
        if (button == 2) {
            ClearAllTargetCVInputFields();
            return;
        }
        if (QLineEdit *field = pageInfo->EditFieldRootInfo(button))
            field->clear();
        if (button == 0 && pageMapping->StaticTextMappingDecoderName)
            pageMapping->StaticTextMappingDecoderName->clear();
    });
}

void WindowMfxProgramming::PushButtonRootInfoWriteCV_Action(qint64 button)
{
    const MfxPageRows::Row *row = MfxInfoHandlers::rootInfoRow(button);
    if (!row || this->*row->group < 0) {
        app().presenter().beep();
        return;
    }
    MfxPageInfo &page = *pageInfo;
    if (button != 2) {
        QLineEdit *field = page.EditFieldRootInfo(button);
        if (const std::optional<WriteEnd> end =
                WritePageRowHex(*row, MfxInfoHandlers::utf8Hexed(textOf(field), row->count)))
            SettleOfferingFields({field}, *end);
        return;
    }
    const QStringList bytes{
        isOn(page.CheckBoxRootTargetMS1) ? QStringLiteral("1") : QStringLiteral("0"),
        textOf(page.EditFieldRootTargetMS1),
        MfxInfoHandlers::esuSymbolText(isOn(page.RadioButtonTargetESU(0)), isOn(page.RadioButtonTargetESU(1)),
                                       textOf(page.EditFieldRootTargetESU(0))),
        textOf(page.EditFieldRootTargetESU(1)),
        textOf(page.EditFieldRootTargetCS2(0)),
        textOf(page.EditFieldRootTargetCS2(1)),
        textOf(page.EditFieldRootTargetCS2(2)),
        textOf(page.EditFieldRootTargetCS2(3)),
    };
    // The byte fields of the target; the CS1 / ECoS kind's field counts only
    // while its own button is on.
    QList<QLineEdit *> fields{page.EditFieldRootTargetMS1, page.EditFieldRootTargetESU(1)};
    if (!isOn(page.RadioButtonTargetESU(0)) && !isOn(page.RadioButtonTargetESU(1)))
        fields << page.EditFieldRootTargetESU(0);
    for (qint64 i = 0; i < page.EditFieldRootTargetCS2.size(); ++i)
        fields << page.EditFieldRootTargetCS2(i);
    const std::optional<QString> hex = MfxInfoHandlers::targetHex(bytes);
    if (!hex) {
        RefuseValue(1, refusedByteFields(fields));
        return;
    }
    if (const std::optional<WriteEnd> end = WritePageRowHex(*row, *hex))
        SettleOfferingFields(fields, *end);
}

// ------------------------------------------------------------ MS1 symbol

void WindowMfxProgramming::EditFieldRootTargetMS1_TextChange()
{
    FillingEditField filling(*this);
    if (Canvas *picture = pageInfo->CanvasRootTargetMS1) {
        const qint64 symbol = MfxPageRows::fieldNumber(textOf(pageInfo->EditFieldRootTargetMS1));
        picture->SetBackdrop(DecoderApp::MS1Symbol2Icon(symbol));
        picture->update();
    }
}

void WindowMfxProgramming::PopupMenuTargetMS1Type_Change()
{
    if (WeAreFillingEditField)
        return;
    const QComboBox *popup = pageInfo->PopupMenuTargetMS1Type;
    if (QLineEdit *field = pageInfo->EditFieldRootTargetMS1; field && popup)
        field->setText(MfxInfoHandlers::ms1SymbolOfRow(popup->currentIndex()));
}

bool WindowMfxProgramming::PopupMenuTargetMS1Type_MouseDown(int, int)
{
    if (WeAreFillingEditField)
        return true;
    QLineEdit *field = pageInfo->EditFieldRootTargetMS1;
    if (!field)
        return true;
    // The menu runs events: the window may go meanwhile.
    const QPointer<QLineEdit> guarded(field);
    const QString chosen = DecoderApp::IconMS1SymbolBox(field->text());
    if (guarded && !chosen.isEmpty())
        guarded->setText(chosen);
    return true;
}

// ------------------------------------------------------------ manufacturer and article

void WindowMfxProgramming::EditFieldRootTargetCS2_TextChange(qint64 field)
{
    FillingEditField filling(*this);
    MfxPageInfo &page = *pageInfo;
    if (field == 0) {
        SetActualDecoderManufacturer(MfxPageRows::fieldNumber(textOf(page.EditFieldRootTargetCS2(0))));
    } else if (field >= 1 && field <= 3) {
        if (QLabel *article = page.ExplanationFieldRootTargetCS2)
            article->setText(MfxInfoHandlers::articleNumber(textOf(page.EditFieldRootTargetCS2(1)),
                                                            textOf(page.EditFieldRootTargetCS2(2)),
                                                            textOf(page.EditFieldRootTargetCS2(3))));
    }
}

void WindowMfxProgramming::PopupMenuTargetManufacturer_Change()
{
    if (WeAreFillingEditField)
        return;
    const QComboBox *popup = pageInfo->PopupMenuTargetManufacturer;
    if (!popup)
        return;
    // No row is never the user's choice: it comes from emptying the page or
    // from a read id the pop-up has no row for, whose byte the field takes
    // next. Forgetting the manufacturer then would lose the one the product
    // element named, when the target merely names none (0).
    const qint64 id = MfxInfoHandlers::manufacturerOfRow(popup->currentIndex());
    if (QLineEdit *field = pageInfo->EditFieldRootTargetCS2(0))
        field->setText(id < 0 ? QString() : QString::number(id));
    if (id >= 0)
        SetActualDecoderManufacturer(id);
}

// ------------------------------------------------------------ versions

void WindowMfxProgramming::PushButtonM4ScanVersion_Action()
{
    if (refuseDuringListWrite())
        return;
    BeginUserRead();
    CheckM4ValidFirmwareGroupEntries();
}
