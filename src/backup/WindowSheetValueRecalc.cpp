/*
 * Builds the fixed-size sheet for shifting addresses, wires its controls to the handlers below and
 * runs one recalculation over the editor's table model. A caller takes the sheet from instance(),
 * sets it up with InitMe, which also loads the language texts and resets the address-kind menu,
 * and then calls ShowOver, which blocks until the sheet closes and then schedules its deletion.
 * Recalc reads the fields into AddressRecalc::Settings, writes their normalised text back, then
 * lets AddressRecalc::run walk the model row by row. Between rows the progress bar moves and
 * events are processed, so closing the sheet sets m_stopRequested through done() and the partial
 * changes are undone; m_running keeps a second run from starting during those event passes.
 */
#include "backup/WindowSheetValueRecalc.h"

#include "App.h"
#include "backup/AddressRecalc.h"
#include "backup/SheetValueRecalcTexts.h"
#include "backup/WindowMetaInfos.h"
#include "core/CaptionFit.h"
#include "core/LayoutFont.h"
#include "core/SingleInstance.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

// Every control is 20 points high but the heading.
constexpr int kHeight = 20;

// Creates a combo box owned by parent, named for objectName lookup, placed at a fixed rectangle
// and filled with rows; an empty list leaves it empty, as the address-kind menu is filled only in
// AdjustToLanguage.
QComboBox *popUp(QWidget *parent, const char *name, QRect place, const QStringList &rows)
{
    auto *menu = new QComboBox(parent);
    menu->setObjectName(QString::fromLatin1(name));
    menu->setGeometry(place);
    menu->addItems(rows);
    return menu;
}

QLineEdit *field(QWidget *parent, const char *name, QRect place)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(place);
    return edit;
}

// The check state is set before the constructor connects toggled, so no handler runs here and the
// constructor sets the dependent controls' enabled state itself.
QCheckBox *checkBox(QWidget *parent, const char *name, QRect place, bool checked)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setChecked(checked);
    return box;
}

QPushButton *button(QWidget *parent, const char *name, QRect place, const QString &caption)
{
    auto *push = new QPushButton(caption, parent);
    push->setObjectName(QString::fromLatin1(name));
    push->setGeometry(place);
    // Neither button is the default: Return in a field must not recalculate.
    push->setAutoDefault(false);
    return push;
}

// The rows with at least one selected cell, looked up by row.
std::vector<bool> selectedRows(const QAbstractItemView &table, int rowCount)
{
    // One flag per model row; a negative row count gives an empty vector and no selection model
    // gives all false.
    std::vector<bool> selected(size_t(std::max(rowCount, 0)), false);
    if (!table.selectionModel())
        return selected;
    const QItemSelection selection = table.selectionModel()->selection();
    for (const QItemSelectionRange &range : selection) {
        // Each range is clamped to 0..rowCount-1: with 6 rows, a range from row 3 to row 9 marks
        // rows 3 to 5 only, so the vector is never indexed out of bounds.
        for (int row = std::max(range.top(), 0); row <= range.bottom() && row < rowCount; ++row)
            selected[size_t(row)] = true;
    }
    return selected;
}

} // namespace

WindowSheetValueRecalc *WindowSheetValueRecalc::instance()
{
    // ShowOver clears this slot once the sheet has closed, so the next call builds a fresh sheet.
    return singleInstance<WindowSheetValueRecalc>();
}

