// The decoder vocabularies' pop-up menus: building the mfx function-icon menu
// (221 icon entries with their pictures, check marks and the closing entries)
// and dropping it again, without showing it. The target is under 10 ms a menu.
#include "App.h"
#include "core/Presenter.h"

#include <QMenu>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Dismisses every menu at once, so only the building is timed.
class DismissingPresenter final : public Presenter
{
public:
    void beep() override {}
    void showMessage(const QString &) override {}
    SaveChoice askSaveDiscardCancel(const QString &) override { return SaveChoice::Cancel; }
    void showModalWithin(QDialog &, QWidget *) override {}
    QAction *popUpMenu(QMenu &menu, const QPoint &) override
    {
        entries = menu.actions().size();
        return nullptr;
    }
    QString chooseFileToOpen(const QString &, const QString &, const QStringList &) override { return {}; }
    QString chooseFolder(const QString &, const QString &) override { return {}; }
    QString chooseFileToSave(const QString &, const QString &, const QStringList &, const QString &) override
    {
        return {};
    }

    qsizetype entries = 0;
};

} // namespace

static void BM_MfxIconMenuBuilt(benchmark::State &state)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    auto presenter = std::make_unique<DismissingPresenter>();
    DismissingPresenter *shown = presenter.get();
    App zelm(nullptr, std::move(presenter));

    for (auto _ : state)
        benchmark::DoNotOptimize(App::IconCS3FuncBox(QString(), QStringLiteral("#BELL")));

    if (shown->entries != 221 + 4)
        state.SkipWithError("the menu did not hold 221 icon entries and the closing entries");
    state.counters["entries"] = double(shown->entries);
}
BENCHMARK(BM_MfxIconMenuBuilt)->Unit(benchmark::kMillisecond);

// The 64-function mapping list as a decoder with 64 functions fills it: 32
// mapping groups of 21 entries (672 rows), every byte set, 30 rows visible,
// repainted offscreen. The target is under 16 ms a repaint.
#include "decoder/FuncMapMSD3ListBox.h"

#include <QHeaderView>
#include <QImage>
#include <QPainter>

#include <algorithm>

static void BM_ListboxFuncMapping64Repaint(benchmark::State &state)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    App zelm(nullptr, std::make_unique<DismissingPresenter>());

    FuncMapMSD3ListBox list;
    list.setObjectName(QStringLiteral("ListboxFuncMapping64"));
    constexpr int kGroups = 32;
    constexpr int kEntries = 21;
    for (int group = 0; group < kGroups; ++group) {
        for (int entry = 1; entry <= kEntries; ++entry) {
            list.AddingRow(QString());
            const qint64 row = list.LastIndex();
            const qint64 tags[] = {3 * (kEntries - entry + 1), 100 + group, 3 * entry - 2};
            for (qint64 column = 4; column <= 6; ++column) {
                list.SetCellTag(row, column, tags[column - 4]);
                list.SetCell(row, column, QString::number(tags[column - 4]));
            }
            list.SetCell(row, 1, QString::number((row * 7) % 256));
            list.SetCell(row, 2, QString::number((row * 37) % 256));
            list.SetCell(row, 3, QString::number((row * 13 + 64) % 256));
        }
    }
    list.SetSelected(5, true);
    list.resize(437, 400);
    list.show();
    const int rowHeight = std::max(1, list.visualItemRect(list.rowItem(0)).height());
    list.resize(437, list.height() - list.viewport()->height() + 30 * rowHeight);

    QImage canvas(list.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&canvas);
        list.viewport()->render(&painter);
    }
    state.counters["rows"] = double(list.ListCount());
    state.counters["visible"] = double(list.viewport()->height() / rowHeight);
}
BENCHMARK(BM_ListboxFuncMapping64Repaint)->Unit(benchmark::kMillisecond);

