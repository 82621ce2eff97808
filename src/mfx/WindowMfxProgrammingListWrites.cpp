// The list writes of the mfx window: the function mapping (16 and 64
// functions, with the icons), the outputs, the servo lists and the speed
// table. Each is one write operation whose rows go through one row loop; the
// lists differ only in the rows they visit and where a row's bytes come from
// and go to (ListWritePass).
//
// Every wait lets events run, so the list may change under a running write:
// rows, selection, tags and cells are read when the loop reaches them, and a
// row is addressed only while it is still inside its list.
#include "mfx/MfxWriteOperation.h"

#include "App.h"
#include "core/ListBoxExt.h"
#include "decoder/CVReadWritePushButton.h"
#include "decoder/FuncMapIconBasic.h"
#include "decoder/FuncMapListBox.h"
#include "decoder/FuncMapMSD3ListBox.h"
#include "mfx/MfxAddress.h"
#include "mfx/MfxHandlerSupport.h"
#include "mfx/MfxListWrites.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxPageOutputs.h"
#include "mfx/MfxPageServo.h"
#include "mfx/MfxPageSpeedTable.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

using MfxListWrites::Byte;

namespace {

// Block number passed to GetBlockStartCV for the outputs list; a start CV below 1 makes
// openListWrite refuse the write before anything is sent.
constexpr qint64 kOutputsBlock = 7;

// ListboxOutputs: CV, kind, byte count and changed flag are cell tags.
constexpr qint64 kOutputsCVColumn = 0;
// The kind tag picks, through outputsCellOf, which visible cell holds byte k of the row.
constexpr qint64 kOutputsKindColumn = 2;
// The count tag gives how many bytes the row sends; a row without it reads 0 and sends nothing.
constexpr qint64 kOutputsCountColumn = 3;
// The changed flag lives in this column's tag as a bool, not in a visible cell.
constexpr qint64 kOutputsChangedColumn = 10;

// ListboxFuncMapping16: the mapping CV; ListboxFuncBasic: the function's CV.
constexpr qint64 kMapping16CVColumn = 2;
// Column 1 is also the caption column that rowName uses for icon rows.
constexpr qint64 kIconCVColumn = 1;
// ListboxFuncMapping64: the mapping CV and the index of the row's first byte.
constexpr qint64 kMapping64CVColumn = 5;
// indexOf adds k - 1 to this tag: a tag of 4 gives indices 4, 5 and 6 for bytes 1 to 3.
constexpr qint64 kMapping64FirstIndexColumn = 6;

// Icon bytes k = 1 to 3 go to indices 1 to 3 of the row's CV.
constexpr qint64 kIconBytes = 3;
constexpr qint64 kMapping64Bytes = 3;

// A missing list, or a tag that does not convert to a number, reads 0, so the takesRow tests on a
// positive CV leave such rows out.
qint64 tagNumber(const ListBox *list, qint64 row, qint64 column)
{
    return list ? list->CellTag(row, column).toLongLong() : 0;
}

// A list that is gone counts as having nothing selected.
bool anySelected(const ListBox *list)
{
    return list && list->SelCount() > 0;
}

// The row's own caption, else its number.
QString rowName(const ListBox *list, qint64 row, std::initializer_list<qint64> captionColumns)
{
    // Nonempty trimmed cells are joined with a space, so cells "3" and "Light" give "3 Light";
    // with none, row 4 is named "#5".
    QStringList parts;
    for (qint64 column : captionColumns) {
        const QString text = list ? list->Cell(row, column).trimmed() : QString();
        if (!text.isEmpty())
            parts.append(text);
    }
    return parts.isEmpty() ? QStringLiteral("#%1").arg(row + 1) : parts.join(QLatin1Char(' '));
}

} // namespace