WindowSheetValueRecalc::WindowSheetValueRecalc()
    : QDialog(nullptr, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("WindowSheetValueRecalc"));
    setWindowTitle(QStringLiteral("Value recalc"));
    setSizeGripEnabled(false);

    StaticTextTitle = new QLabel(this);
    StaticTextTitle->setObjectName(QStringLiteral("StaticTextTitle"));
    StaticTextTitle->setGeometry(20, 8, 365, 32);
    StaticTextTitle->setWordWrap(true);
    StaticTextTitle->setTextFormat(Qt::PlainText);
    setLayoutFont(StaticTextTitle, 12, true);

    // Empty here; AdjustToLanguage fills it with the sensor and accessory rows in that order,
    // which ActionRecalc turns into AddressRecalc::Kind 0 and 1.
    PopupMenuAddressTyp = popUp(this, "PopupMenuAddressTyp", {20, 49, 185, kHeight}, {});
    PopupMenuOperatorStartingPoint =
        popUp(this, "PopupMenuOperatorStartingPoint", {215, 49, 65, kHeight}, {QStringLiteral(">=")});
    EditFieldStartingPoint = field(this, "EditFieldStartingPoint", {290, 50, 60, kHeight});

    CheckBoxLogicalConnection = checkBox(this, "CheckBoxLogicalConnection", {110, 76, 26, kHeight}, false);
    PopupMenuLogicalConnection = popUp(this, "PopupMenuLogicalConnection", {140, 75, 65, kHeight}, {QStringLiteral("AND")});
    PopupMenuOperatorEndingPoint =
        popUp(this, "PopupMenuOperatorEndingPoint", {215, 75, 65, kHeight}, {QStringLiteral("<=")});
    EditFieldEndingPoint = field(this, "EditFieldEndingPoint", {290, 76, 60, kHeight});

    CheckBoxUseOnlySelectedLines = checkBox(this, "CheckBoxUseOnlySelectedLines", {110, 102, 287, kHeight}, false);
    CheckBoxUseOnlySelectedLines->setText(QStringLiteral("recalculate only selected (highlighted) lines"));

    CheckBoxMathOperation = checkBox(this, "CheckBoxMathOperation", {110, 157, 26, kHeight}, true);
    PopupMenuMathOperator =
        popUp(this, "PopupMenuMathOperator", {215, 157, 65, kHeight}, {QStringLiteral(" +"), QStringLiteral(" -")});
    EditFieldValueToBeAdded = field(this, "EditFieldValueToBeAdded", {290, 158, 60, kHeight});

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(34, 189, 337, kHeight);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->hide();

    PushButtonCancel = button(this, "PushButtonCancel", {59, 226, 80, kHeight}, QStringLiteral("Cancel"));
    PushButtonDoRecalc = button(this, "PushButtonDoRecalc", {215, 226, 140, kHeight}, QStringLiteral("Recalc"));

    // The operators only show the formula; the end waits for its check box.
    PopupMenuLogicalConnection->setEnabled(false);
    PopupMenuOperatorEndingPoint->setEnabled(false);
    EditFieldEndingPoint->setEnabled(false);

    // AdjustToLanguage blocks this signal while it refills the menu and then calls the handler
    // itself.
    connect(PopupMenuAddressTyp, &QComboBox::currentIndexChanged, this,
            &WindowSheetValueRecalc::PopupMenuAddressTyp_Change);
    connect(CheckBoxLogicalConnection, &QCheckBox::toggled, this,
            &WindowSheetValueRecalc::CheckBoxLogicalConnection_Action);
    connect(CheckBoxMathOperation, &QCheckBox::toggled, this, &WindowSheetValueRecalc::CheckBoxMathOperation_Action);
    connect(PushButtonDoRecalc, &QPushButton::clicked, this, &WindowSheetValueRecalc::PushButtonDoRecalc_Action);
    connect(PushButtonCancel, &QPushButton::clicked, this, &WindowSheetValueRecalc::PushButtonCancel_Action);

    // Together with the disabled size grip, the absolute geometries above stay valid.
    setFixedSize(405, 270);
}

void WindowSheetValueRecalc::ShowOver(WindowMetaInfos *window)
{
    // Already up: the sheet it is shown over blocks any second opening.
    if (isVisible()) {
        raise();
        return;
    }
    // The modal call may end with this sheet already destroyed; the guarded pointer is null then
    // and nothing of the sheet is touched.
    QPointer<WindowSheetValueRecalc> self(this);
    app().presenter().showModalWithin(*this, window);
    if (!self)
        return;
    // The slot is cleared only if it still holds this sheet, then deletion is deferred to the
    // event loop so code still on the stack can finish.
    if (instanceSlot<WindowSheetValueRecalc>() == this)
        instanceSlot<WindowSheetValueRecalc>().clear();
    deleteLater();
}