// The 16-output mapping's byte codecs: decoding one read of a 40-row mapping
// (every byte of every row, in index order) and encoding it again for the
// write. The target is under 1 ms for both.
#include "decoder/FuncMapCodecs.h"

#include <vector>

namespace {

void BM_FuncMapCodecs40Rows(benchmark::State &state)
{
    const qint64 kind = state.range(0);
    const int bytes = FuncMapCodecs::byteCount(kind);
    constexpr int kRows = 40;
    std::vector<FuncMapRow> rows(kRows);
    // Varied bytes with many slots set, so the slot texts are long.
    std::vector<qint64> read(size_t(kRows * bytes));
    for (size_t i = 0; i < read.size(); ++i)
        read[i] = qint64((i * 149 + 91) % 256);
    qint64 sum = 0;
    for (auto _ : state) {
        for (int row = 0; row < kRows; ++row)
            for (int index = 1; index <= bytes; ++index)
                FuncMapCodecs::setByte(rows[size_t(row)], kind, index, read[size_t(row * bytes + index - 1)]);
        for (int row = 0; row < kRows; ++row)
            for (int index = 1; index <= bytes; ++index)
                sum += FuncMapCodecs::getByte(rows[size_t(row)], kind, index);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FuncMapCodecs40Rows)->Arg(23)->Arg(1)->Arg(2)->Arg(12)->Arg(24)->Unit(benchmark::kMicrosecond);

} // namespace

// The 16-output mapping list of an mSD decoder with 40 rows, every box and slot
// text filled from read bytes, all rows visible, repainted offscreen (target
// under 16 ms); and the same 40 rows decoded from a read and encoded for the
// write through the list itself (target under 1 ms).
#include "decoder/FuncMapListBox.h"

static void fillFuncMapListBox(FuncMapListBox &list, int rows)
{
    for (int row = 0; row < rows; ++row) {
        list.AddRowLabel(QStringLiteral("F%1 v").arg(row / 2));
        list.SetCellTag(list.LastIndex(), FuncMapListBox::RowKeyColumn, 100 + row);
    }
}

static void BM_FuncMapListBoxRepaint(benchmark::State &state)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    App zelm(nullptr, std::make_unique<DismissingPresenter>());

    FuncMapListBox list;
    list.setObjectName(QStringLiteral("ListboxFuncMapping16"));
    list.SetHasHeading(true);
    list.AdjustToLanguage();
    list.AdjustColumnsMSD2011DCC(23);
    constexpr int kRows = 40;
    fillFuncMapListBox(list, kRows);
    for (int row = 0; row < kRows; ++row) {
        for (qint64 index = 1; index <= 5; ++index)
            list.SetValueM4(100 + row, index, (row * 149 + index * 91) % 256, 23);
    }
    list.MarkAsChanged(3, true);
    list.SetSelected(5, true);
    list.resize(900, 400);
    list.show();
    const int rowHeight = std::max(1, list.visualItemRect(list.rowItem(0)).height());
    list.resize(900, list.header()->height() + kRows * rowHeight + 2 * list.frameWidth());

    QImage canvas(list.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&canvas);
        list.viewport()->render(&painter);
    }
    state.counters["rows"] = double(list.ListCount());
}
BENCHMARK(BM_FuncMapListBoxRepaint)->Unit(benchmark::kMillisecond);