// What a list write reads of one list. The functions take the row (and the
// byte's number k, from 1) and are called only while the row is in the list.
struct WindowMfxProgramming::ListWritePass
{
    // A QPointer turns null if the list is destroyed during a wait; runListWritePass checks it
    // before every row.
    QPointer<ListBoxExt> list;
    // The speed table starts at 1 and ends at rows - 1, so its fixed first and last rows are never
    // visited.
    qint64 first = 0;
    qint64 end = 0; // rows first, first + step, ... below end
    // The icon list uses 2, visiting only the first row of each function.
    qint64 step = 1;
    // The row shows the upload arrow while it is written.
    bool uploadArrow = false;
    // The row's bytes go out, but something of the row is left unwritten on
    // purpose: it keeps its mark and is named under withheldText.
    bool withheld = false;
    // Decides per row whether it is written at all; because it is called as the loop arrives, a
    // selection changed during a wait still counts.
    std::function<bool(qint64 row)> takesRow;
    std::function<qint64(qint64 row)> cvOf;
    std::function<qint64(qint64 row)> byteCount;
    // Maps byte k to the index passed to writeByte.
    std::function<qint64(qint64 row, qint64 k)> indexOf;
    // Called twice per byte: once in the check before any byte goes out, and again just before
    // that byte is sent.
    std::function<Byte(qint64 row, qint64 k)> byteOf;
    // Clears the row's changed mark; empty for lists without marks.
    std::function<void(qint64 row)> markWritten;
    // Called once, before the row's first byte, so a row removed during its write can still be
    // named in the report.
    std::function<QString(qint64 row)> nameOf;
};

// Collects row names across every pass of one write, so the mapping and icon passes end in one
// message.
struct WindowMfxProgramming::ListWriteReport
{
    QStringList notWritten;
    QStringList invalid;
    QStringList withheld;
};

// ------------------------------------------------------------------ guards

bool WindowMfxProgramming::refuseDuringListWrite()
{
    // Entry points that may be reached while a list write waits are refused with a beep instead of
    // starting a second loop.
    if (!m_listWriteRunning)
        return false;
    app().presenter().beep();
    return true;
}

// Used by the entry points that start a write from a button; the Selected entry points only check
// refuseDuringListWrite.
bool WindowMfxProgramming::beginListWrite()
{
    // A list write inside another write's wait would leave that write's byte
    // waiting until the whole list is through.
    if (m_listWriteRunning || !m_writeOperations.isEmpty()) {
        app().presenter().beep();
        return false;
    }
    // A cancel left over from an earlier write must not stop this one.
    thisUsercancelOccured = false;
    return true;
}

std::unique_ptr<WindowMfxProgramming::WriteOperation>
WindowMfxProgramming::openListWrite(bool targetFound, const std::function<bool()> &anySelectedRow,
                                    const std::function<bool()> &selectionAccepted)
{
    // The success text of an earlier write is cleared before any refusal below.
    HinweisTextSchreibErfolg->clear();
    // No start CV for the list's block: the busy indicator is stopped and no operation is made.
    if (!targetFound) {
        DisableChasingArrowAndCancelButton();
        return nullptr;
    }
    // The ID is fetched before the selection test, but an empty selection is reported first, even
    // when the ID is invalid.
    const qint64 uid = GetLocalID();
    if (!anySelectedRow()) {
        ResponseToNoEntrySelected();
        return nullptr;
    }
    // Only the speed table passes this check; for the other lists it is empty and skipped.
    if (selectionAccepted && !selectionAccepted()) {
        DisableChasingArrowAndCancelButton();
        return nullptr;
    }
    // GetLocalID has reported an invalid address.
    if (!MfxAddress::isMfxUid(uid)) {
        DisableChasingArrowAndCancelButton();
        return nullptr;
    }
    // The operation is opened only after every check; if it cannot write, the caller gets null and
    // returns.
    auto operation = std::make_unique<WriteOperation>(*this);
    if (!operation->canWrite())
        return nullptr;
    return operation;
}

// ---------------------------------------------------------------- row loop

void WindowMfxProgramming::runListWritePass(WriteOperation &operation, const ListWritePass &pass,
                                            ListWriteReport &report)
{
    // Every iteration re-reads the operation state, the list pointer and its count, since the
    // previous row's waits let events run.
    for (qint64 row = pass.first; row < pass.end; row += pass.step) {
        // Returning rather than skipping is enough: rows only grow, so once one is past the end
        // all later ones are too.
        if (!operation.canWrite() || !pass.list || row >= pass.list->ListCount())
            return;
        if (pass.takesRow(row))
            writeListRow(operation, pass, row, report);
    }
}

