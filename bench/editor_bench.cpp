// The editor window with the generated 5,000-locomotive file: opening it to
// the first painted entry table (target under 300 ms), selecting an entry until
// its sub-entries are painted (under 16 ms, one frame), and sorting the entry
// table by a numeric column, painted (under 100 ms); decorating the headings
// on activation after a language switch (under 5 ms: headings, not rows).
#include "App.h"
#include "backup/BackupEntryTableModel.h"
#include "backup/BackupSubEntryTableModel.h"
#include "backup/WindowMetaInfos.h"
#include "support/EditorOpening.h"
#include "support/GeneratedBackups.h"
#include "support/ProgramWithFile.h"

#include <QLabel>

#include <benchmark/benchmark.h>

namespace {

constexpr int kLocomotives = 5000;

// Scans the entry table's columns left to right and matches the header's KeyRole value rather than
// the shown heading text. It returns -1 when no column carries the "uid" key, and the sort
// benchmark then skips.
int uidColumn(const WindowMetaInfos &editor)
{
    const QAbstractItemModel *model = editor.ListBox1->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        if (model->headerData(column, Qt::Horizontal, BackupEntryTableModel::KeyRole).toString() == u"uid")
            return column;
    }
    return -1;
}

} // namespace

static void BM_OpenToFirstPaintedTable(benchmark::State &state)
{
    ProgramWithFile bench(QStringLiteral("lokomotive.cs2"), generatedLokomotive(kLocomotives));
    // The generated file is written into the program's folder by ProgramWithFile, and the shared
    // helper times the open; the locomotive count goes along with it.
    timeOpenToFirstPaintedTable(state, bench, kLocomotives);
}
BENCHMARK(BM_OpenToFirstPaintedTable)->Unit(benchmark::kMillisecond);

static void BM_SelectEntryShowsItsSubEntries(benchmark::State &state)
{
    ProgramWithFile bench(QStringLiteral("lokomotive.cs2"), generatedLokomotive(kLocomotives));
    App::OpenFile(bench.path);
    WindowMetaInfos *editor = ProgramWithFile::openedWindow<WindowMetaInfos>();
    if (!editor) {
        state.SkipWithError("no editor window");
        return;
    }
    int row = 0;
    for (auto _ : state) {
        // 997 and 5,000 share no factor, so each step lands on a distant new row and the selection
        // really changes every iteration: 997, 1994, 2991, 3988, 4985, then (4985 + 997) % 5000 =
        // 982.
        row = (row + 997) % kLocomotives;
        editor->ListBox1->selectRow(row);
        // Asking for the painted viewport of the first sub-entry table keeps the paint inside the
        // timed loop; the width only keeps the result alive.
        benchmark::DoNotOptimize(ProgramWithFile::painted(editor->ListBoxSub[0]->viewport()).width());
    }
    // Each generated locomotive has 16 functions, so the last selected entry must show 16
    // sub-entry rows.
    if (editor->subEntryModel(0)->rowCount() != 16)
        state.SkipWithError("the sub-entries were not shown");
}
BENCHMARK(BM_SelectEntryShowsItsSubEntries)->Unit(benchmark::kMillisecond);

static void BM_SortEntriesByNumericColumn(benchmark::State &state)
{
    ProgramWithFile bench(QStringLiteral("lokomotive.cs2"), generatedLokomotive(kLocomotives));
    App::OpenFile(bench.path);
    WindowMetaInfos *editor = ProgramWithFile::openedWindow<WindowMetaInfos>();
    const int uid = editor ? uidColumn(*editor) : -1;
    if (uid < 0) {
        state.SkipWithError("no uid column");
        return;
    }
    // A middle row stays selected, so every sort also runs with a selection present.
    editor->ListBox1->selectRow(kLocomotives / 2);
    Qt::SortOrder order = Qt::DescendingOrder;
    for (auto _ : state) {
        editor->ListBox1->sortByColumn(uid, order);
        benchmark::DoNotOptimize(ProgramWithFile::painted(editor->ListBox1->viewport()).width());
        // The order flips every iteration, starting with descending, so each sort reverses the
        // table instead of re-sorting already sorted rows.
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
    editor->ListBox1->sortByColumn(uid, Qt::AscendingOrder);
    // Reads row 0 of the document after the final ascending sort; the lowest generated uid,
    // "0x4000", must be there.
    if (editor->document().cell(0, uid) != u"0x4000")
        state.SkipWithError("not sorted by value");
}
BENCHMARK(BM_SortEntriesByNumericColumn)->Unit(benchmark::kMillisecond);

static void BM_DecorateHeadingsOnActivation(benchmark::State &state)
{
    ProgramWithFile bench(QStringLiteral("lokomotive.cs2"), generatedLokomotive(kLocomotives));
    App::OpenFile(bench.path);
    WindowMetaInfos *editor = ProgramWithFile::openedWindow<WindowMetaInfos>();
    if (!editor) {
        state.SkipWithError("no editor window");
        return;
    }
    editor->ListBox1->selectRow(0);
    // Each activation meets another language, so every heading is rebuilt.
    qint64 language = 0;
    for (auto _ : state) {
        // Switching between language 0 and 1 makes every activation meet a changed language.
        language = language == 0 ? 1 : 0;
        app().gLanguage = language;
        QEvent activation(QEvent::WindowActivate);
        // sendEvent delivers the activation synchronously, so the heading decoration runs inside
        // the timed region.
        QCoreApplication::sendEvent(editor, &activation);
    }
    if (!editor->StaticTextSub[0]->text().startsWith(u"funktionen ("))
        state.SkipWithError("the captions were not decorated");
}
BENCHMARK(BM_DecorateHeadingsOnActivation)->Unit(benchmark::kMillisecond);
