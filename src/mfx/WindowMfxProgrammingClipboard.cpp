// The Copy special exports: what the lists and pages show, gathered from the
// controls and handed to the widget-free builders, then put on the clipboard.
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/ListBoxExt.h"
#include "mfx/MfxClipboardTexts.h"
#include "mfx/MfxPageServo.h"
#include "mfx/MfxPageSignal.h"
#include "mfx/MfxPageSpeedTable.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

namespace {

// Copies every row's cells, its selection flag and the list index. A negative lastColumn takes all
// columns; otherwise columns 0..lastColumn are taken, capped at the list's width. For example,
// with 5 columns, lastColumn 2 gives 3 cells per row and lastColumn 9 gives 5. columnCount still
// records the list's full width, not the capped one.
MfxClipboardTexts::ListRows rowsOf(const ListBoxExt &list, qint64 lastColumn = -1)
{
    MfxClipboardTexts::ListRows rows;
    const qint64 count = list.ListCount();
    rows.columnCount = list.ColumnCount();
    const qint64 columns = lastColumn < 0 ? rows.columnCount : qMin(rows.columnCount, lastColumn + 1);
    // rows and selected get one entry per row, in step, so entry i of each describes the same row.
    rows.rows.reserve(size_t(count));
    rows.selected.reserve(size_t(count));
    for (qint64 row = 0; row < count; ++row) {
        QStringList cells;
        cells.reserve(columns);
        for (qint64 column = 0; column < columns; ++column)
            cells.append(list.Cell(row, column));
        rows.rows.push_back(std::move(cells));
        rows.selected.push_back(list.Selected(row));
    }
    rows.listIndex = list.ListIndex();
    return rows;
}

void copyToClipboard(const QString &text)
{
    // Without a clipboard the text is dropped and nothing is copied.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

// What the page's named controls show, by object name.
MfxClipboardTexts::PageShown shownOn(const QWidget &page)
{
    MfxClipboardTexts::PageShown shown;
    // findChildren walks all descendants, not only direct children. Controls without an object
    // name are skipped, because the builders look controls up by that name.
    const QList<QWidget *> controls = page.findChildren<QWidget *>();
    shown.texts.reserve(controls.size());
    for (const QWidget *control : controls) {
        const QString name = control->objectName();
        if (name.isEmpty())
            continue;
        // Enabled state is recorded only for group boxes, and only relative to the page, so a
        // disabled ancestor of the page does not count. Checked state is recorded only for
        // buttons.
        if (const auto *box = qobject_cast<const QGroupBox *>(control)) {
            shown.texts.insert(name, box->title());
            if (box->isEnabledTo(&page))
                shown.enabled.insert(name);
        } else if (const auto *field = qobject_cast<const QLineEdit *>(control)) {
            shown.texts.insert(name, field->text());
        } else if (const auto *label = qobject_cast<const QLabel *>(control)) {
            shown.texts.insert(name, label->text());
        } else if (const auto *popup = qobject_cast<const QComboBox *>(control)) {
            shown.texts.insert(name, popup->currentText());
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
            shown.texts.insert(name, button->text());
            if (button->isChecked())
                shown.checked.insert(name);
        }
    }
    // The builder gets the five fuel captions in the current language, in this fixed order.
    shown.fuel = {App::LanguageStringWater(), App::LanguageStringDiesel(), App::LanguageStringKohle(),
                  MfxTexts::LanguageTextOil(), App::LanguageStringSand()};
    return shown;
}

} // namespace

void WindowMfxProgramming::EditCopySpecialActionCVlist(ListBoxExt *list, qint64 cv, qint64 indexOffset)
{
    if (!list)
        return;
    const MfxClipboardTexts::ListRows rows = rowsOf(*list);

    // A row names the place the list write sends it to, so that a pasted line
    // can be written back by hand.
    std::function<MfxClipboardTexts::RowTarget(qint64)> targetOf;
    // Speed rows target the table CV at index row + 2, so row 0 goes to index 2. Servo rows target
    // their servo CV at index row + 1. A known CV below 1 falls back to the cv argument.
    if (pageSpeedTable && list == pageSpeedTable->ListboxCVSpeed) {
        const qint64 tableCV = pMotorSpeedTableCV >= 1 ? pMotorSpeedTableCV : cv;
        targetOf = [tableCV](qint64 row) { return MfxClipboardTexts::RowTarget{tableCV, double(row + 2)}; };
    }
    for (qint64 servo = 0; pageServo && servo < qint64(pSemaphoreServoServoCV.size()); ++servo) {
        if (list != pageServo->ListboxCVServo(servo))
            continue;
        const qint64 known = pSemaphoreServoServoCV[size_t(servo)];
        const qint64 servoCV = known >= 1 ? known : cv;
        targetOf = [servoCV](qint64 row) { return MfxClipboardTexts::RowTarget{servoCV, double(row + 1)}; };
    }

    // A list that is neither the speed table nor a servo list leaves targetOf empty, so the
    // builder places rows by cv and indexOffset. A nullopt from the builder leaves the clipboard
    // as it was.
    const std::optional<QString> text =
        targetOf ? MfxClipboardTexts::cvListText(rows, targetOf) : MfxClipboardTexts::cvListText(rows, cv, indexOffset);
    if (text)
        copyToClipboard(*text);
}

void WindowMfxProgramming::EditCopySpecialActionCValueSequence(ListBoxExt *list, qint64 column)
{
    if (!list)
        return;
    // column also caps the cells read, so each row carries columns 0..column only.
    if (const std::optional<QString> text = MfxClipboardTexts::valueSequenceText(rowsOf(*list, column), column))
        copyToClipboard(*text);
}

void WindowMfxProgramming::EditCopySpecialActionPanelM4values(qint64 page)
{
    const QWidget *panel = PagePanelCV && page >= 0 && page < PagePanelCV->count() ? PagePanelCV->widget(int(page))
                                                                                     : nullptr;
    // An out-of-range page, or no stacked panel, empties the clipboard instead of leaving older
    // text on it.
    if (!panel) {
        copyToClipboard(QString());
        return;
    }
    MfxClipboardTexts::PageShown shown = shownOn(*panel);
    // Page 12 also carries the rows of the sidings list. Their selection and list index are
    // dropped.
    if (page == 12 && pageSignal && pageSignal->ListBoxSemaphoreKonfigSidings) {
        MfxClipboardTexts::ListRows sidings = rowsOf(*pageSignal->ListBoxSemaphoreKonfigSidings);
        shown.sidings = std::move(sidings.rows);
    }
    copyToClipboard(MfxClipboardTexts::pageValuesText(page, shown));
}