void WindowMfxProgramming::writeListRow(WriteOperation &operation, const ListWritePass &pass, qint64 row,
                                        ListWriteReport &report)
{
    // Re-evaluated after each wait, since the row may have been removed meanwhile.
    const auto inList = [&] { return pass.list && row < pass.list->ListCount(); };
    const QString name = pass.nameOf(row);
    // Read once: with a count of 0 both loops are empty, complete stays true and the row is marked
    // written without a byte sent.
    const qint64 count = pass.byteCount(row);

    // A value the byte cannot hold is not cut to fit: the row is not sent.
    for (qint64 k = 1; k <= count; ++k) {
        // Every byte is checked before the first goes out, so a row with one bad byte sends none
        // of its bytes.
        if (pass.byteOf(row, k).state == Byte::State::Invalid) {
            report.invalid.append(name);
            return;
        }
    }

    // The arrow is shown before the first wait so the user sees which row is in flight.
    if (pass.uploadArrow)
        pass.list->ShowRowUploading(row, true);
    bool complete = true;
    bool invalid = false;
    // Bytes are read again here because cells may have been edited during earlier waits.
    for (qint64 k = 1; k <= count; ++k) {
        if (!inList() || !operation.canWrite()) {
            complete = false;
            break;
        }
        // A byte that turned invalid after the check stops the row and marks it invalid rather
        // than not written.
        const Byte byte = pass.byteOf(row, k);
        if (byte.state == Byte::State::Invalid) {
            complete = false;
            invalid = true;
            break;
        }
        // A skipped byte leaves complete unchanged, so a row of only skipped bytes still counts as
        // written.
        if (byte.state == Byte::State::Skip)
            continue;
        // The CV is fetched per byte so a change during a wait takes effect at once; a CV below 1
        // ends the row as not written.
        const qint64 cv = pass.cvOf(row);
        if (cv < 1) {
            complete = false;
            break;
        }
        // Only the decoder's own positive answer to this byte counts.
        if (operation.writeByte(cv, pass.indexOf(row, k), byte.value) != MfxWriteWait::Outcome::Confirmed)
            complete = false;
    }

    // A row gone from the list is only reported; its index may now belong to another row, so no
    // mark or arrow is touched.
    if (!inList()) {
        report.notWritten.append(name);
        return;
    }
    // Fully confirmed and not withheld: markWritten clears the changed mark, otherwise only the
    // arrow is removed.
    if (complete && !pass.withheld) {
        if (pass.markWritten)
            pass.markWritten(row);
        else if (pass.uploadArrow)
            pass.list->ShowRowUploading(row, false);
        return;
    }
    // The row is still to be written: its changed mark replaces the arrow.
    if (pass.uploadArrow) {
        if (pass.markWritten)
            pass.list->ShowRowChanged(row, true);
        else
            pass.list->ShowRowUploading(row, false);
    }
    // Invalid wins over the rest; a confirmed row that is withheld goes under withheld, and
    // anything else under not written.
    if (invalid)
        report.invalid.append(name);
    else if (complete)
        report.withheld.append(name);
    else
        report.notWritten.append(name);
}

// Shared by both mapping writes; end is chosen by the caller and step 2 visits the first row of
// each function only.
void WindowMfxProgramming::runIconListWritePass(WriteOperation &operation, qint64 end, bool uploadArrow,
                                                ListWriteReport &report)
{
    const QPointer<FuncMapIconBasic> basic = pageMapping->ListboxFuncBasic;
    ListWritePass iconPass;
    iconPass.list = basic.data();
    iconPass.end = end;
    iconPass.step = 2;
    iconPass.uploadArrow = uploadArrow;
    // pass.list holds the same list, so runListWritePass has checked it is alive before these
    // calls use basic.
    iconPass.takesRow = [&](qint64 row) { return basic->Selected(row) && tagNumber(basic, row, kIconCVColumn) > 0; };
    iconPass.cvOf = [&](qint64 row) { return tagNumber(basic, row, kIconCVColumn); };
    iconPass.byteCount = [](qint64) { return kIconBytes; };
    iconPass.indexOf = [](qint64, qint64 k) { return k; };
    // Each of the three bytes is converted by byteOfValue from the row's value k.
    iconPass.byteOf = [&](qint64 row, qint64 k) { return MfxListWrites::byteOfValue(basic->GetM4Value(row, k)); };
    iconPass.markWritten = [&](qint64 row) { basic->MarkAsChanged(row, false); };
    iconPass.nameOf = [&](qint64 row) { return rowName(basic, row, {1}); };
    runListWritePass(operation, iconPass, report);
}