void WindowSheetValueRecalc::InitMe(WindowMetaInfos *window, QAbstractItemView *table, qint64 keywordColumn,
                                    qint64 valueColumn)
{
    // Must come before AdjustToLanguage: the two titles are taken only when a table is set.
    pMotherWindow = window;
    pMotherDataTable = table;
    pMotherColKeyword = keywordColumn;
    pMotherColValue = valueColumn;
    AdjustToLanguage();
}

void WindowSheetValueRecalc::AdjustToLanguage()
{
    const SheetValueRecalcTexts texts = SheetValueRecalcTexts::forLanguage(app().gLanguage);
    {
        // Without the blocker, clear() and addItems() would fire the index handler with -1 and
        // then 0 while the titles are not yet loaded; the handler runs once explicitly below
        // instead.
        const QSignalBlocker quiet(PopupMenuAddressTyp);
        PopupMenuAddressTyp->clear();
        if (pMotherDataTable) {
            pTitleSensors = texts.titleSensors;
            pTitleAccessories = texts.titleAccessories;
        }
        PushButtonDoRecalc->setText(texts.recalcCaption);
        PopupMenuAddressTyp->addItems({texts.sensorRow, texts.accessoryRow});
    }
    PopupMenuAddressTyp->setToolTip(texts.addressKindHelp);
    EditFieldStartingPoint->setToolTip(texts.startHelp);
    EditFieldEndingPoint->setToolTip(texts.endHelp);
    EditFieldValueToBeAdded->setToolTip(texts.valueHelp);
    CheckBoxUseOnlySelectedLines->setText(texts.onlySelectedCaption);
    CheckBoxLogicalConnection->setToolTip(texts.logicalConnectionHelp);
    CheckBoxUseOnlySelectedLines->setToolTip(texts.onlySelectedHelp);
    CheckBoxMathOperation->setToolTip(texts.mathOperationHelp);

    setWindowTitle(pTitleSensors);
    StaticTextTitle->setText(windowTitle());
    PushButtonCancel->setText(App::LanguageStringCancel());

    // Adding to the empty menu already selected row 0 while signals were blocked, so the explicit
    // handler call is what updates the title and the Recalc button.
    PopupMenuAddressTyp->setCurrentIndex(0);
    PopupMenuAddressTyp_Change();
    CaptionFit::fitWindow(this);
}

void WindowSheetValueRecalc::PopupMenuAddressTyp_Change()
{
    const int row = PopupMenuAddressTyp->currentIndex();
    // An empty menu (index -1) disables Recalc; index 1 shows the accessory title and any other
    // index the sensor title.
    PushButtonDoRecalc->setEnabled(row >= 0);
    setWindowTitle(row == 1 ? pTitleAccessories : pTitleSensors);
    StaticTextTitle->setText(windowTitle());
}

void WindowSheetValueRecalc::CheckBoxLogicalConnection_Action()
{
    const bool on = CheckBoxLogicalConnection->isChecked();
    PopupMenuLogicalConnection->setEnabled(on);
    PopupMenuOperatorEndingPoint->setEnabled(on);
    EditFieldEndingPoint->setEnabled(on);
}

void WindowSheetValueRecalc::CheckBoxMathOperation_Action()
{
    const bool on = CheckBoxMathOperation->isChecked();
    EditFieldValueToBeAdded->setEnabled(on);
    PopupMenuMathOperator->setEnabled(on);
}

void WindowSheetValueRecalc::PushButtonDoRecalc_Action()
{
    ActionRecalc();
}

void WindowSheetValueRecalc::PushButtonCancel_Action()
{
    reject();
}

void WindowSheetValueRecalc::done(int result)
{
    // Only the flag is set here; the running pass sees it at its next beforeRow hook and stops,
    // while QDialog::done hides the sheet and ends its modal loop.
    if (m_running)
        m_stopRequested = true;
    QDialog::done(result);
}

