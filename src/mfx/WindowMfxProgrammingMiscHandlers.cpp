// The misc page's handlers. A field holds the value of record; its change
// handler shows the byte in the field's bit boxes, and a box the user clicks
// changes its own bit of the field, nothing else, so bits the page has no box
// for keep what the decoder sent. The decoder reset lies under a cover that
// opens while the pointer is over it, and asks before it goes out.
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/Canvas.h"
#include "core/Pictures.h"
#include "core/Presenter.h"
#include "mfx/MfxHandlerSupport.h"
#include "mfx/MfxMiscHandlers.h"
#include "mfx/MfxPageMisc.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <functional>
#include <vector>

namespace {

using MfxPageRows::decimalText;
using MfxPageRows::fieldNumber;

constexpr qint64 kMiscHeight = 1280;

const QString &closedCoverName()
{
    static const QString name = QStringLiteral("redbuttoncoverstage1.png");
    return name;
}

const QString &openCoverName()
{
    static const QString name = QStringLiteral("redbuttoncoverstage2.png");
    return name;
}

// The bit boxes that show a field's byte, box n for bit n; empty for a field
// without boxes.
std::vector<QCheckBox *> bitBoxesOf(MfxPageMisc &page, qint64 field)
{
    const auto all = [](const auto &array) {
        std::vector<QCheckBox *> boxes;
        for (qint64 n = 0; n < array.size(); ++n)
            boxes.push_back(array(n));
        return boxes;
    };
    switch (field) {
    case 0: return all(page.CheckBoxMiscPersistenceBit);
    case 1: return {page.CheckBoxMiscPreserveDirection};
    case 2: return all(page.CheckBoxMiscPorts1Bit);
    case 3: return all(page.CheckBoxMiscPorts2Bit);
    case 4: return all(page.CheckBoxMiscPorts3Bit);
    case 5: return all(page.CheckBoxMiscPorts4Bit);
    case 11: return all(page.CheckBoxMiscErrorInfoBit);
    default: return {};
    }
}

} // namespace

void WindowMfxProgramming::ConnectMiscHandlers()
{
    MfxPageMisc &page = *pageMisc;
    for (qint64 field = 0; field < MfxMiscHandlers::kFieldCount; ++field) {
        ConnectPageRow(field, page.PushButtonMiscReadCV(field), page.PushButtonMiscWriteCV(field),
                       page.EditFieldMiscCV(field), nullptr, &WindowMfxProgramming::PushButtonMiscReadCV_Action,
                       &WindowMfxProgramming::PushButtonMiscWriteCV_Action,
                       &WindowMfxProgramming::EditFieldMiscCV_TextChange, nullptr);
        const std::vector<QCheckBox *> boxes = bitBoxesOf(page, field);
        for (qint64 bit = 0; bit < qint64(boxes.size()); ++bit) {
            // The user's click only: the field's handler ticks the boxes
            // for the byte they already show.
            if (QCheckBox *box = boxes[size_t(bit)])
                connect(box, &QCheckBox::clicked, this, [this, field, bit] { CheckBoxMiscBit_Action(field, bit); });
        }
    }
    if (Canvas *cover = page.CanvasCoveringDecoderReset) {
        cover->SetBackdrop(Pictures::named(closedCoverName()));
        auto *crossings = new MfxEventFilter(this, [this](QObject *, QEvent *event) {
            if (event->type() == QEvent::Enter)
                CanvasCoveringDecoderReset_MouseEnter();
            else if (event->type() == QEvent::Leave)
                CanvasCoveringDecoderReset_MouseExit();
            return false;
        });
        crossings->watch(cover);
    }
    if (QPushButton *reset = page.PushButtonM4DecoderReset)
        connect(reset, &QPushButton::clicked, this, [this] { PushButtonM4DecoderReset_Action(); });
    if (QScrollBar *bar = page.ScrollBarMisc)
        connect(bar, &QScrollBar::valueChanged, this, [this] { ScrollBarMisc_ValueChanged(); });
}

void WindowMfxProgramming::EditFieldMiscCV_TextChange(qint64 field)
{
    QLineEdit *edit = pageMisc->EditFieldMiscCV(field);
    if (!edit)
        return;
    const FillingEditField filling(*this);
    const qint64 value = fieldNumber(edit->text());
    const std::vector<QCheckBox *> boxes = bitBoxesOf(*pageMisc, field);
    for (qint64 bit = 0; bit < qint64(boxes.size()); ++bit) {
        if (QCheckBox *box = boxes[size_t(bit)])
            box->setChecked(((value >> bit) & 1) != 0);
    }
}

void WindowMfxProgramming::PushButtonMiscReadCV_Action(qint64 field)
{
    const MfxPageRows::Row *row = MfxMiscHandlers::miscRow(field);
    if (!row) {
        app().presenter().beep();
        return;
    }
    ReadPageRow(*row, [this, field] { setText(pageMisc->EditFieldMiscCV(field), QStringLiteral("0")); });
}

void WindowMfxProgramming::PushButtonMiscWriteCV_Action(qint64 field)
{
    const MfxPageRows::Row *row = MfxMiscHandlers::miscRow(field);
    if (!row) {
        app().presenter().beep();
        return;
    }
    WritePageRow(*row, pageMisc->EditFieldMiscCV(field));
}

void WindowMfxProgramming::CheckBoxMiscBit_Action(qint64 field, qint64 bit)
{
    const std::vector<QCheckBox *> boxes = bitBoxesOf(*pageMisc, field);
    QCheckBox *box = bit >= 0 && bit < qint64(boxes.size()) ? boxes[size_t(bit)] : nullptr;
    QLineEdit *edit = pageMisc->EditFieldMiscCV(field);
    if (WeAreFillingEditField || !box || !edit)
        return;
    edit->setText(MfxPageRows::textWithBit(edit->text(), bit, box->isChecked()));
}

void WindowMfxProgramming::CanvasCoveringDecoderReset_MouseEnter()
{
    if (Canvas *cover = pageMisc->CanvasCoveringDecoderReset)
        cover->SetBackdrop(Pictures::named(openCoverName()));
    if (QPushButton *reset = pageMisc->PushButtonM4DecoderReset)
        reset->setVisible(true);
}

void WindowMfxProgramming::CanvasCoveringDecoderReset_MouseExit()
{
    if (QPushButton *reset = pageMisc->PushButtonM4DecoderReset)
        reset->setVisible(false);
    if (Canvas *cover = pageMisc->CanvasCoveringDecoderReset)
        cover->SetBackdrop(Pictures::named(closedCoverName()));
}

void WindowMfxProgramming::PushButtonM4DecoderReset_Action()
{
    // The sheet waits for the answer; the window may be closed meanwhile.
    const QPointer<WindowMfxProgramming> self(this);
    const bool confirmed =
        App::YesCancelSheet(LanguageTextPerformResetOfDecoder() + QStringLiteral(" ?"), QStringLiteral("Reset"), this);
    if (self && confirmed)
        SendMFXDecoderReset();
}

void WindowMfxProgramming::ScrollBarMisc_ValueChanged()
{
    scrollPageCanvas(pageMisc->CanvasMisc, pageMisc->ScrollBarMisc, kMiscHeight, pM4MiscLastScrollTop);
}