// Lines come in a fixed order: invalid rows, rows not written, then withheld rows; an empty report
// shows nothing.
void WindowMfxProgramming::showListWriteReport(const ListWriteReport &report)
{
    const qint64 language = app().gLanguage;
    QStringList lines;
    if (!report.invalid.isEmpty())
        lines.append(MfxListWrites::rowsWithInvalidValues(language, report.invalid));
    if (!report.notWritten.isEmpty())
        lines.append(MfxListWrites::rowsNotWritten(language, report.notWritten));
    if (!report.withheld.isEmpty())
        lines.append(MfxListWrites::rowsWithoutFifthByte(language, report.withheld));
    if (lines.isEmpty())
        return;
    // Rows refused by the value check are told whole, as every refusal is.
    if (!report.invalid.isEmpty())
        ShowStatusErrorWhole(lines.join(QLatin1Char('\n')));
    else
        ShowStatusError(lines.join(QLatin1Char('\n')));
}

// ----------------------------------------------------------------- mapping

void WindowMfxProgramming::SendAllChangedMappingMFXValues()
{
    // beginListWrite runs before the selection is rewritten, so a refused call leaves the user's
    // selection as it was.
    if (!beginListWrite())
        return;
    // The selection is replaced by the changed flags: unchanged rows are deselected, not just left
    // alone.
    if (FuncMapIconBasic *basic = pageMapping->ListboxFuncBasic) {
        // Both rows of a function follow the flag of its first row.
        for (qint64 row = 0; row < basic->ListCount(); row += 2) {
            const bool changed = basic->IsChanged(row);
            basic->SetSelected(row, changed);
            // The guard keeps an odd row count from selecting past the end.
            if (row + 1 < basic->ListCount())
                basic->SetSelected(row + 1, changed);
        }
    }
    // The block version decides which mapping list is written; the other list's selection is not
    // touched.
    if (GetBlockVersion(kMappingBlock) == kVersion64) {
        if (FuncMapMSD3ListBox *list64 = pageMapping->ListboxFuncMapping64) {
            for (qint64 row = 0; row < list64->ListCount(); ++row)
                list64->SetSelected(row, list64->IsChanged(row));
        }
        SendAllSelectedMapping64MFXValues();
        return;
    }
    if (FuncMapListBox *list16 = pageMapping->ListboxFuncMapping16) {
        for (qint64 row = 0; row < list16->ListCount(); ++row)
            list16->SetSelected(row, list16->IsChanged(row));
    }
    SendAllSelectedMapping16MFXValues();
}

void WindowMfxProgramming::SendAllSelectedMapping16MFXValues()
{
    if (refuseDuringListWrite())
        return;
    const QPointer<FuncMapListBox> list16 = pageMapping->ListboxFuncMapping16;
    const QPointer<FuncMapIconBasic> basic = pageMapping->ListboxFuncBasic;
    // The count is taken once, before any wait, and serves as end for both the mapping pass and
    // the icon pass.
    const qint64 rows = list16 ? list16->ListCount() : 0;
    const QComboBox *popup = pageMapping->PopupMenuM4FuncMapping;
    // A missing popup passes -1, and mappingKindOfPopupRow decides what that means.
    const MfxListWrites::MappingKind mapping =
        MfxListWrites::mappingKindOfPopupRow(popup ? popup->currentIndex() : -1);

    // The write opens if the mapping block has a start CV and either list has a selected row.
    std::unique_ptr<WriteOperation> operation = openListWrite(
        GetBlockStartCV(kMappingBlock) >= 1, [&] { return anySelected(list16) || anySelected(basic); });
    if (!operation)
        return;
    m_listWriteRunning = true;
    // The guard clears the flag on every way out of the function after this point.
    const auto running = qScopeGuard([this] { m_listWriteRunning = false; });

    ListWriteReport report;
    ListWritePass mappingPass;
    mappingPass.list = list16.data();
    mappingPass.end = rows;
    mappingPass.uploadArrow = true;
    mappingPass.withheld = mapping.fifthByteWithheld;
    mappingPass.takesRow = [&](qint64 row) {
        return list16->Selected(row) && tagNumber(list16, row, kMapping16CVColumn) > 0;
    };
    mappingPass.cvOf = [&](qint64 row) { return tagNumber(list16, row, kMapping16CVColumn); };
    // All rows send the same number of bytes, set by the popup's mapping kind.
    mappingPass.byteCount = [&](qint64) { return mapping.lastIndex; };
    mappingPass.indexOf = [](qint64, qint64 k) { return k; };
    mappingPass.byteOf = [&](qint64 row, qint64 k) {
        return MfxListWrites::byteOfValue(list16->GetValueM4(row, k, mapping.kind));
    };
    mappingPass.markWritten = [&](qint64 row) { list16->MarkAsChanged(row, false); };
    mappingPass.nameOf = [&](qint64 row) { return rowName(list16, row, {1}); };
    runListWritePass(*operation, mappingPass, report);

    // The icon list has two rows per function, as many as the mapping list.
    if (operation->canWrite())
        runIconListWritePass(*operation, rows, true, report);
    showListWriteReport(report);
}