void WindowSheetValueRecalc::keyPressEvent(QKeyEvent *event)
{
    // Only the buttons close the sheet: a dialog would take Escape as Cancel.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void WindowSheetValueRecalc::redrawFields()
{
    // repaint() paints at once rather than on the next event pass, so the normalised values show
    // before the long run begins.
    EditFieldValueToBeAdded->repaint();
    EditFieldStartingPoint->repaint();
    EditFieldEndingPoint->repaint();
    update();
}

void WindowSheetValueRecalc::ActionRecalc()
{
    // The run's event passes let Recalc be pressed again: one run at a time.
    if (m_running)
        return;

    AddressRecalc::Fields fields;
    fields.value = EditFieldValueToBeAdded->text();
    fields.start = EditFieldStartingPoint->text();
    fields.end = EditFieldEndingPoint->text();
    fields.endOn = CheckBoxLogicalConnection->isChecked();
    fields.mathOn = CheckBoxMathOperation->isChecked();
    fields.minus = PopupMenuMathOperator->currentIndex() == 1;
    // No settings for unusable field text: a beep, and neither fields nor table change.
    const std::optional<AddressRecalc::Settings> settings = AddressRecalc::settingsFrom(fields);
    if (!settings) {
        app().presenter().beep();
        return;
    }

    // The fields show the values as parsed, i.e. exactly what the run will apply.
    EditFieldValueToBeAdded->setText(settings->valueText());
    EditFieldStartingPoint->setText(settings->startText());
    EditFieldEndingPoint->setText(settings->endText());
    redrawFields();

    // Guarded copies, because the table or its model may be destroyed during the event passes of
    // the run.
    const QPointer<QAbstractItemView> table = pMotherDataTable;
    QPointer<QAbstractItemModel> model = table ? table->model() : nullptr;
    if (!table || !model) {
        app().presenter().beep();
        return;
    }
    const int rows = model->rowCount();
    // setValue receives the 0-based row, so 50 rows give a range of 0..49 and an empty model a
    // range of 0..0.
    ProgressBar1->setMaximum(std::max(rows - 1, 0));
    ProgressBar1->show();
    const int columns = model->columnCount();
    // Columns are checked against this model; the -1 that InitMe accepts for a missing column
    // fails here.
    if (pMotherColValue < 0 || pMotherColValue >= columns || pMotherColKeyword < 0 || pMotherColKeyword >= columns) {
        app().presenter().beep();
        return;
    }

    // With no address kind chosen (-1) no run happens and the sheet goes straight to accept.
    const int kindRow = PopupMenuAddressTyp->currentIndex();
    if (kindRow >= 0) {
        // Kept here: a sheet closed during the run may be gone when it ends.
        const int keywordColumn = int(pMotherColKeyword);
        const int valueColumn = int(pMotherColValue);
        // The selection is read once before the run, so selection changes during event passes do
        // not alter which rows count.
        const std::vector<bool> selected = selectedRows(*table, rows);
        QPointer<WindowSheetValueRecalc> self(this);
        AddressRecalc::RowHooks hooks;
        // Rows past the captured vector count as not selected.
        hooks.isSelected = [&selected](int row) { return size_t(row) < selected.size() && selected[size_t(row)]; };
        // The locals captured by reference outlive the run, which returns before they go out of
        // scope; returning false makes the run stop before that row.
        hooks.beforeRow = [this, &self, &table, &model](int row) {
            ProgressBar1->setValue(row);
            app().tickClock().processEvents();
            // Closed, or the table gone, during the pass: touch neither again.
            return self && !m_stopRequested && table && model;
        };

        m_running = true;
        m_stopRequested = false;
        const AddressRecalc::Outcome outcome =
            AddressRecalc::run(*model, keywordColumn, valueColumn, *settings,
                               AddressRecalc::Kind(kindRow), CheckBoxUseOnlySelectedLines->isChecked(), hooks);
        // Incomplete only when beforeRow returned false: the sheet closed or destroyed, or the
        // table or model gone.
        if (!outcome.complete) {
            // Stopped by closing the sheet: a cancelled run leaves the page
            // as it was.
            if (model)
                AddressRecalc::undo(*model, valueColumn, outcome.changes);
            if (table)
                table->viewport()->update();
            // A destroyed sheet's members cannot be touched, so the flag is reset only while it
            // lives; the method returns without accept.
            if (self)
                m_running = false;
            return;
        }
        m_running = false;
    }

    ProgressBar1->hide();
    if (table)
        table->viewport()->update();
    // Accept goes through done(), which sees m_running already false and sets no stop request.
    accept();
}
