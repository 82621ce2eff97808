// The console's send path and its reply list with the list's edit actions.
#include "console/WindowDirectSending.h"

#include "App.h"
#include "console/ConsoleApp.h"
#include "console/ConsoleTexts.h"
#include "core/ListBoxExt.h"
#include "core/MenuBar1.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>

namespace {

} // namespace

void WindowDirectSending::PushButtonSende_Action()
{
    const QString input = EditFieldSending->text();
    // Skipping what is not hexadecimal would put other bytes on the layout
    // than the user meant: such text is refused, and says why in the list.
    const auto refusedAsHex = [this](const QString &text) {
        const QString notHexadecimal = ConsoleSending::charactersNotHexadecimal(text);
        if (notHexadecimal.isEmpty())
            return false;
        ResponseToDataAvailable(ConsoleTexts::notSentNotHexadecimal(app().gLanguage, notHexadecimal));
        return true;
    };
    // All lines at once (the line ends between them are allowed), so that a
    // pasted sequence never leaves in part.
    if (RadioButtonHexASCII[1]->isChecked() && refusedAsHex(input))
        return;
    const QStringList lines = ConsoleSending::splitLines(input);
    const QPointer<WindowDirectSending> self(this);
    for (const QString &line : lines) {
        // A serial link waits for its bytes to leave, and the user may close
        // the window meanwhile; the controls are read afresh for every line,
        // so a line may meet hex mode that the whole input did not.
        if (!self)
            return;
        const bool hex = RadioButtonHexASCII[1]->isChecked();
        if (hex && refusedAsHex(line))
            return;
        const QByteArray bytes = hex ? App::HexToString(line) : line.toUtf8();
        const QByteArray prepared = DataLinePreparedToSend(bytes);
        SetWaitingForReply(true);
        App::ChangeDeviceSendRawString(prepared);
    }
}

QByteArray WindowDirectSending::DataLinePreparedToSend(const QByteArray &line) const
{
    return ConsoleSending::lineWithEnding(line, CheckBoxAppendCR->isChecked(), CheckBoxAppendLF->isChecked(),
                                          CheckBoxAppendXOR->isChecked());
}

void WindowDirectSending::ResponseToDataAvailable(const QString &text)
{
    if (text.isEmpty())
        return;
    // Only the box that is checked splits; CR wins when both are.
    QChar splitAt;
    if (CheckBoxAppendCR->isChecked())
        splitAt = QLatin1Char('\r');
    else if (CheckBoxAppendLF->isChecked())
        splitAt = QLatin1Char('\n');

    ListBoxExt *list = ListBoxAntwort;
    list->AddRow(QString());
    QString row;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!splitAt.isNull() && c == splitAt && i + 1 < text.size()) {
            list->SetCell(list->ListCount() - 1, 0, row);
            list->AddRow(QString());
            row.clear();
        } else {
            row.append(c);
        }
    }
    list->SetCell(list->ListCount() - 1, 0, row);
    list->SetListIndex(list->ListCount() - 1);
    list->scrollToBottom();
    // One row per reply, so a reply that split into several can leave more.
    if (list->ListCount() > kMaxReplyRows)
        list->RemoveRow(0);
}

bool WindowDirectSending::ListBoxAntwort_ConstructContextualMenu(QMenu &base, int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    if (ListBoxAntwort->SelCount() > 0) {
        base.addAction(menuItemCaption("EditCopy"));
        base.addAction(menuItemCaption("EditCut"));
        base.addAction(menuItemCaption("EditClear"));
    }
    if (ListBoxAntwort->ListCount() > 0)
        base.addAction(menuItemCaption("EditSelectAll"));
    return true;
}

bool WindowDirectSending::ListBoxAntwort_ContextualMenuAction(const QAction *chosen)
{
    return chosen && UnifiedCMMAction(chosen->text());
}

bool WindowDirectSending::UnifiedCMMAction(const QString &itemCaption)
{
    if (itemCaption.isEmpty())
        return false;
    if (itemCaption == menuItemCaption("EditClear"))
        App::gmEditCutCopyClearAction(ListBoxAntwort, false, true);
    else if (itemCaption == menuItemCaption("EditCopy"))
        App::gmEditCutCopyClearAction(ListBoxAntwort, true, false);
    else if (itemCaption == menuItemCaption("EditCut"))
        App::gmEditCutCopyClearAction(ListBoxAntwort, true, true);
    else if (itemCaption == menuItemCaption("EditSelectAll"))
        App::gmSelectAllAction(ListBoxAntwort);
    else
        return false;
    return true;
}