void WindowMfxProgramming::SendAllSelectedMapping64MFXValues()
{
    if (refuseDuringListWrite())
        return;
    const QPointer<FuncMapMSD3ListBox> list64 = pageMapping->ListboxFuncMapping64;
    const QPointer<FuncMapIconBasic> basic = pageMapping->ListboxFuncBasic;
    // A missing list gives 0 rows, so the mapping pass visits nothing and only the icon pass may
    // write.
    const qint64 rows = list64 ? list64->ListCount() : 0;

    std::unique_ptr<WriteOperation> operation = openListWrite(
        GetBlockStartCV(kMappingBlock) >= 1, [&] { return anySelected(list64) || anySelected(basic); });
    if (!operation)
        return;
    m_listWriteRunning = true;
    const auto running = qScopeGuard([this] { m_listWriteRunning = false; });

    ListWriteReport report;
    ListWritePass mappingPass;
    mappingPass.list = list64.data();
    mappingPass.end = rows;
    mappingPass.uploadArrow = true;
    mappingPass.takesRow = [&](qint64 row) {
        return list64->Selected(row) && tagNumber(list64, row, kMapping64CVColumn) > 0;
    };
    mappingPass.cvOf = [&](qint64 row) { return tagNumber(list64, row, kMapping64CVColumn); };
    mappingPass.byteCount = [](qint64) { return kMapping64Bytes; };
    mappingPass.indexOf = [&](qint64 row, qint64 k) {
        return tagNumber(list64, row, kMapping64FirstIndexColumn) + k - 1;
    };
    // Cells 1 to 3 are trigger, condition and effect. An empty cell has its
    // meaning ("none"); text that is no byte is not turned into one.
    mappingPass.byteOf = [&](qint64 row, qint64 k) {
        // Out-of-range values are refused before GetValueM4 could turn them into some other byte.
        const MfxListWrites::CellNumber cell = MfxListWrites::readCell(list64->Cell(row, k));
        if (cell.state == MfxListWrites::CellNumber::State::NotANumber ||
            (cell.state == MfxListWrites::CellNumber::State::Number && (cell.value < 0 || cell.value > 255)))
            return Byte::invalid();
        return Byte::send(list64->GetValueM4(row, k));
    };
    mappingPass.markWritten = [&](qint64 row) { list64->MarkAsChanged(row, false); };
    mappingPass.nameOf = [&](qint64 row) { return rowName(list64, row, {}); };
    runListWritePass(*operation, mappingPass, report);

    // Here the icon pass runs over the icon list's own count and without the upload arrow.
    if (operation->canWrite() && basic)
        runIconListWritePass(*operation, basic->ListCount(), false, report);
    showListWriteReport(report);
}

// ----------------------------------------------------------------- outputs

qint64 WindowMfxProgramming::ListBoxOutputsGetM4Value(qint64 row, qint64 k) const
{
    // Returns -1 when the row is missing or the kind has no cell for byte k; a cell that is not a
    // number reads 0.
    const ListBoxExt *list = pageOutputs->ListboxOutputs;
    if (!list || !list->rowItem(row))
        return -1;
    const qint64 cell = MfxListWrites::outputsCellOf(tagNumber(list, row, kOutputsKindColumn), k);
    if (cell < 0)
        return -1;
    const MfxListWrites::CellNumber number = MfxListWrites::readCell(list->Cell(row, cell));
    return number.state == MfxListWrites::CellNumber::State::Number ? number.value : 0;
}

