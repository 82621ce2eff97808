// The address recalculation of a track-diagram page of 2,000 elements in the
// editor, through the sheet as the user runs it, with its pass of the event
// loop before every row (target under 100 ms).
#include "App.h"
#include "backup/WindowMetaInfos.h"
#include "backup/WindowSheetValueRecalc.h"
#include "core/MenuBar1.h"
#include "support/ProgramWithFile.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

constexpr int kElements = 2000;

// Every other element a sensor, numbered from 1; the others switches.
QByteArray generatedPage()
{
    QByteArray text = "[gleisbildseite]\nversion\n .major=1\n";
    for (int i = 0; i < kElements; ++i) {
        text += "element\n .id=0x" + QByteArray::number(i + 1, 16) + "\n .typ="
            + (i % 2 ? "linksweiche" : "s88kontakt") + "\n .artikel=" + QByteArray::number(i / 2 + 1) + "\n";
    }
    return text;
}

} // namespace

static void BM_RecalculateSensorAddressesOf2000Elements(benchmark::State &state)
{
    ProgramWithFile program(QStringLiteral("seite1.cs2"), generatedPage());
    if (!program.written()) {
        state.SkipWithError("cannot write the page");
        return;
    }
    RecordingPresenter *answers = &program.presenter();
    App::OpenFile(program.path);
    WindowMetaInfos *editor = ProgramWithFile::openedWindow<WindowMetaInfos>();
    if (!editor) {
        state.SkipWithError("the page did not open");
        return;
    }
    const QString command = app().menuBar1().item(QStringLiteral("EditRecalcSensorAddr"))->text();

    bool up = true;
    for (auto _ : state) {
        // Alternately up and down, so every run starts from the same page.
        answers->sheetAnswers << [up](QDialog &dialog) {
            auto &sheet = static_cast<WindowSheetValueRecalc &>(dialog);
            sheet.EditFieldValueToBeAdded->setText(QStringLiteral("100"));
            sheet.PopupMenuMathOperator->setCurrentIndex(up ? 0 : 1);
            sheet.PushButtonDoRecalc->click();
        };
        editor->UnifiedCMMAction(command, editor->ListBox1);
        up = !up;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (answers->beeps != 0)
        state.SkipWithError("the recalculation beeped");
}
BENCHMARK(BM_RecalculateSensorAddressesOf2000Elements)->Unit(benchmark::kMillisecond);