static void BM_FuncMapListBox40RowsDecodeEncode(benchmark::State &state)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    App zelm(nullptr, std::make_unique<DismissingPresenter>());

    FuncMapListBox list;
    constexpr int kRows = 40;
    fillFuncMapListBox(list, kRows);
    qint64 sum = 0;
    for (auto _ : state) {
        for (int row = 0; row < kRows; ++row) {
            for (qint64 index = 1; index <= 5; ++index)
                list.SetValueM4(100 + row, index, (row * 149 + index * 91) % 256, 23);
        }
        for (int row = 0; row < kRows; ++row) {
            for (qint64 index = 1; index <= 5; ++index)
                sum += list.GetValueM4(row, index, 23);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FuncMapListBox40RowsDecodeEncode)->Unit(benchmark::kMicrosecond);

// ---- The speed curve: one step of a point drag (the value from the height,
// the list cell, the repaint into the backdrop) at 330 × 320 with 28 points.
// The target is under 16 ms a step.

#include "core/ListBoxExt.h"
#include "decoder/CVCanvas.h"

#include <QCoreApplication>
#include <QMouseEvent>

static void BM_CVCanvasDragStep(benchmark::State &state)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    App zelm(nullptr, std::make_unique<DismissingPresenter>());

    QWidget host;
    host.resize(700, 330);
    auto *list = new ListBoxExt(&host);
    list->setGeometry(340, 0, 330, 320);
    list->SetColumnCount(2);
    for (int row = 0; row < 28; ++row)
        list->AddRow({QString::number(row + 1), QString::number(row * 9)});
    auto *canvas = new CVCanvas(&host);
    canvas->setGeometry(0, 0, 330, 320);
    canvas->InitCVCanvas(list, 1, 6);
    canvas->SetGrid(true);
    host.show();
    QCoreApplication::processEvents();

    // Take the point of row 13 (x 159), then drag it up and down.
    auto send = [canvas](QEvent::Type type, int y, Qt::MouseButtons buttons) {
        const QPointF at(159, y);
        QMouseEvent event(type, at, canvas->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &event);
    };
    send(QEvent::MouseButtonPress, 160, Qt::LeftButton);
    int y = 0;
    for (auto _ : state) {
        y = (y + 37) % 320;
        send(QEvent::MouseMove, y, Qt::LeftButton);
        canvas->repaint();
    }
    send(QEvent::MouseButtonRelease, y, Qt::NoButton);

    if (list->ListIndex() != 13 || list->Cell(13, 1) != QString::number(qMin(255, ((320 - y) * 256) / 320)))
        state.SkipWithError("the drag did not reach row 13");
    else if (canvas->Backdrop().size() != QSize(330, 320))
        state.SkipWithError("the backdrop was not drawn");
}
BENCHMARK(BM_CVCanvasDragStep)->Unit(benchmark::kMillisecond);

// --- the function icon list: 64 functions (128 rows) repainted whole ---

#include "decoder/FuncMapIconBasic.h"
#include "decoder/MfxIconCodes.h"

static void BM_FuncMapIconBasicRepaint64(benchmark::State &state)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    App zelm(nullptr, std::make_unique<DismissingPresenter>());

    FuncMapIconBasic list;
    list.SetHasHeading(true);
    list.AdjustToLanguage();
    list.SetColumnType(2, ListBox::ColumnType::Editable);
    list.SetColumnType(3, ListBox::ColumnType::Editable);
    list.SetColumnType(4, ListBox::ColumnType::CheckBox);
    constexpr int kFunctions = 64;
    const auto &codes = MfxIconCodes::kRows;
    for (int function = 0; function < kFunctions; ++function) {
        list.AddEntry(QStringLiteral("F%1").arg(function), 100 + 4 * function);
        const qint64 second = list.LastIndex();
        list.SetCell(second, 2, QString::number(codes[size_t(function * 3) % std::size(codes)].code));
        list.FuncBasicCellAction(second, 2);
    }
    list.resize(300, 400);
    list.show();
    const int rowHeight = std::max(1, list.visualItemRect(list.rowItem(0)).height());
    list.resize(300, list.header()->height() + 2 * kFunctions * rowHeight + 2 * list.frameWidth());

    QImage canvas(list.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&canvas);
        list.viewport()->render(&painter);
    }
    state.counters["rows"] = double(list.ListCount());
    if (list.ListCount() != 2 * kFunctions)
        state.SkipWithError("the list does not hold 128 rows");
}
BENCHMARK(BM_FuncMapIconBasicRepaint64)->Unit(benchmark::kMillisecond);