bool WindowMfxProgramming::ListBoxOutputsIsChanged(qint64 row) const
{
    const ListBoxExt *list = pageOutputs->ListboxOutputs;
    // A missing list or row reads as unchanged.
    return list && list->rowItem(row) && list->CellTag(row, kOutputsChangedColumn).toBool();
}

void WindowMfxProgramming::ListboxOutputsMarkAsChanged(qint64 row, bool changed)
{
    ListBoxExt *list = pageOutputs->ListboxOutputs;
    // Marking a row that no longer exists does nothing.
    if (list && list->rowItem(row))
        list->SetCellTag(row, kOutputsChangedColumn, changed);
}

void WindowMfxProgramming::SendAllChangedOutputsMFXValues()
{
    if (!beginListWrite())
        return;
    // Rows are selected exactly when their changed tag is set.
    if (ListBoxExt *list = pageOutputs->ListboxOutputs) {
        for (qint64 row = 0; row < list->ListCount(); ++row)
            list->SetSelected(row, ListBoxOutputsIsChanged(row));
    }
    SendAllSelectedOutputsMFXValues();
}

void WindowMfxProgramming::SendAllSelectedOutputsMFXValues()
{
    if (refuseDuringListWrite())
        return;
    const QPointer<ListBoxExt> list = pageOutputs->ListboxOutputs;
    // Count fixed before the write; rows added during waits are not visited.
    const qint64 rows = list ? list->ListCount() : 0;

    std::unique_ptr<WriteOperation> operation =
        openListWrite(GetBlockStartCV(kOutputsBlock) >= 1, [&] { return anySelected(list); });
    if (!operation)
        return;
    m_listWriteRunning = true;
    const auto running = qScopeGuard([this] { m_listWriteRunning = false; });

    ListWriteReport report;
    ListWritePass pass;
    pass.list = list.data();
    pass.end = rows;
    // Rows without a CV tag (reading 0) are skipped even when selected.
    pass.takesRow = [&](qint64 row) { return list->Selected(row) && tagNumber(list, row, kOutputsCVColumn) >= 1; };
    pass.cvOf = [&](qint64 row) { return tagNumber(list, row, kOutputsCVColumn); };
    pass.byteCount = [&](qint64 row) { return tagNumber(list, row, kOutputsCountColumn); };
    pass.indexOf = [](qint64, qint64 k) { return k; };
    pass.byteOf = [&](qint64 row, qint64 k) {
        // Only a cell holding text that is no number is refused; an empty cell goes on and is read
        // as 0.
        const qint64 cell = MfxListWrites::outputsCellOf(tagNumber(list, row, kOutputsKindColumn), k);
        if (cell >= 0 &&
            MfxListWrites::readCell(list->Cell(row, cell)).state == MfxListWrites::CellNumber::State::NotANumber)
            return Byte::invalid();
        return MfxListWrites::byteOfValue(ListBoxOutputsGetM4Value(row, k));
    };
    // No uploadArrow here, so a row's only feedback is its cleared changed tag.
    pass.markWritten = [this](qint64 row) { ListboxOutputsMarkAsChanged(row, false); };
    // Rows are named by their first two cells, e.g. "2 Light".
    pass.nameOf = [&](qint64 row) { return rowName(list, row, {0, 1}); };
    runListWritePass(*operation, pass, report);
    showListWriteReport(report);
}

// ---------------------------------------------------- servo and speed table

void WindowMfxProgramming::SendAllServoListMFXValues(qint64 servo)
{
    if (!beginListWrite())
        return;
    const QPointer<ListBoxExt> list = pageServo->ListboxCVServo(servo);
    // servoCV() is called only after servoKnown is true, through the short-circuit of &&, so the
    // index stays inside the vector.
    const bool servoKnown = servo >= 0 && servo < qint64(pSemaphoreServoServoCV.size());
    // Reads the vector when called, not once, so a CV found again during a wait is used.
    const auto servoCV = [this, servo] { return pSemaphoreServoServoCV[size_t(servo)]; };
    const qint64 rows = list ? list->ListCount() : 0;

    std::unique_ptr<WriteOperation> operation =
        openListWrite(servoKnown && list && servoCV() >= 1, [&] { return anySelected(list); });
    if (!operation)
        return;
    m_listWriteRunning = true;
    const auto running = qScopeGuard([this] { m_listWriteRunning = false; });

    ListWriteReport report;
    ListWritePass pass;
    pass.list = list.data();
    pass.end = rows;
    // No markWritten and no uploadArrow: servo rows carry no marks and show no arrow.
    pass.takesRow = [&](qint64 row) { return list->Selected(row); };
    // A servo CV found again while the write waits applies from the next byte.
    pass.cvOf = [&](qint64) { return servoCV(); };
    pass.byteCount = [](qint64) { return qint64(1); };
    // One byte per row from column 1; row 0 writes index 1, row 15 index 16.
    pass.indexOf = [](qint64 row, qint64) { return row + 1; };
    pass.byteOf = [&](qint64 row, qint64) { return MfxListWrites::byteOfValueCell(list->Cell(row, 1)); };
    // Servo 0, row 2 is named "Servo 1: #3".
    pass.nameOf = [&](qint64 row) { return QStringLiteral("Servo %1: #%2").arg(servo + 1).arg(row + 1); };
    runListWritePass(*operation, pass, report);
    showListWriteReport(report);
}

