// The JSON viewer with a generated 5 MB document (70,000 objects in an array):
// opening the file to the painted tree with the root expanded (target under
// 300 ms), expanding a node of 10,000 children to the painted list (under
// 50 ms), and painting one screen of the list (under 16 ms, one frame).
#include "App.h"
#include "support/ProgramWithFile.h"
#include "tools/JsonTreeModel.h"
#include "tools/WindowJSONtree.h"

#include <QScrollBar>
#include <QTreeView>

#include <benchmark/benchmark.h>

namespace {

constexpr int kObjects = 70000;
constexpr int kChildren = 10000;

QByteArray generatedDocument()
{
    QByteArray text = "[\n";
    for (int i = 0; i < kObjects; ++i) {
        text += "{\"uid\":" + QByteArray::number(0x4000 + i) + ",\"name\":\"Lok " + QByteArray::number(i)
              + "\",\"speed\":" + QByteArray::number(i % 250) + "." + QByteArray::number(i % 10)
              + ",\"active\":" + (i % 2 ? "true" : "false") + ",\"f\":[0,1,2]}";
        text += i + 1 < kObjects ? ",\n" : "\n";
    }
    return text + "]";
}

QByteArray wideDocument()
{
    QByteArray text = "{\"wide\":[";
    for (int i = 0; i < kChildren; ++i)
        text += (i ? "," : "") + QByteArray::number(i * 1.5, 'f', 1);
    return text + "]}";
}

} // namespace

static void BM_OpenDocumentToPaintedTree(benchmark::State &state)
{
    ProgramWithFile bench(QStringLiteral("loks.json"), generatedDocument());
    // The first window of a run loads the fonts and builds its menu bar for the
    // first time; that belongs to starting the program, not to the document.
    App::OpenFile(bench.path);
    delete ProgramWithFile::openedWindow<WindowJSONtree>();
    for (auto _ : state) {
        App::OpenFile(bench.path);
        WindowJSONtree *viewer = ProgramWithFile::openedWindow<WindowJSONtree>();
        JsonTreeModel *model = viewer ? viewer->model() : nullptr;
        if (!model || model->rowCount(model->index(0, 0)) != kObjects) {
            state.SkipWithError("the document did not open with its first level");
            break;
        }
        benchmark::DoNotOptimize(ProgramWithFile::painted(viewer->ListboxJSONTree->viewport()).width());
        state.PauseTiming();
        delete viewer;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenDocumentToPaintedTree)->Unit(benchmark::kMillisecond);

static void BM_ExpandTenThousandChildren(benchmark::State &state)
{
    ProgramWithFile bench(QStringLiteral("loks.json"), generatedDocument());
    WindowJSONtree *viewer = WindowJSONtree::create();
    viewer->FillInJSONdata(QString::fromUtf8(wideDocument()), QStringLiteral("wide.json"));
    JsonTreeModel *model = viewer->model();
    const QModelIndex wide = model->index(0, 0, model->index(0, 0));
    for (auto _ : state) {
        viewer->ListboxJSONTree->expand(wide);
        benchmark::DoNotOptimize(ProgramWithFile::painted(viewer->ListboxJSONTree->viewport()).width());
        state.PauseTiming();
        if (model->rowCount(wide) != kChildren)
            state.SkipWithError("the node did not open whole");
        viewer->ListboxJSONTree->collapse(wide);
        state.ResumeTiming();
    }
    delete viewer;
}
BENCHMARK(BM_ExpandTenThousandChildren)->Unit(benchmark::kMillisecond);

static void BM_PaintOneScreen(benchmark::State &state)
{
    ProgramWithFile bench(QStringLiteral("loks.json"), generatedDocument());
    App::OpenFile(bench.path);
    WindowJSONtree *viewer = ProgramWithFile::openedWindow<WindowJSONtree>();
    if (!viewer) {
        state.SkipWithError("no viewer window");
        return;
    }
    viewer->resize(800, 1000);
    QScrollBar *scroll = viewer->ListboxJSONTree->verticalScrollBar();
    int position = 0;
    for (auto _ : state) {
        position = (position + 9973) % std::max(1, scroll->maximum());
        scroll->setValue(position);
        benchmark::DoNotOptimize(ProgramWithFile::painted(viewer->ListboxJSONTree->viewport()).width());
    }
    delete viewer;
}
BENCHMARK(BM_PaintOneScreen)->Unit(benchmark::kMillisecond);