void WindowMfxProgramming::SendAllSpeedTableMFXValues()
{
    if (!beginListWrite())
        return;
    const QPointer<ListBoxExt> list = pageSpeedTable->ListboxCVSpeed;
    const qint64 rows = list ? list->ListCount() : 0;
    // Copied once, so unlike the servo CV a change during the write does not take effect.
    const qint64 cv = pMotorSpeedTableCV;

    // Steps 1 and 28 are fixed: a selection of nothing else is refused.
    const auto onlyFixedSteps = [&] {
        const qint64 selected = list->SelCount();
        const bool first = list->Selected(0);
        const bool last = list->Selected(rows - 1);
        // With 28 rows, selecting rows 0 and 27 alone, or either alone, is refused; adding any
        // middle row lets the write go ahead.
        return (selected == 1 && (first || last)) || (selected == 2 && first && last);
    };
    std::unique_ptr<WriteOperation> operation = openListWrite(
        cv >= 1 && list, [&] { return anySelected(list); },
        [&] {
            // The refusal message is shown here; openListWrite then only stops the busy indicator.
            if (!onlyFixedSteps())
                return true;
            ResponseToInvalidLineSelected();
            return false;
        });
    if (!operation)
        return;
    m_listWriteRunning = true;
    const auto running = qScopeGuard([this] { m_listWriteRunning = false; });

    ListWriteReport report;
    ListWritePass pass;
    pass.list = list.data();
    pass.first = 1;
    // With 28 rows the pass visits rows 1 to 26, skipping the fixed first and last steps even when
    // selected.
    pass.end = rows - 1;
    pass.takesRow = [&](qint64 row) { return list->Selected(row); };
    pass.cvOf = [cv](qint64) { return cv; };
    pass.byteCount = [](qint64) { return qint64(1); };
    // Row 1, shown as step 2, writes index 3; row 26, step 27, writes index 28.
    pass.indexOf = [](qint64 row, qint64) { return row + 2; };
    pass.byteOf = [&](qint64 row, qint64) { return MfxListWrites::byteOfValueCell(list->Cell(row, 1)); };
    pass.nameOf = [&](qint64 row) { return rowName(list, row, {}); };
    runListWritePass(*operation, pass, report);
    showListWriteReport(report);
}

// ----------------------------------------------------------------- buttons

void WindowMfxProgramming::ConnectListWriteControls()
{
    // The mapping and outputs buttons write the changed rows, as their entry points rewrite the
    // selection from the changed flags first.
    if (QPushButton *button = pageMapping->PushButtonMappingWriteSelectedCVs)
        connect(button, &QPushButton::clicked, this, [this] { SendAllChangedMappingMFXValues(); });
    if (QPushButton *button = pageOutputs->PushButtonOutputsWriteSelectedCVs)
        connect(button, &QPushButton::clicked, this, [this] { SendAllChangedOutputsMFXValues(); });
    // Two servo pages, each with its own write button bound to its servo number.
    for (qint64 servo = 0; servo < 2; ++servo) {
        if (CVWritePushButton *button = pageServo->PushButtonServoWriteSelectedServoCV(servo))
            connect(button, &QPushButton::clicked, this, [this, servo] { SendAllServoListMFXValues(servo); });
    }
    if (CVWritePushButton *button = pageSpeedTable->PushButtonSpeedWriteSelectedSpeedCVs)
        connect(button, &QPushButton::clicked, this, [this] { SendAllSpeedTableMFXValues(); });
}
