// The address recalculation of a track-diagram page of 2,000 elements in the
// editor, through the sheet as the user runs it, with its pass of the event
// loop before every row (target under 100 ms).
#include "App.h"
#include "backup/WindowMetaInfos.h"
#include "backup/WindowSheetValueRecalc.h"
#include "core/MenuBar1.h"
#include "support/RecordingPresenter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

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

WindowMetaInfos *openedEditor()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *editor = qobject_cast<WindowMetaInfos *>(window))
            return editor;
    }
    return nullptr;
}

} // namespace

static void BM_RecalculateSensorAddressesOf2000Elements(benchmark::State &state)
{
    QTemporaryDir config;
    QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    auto presenter = std::make_unique<RecordingPresenter>();
    RecordingPresenter *answers = presenter.get();
    App app(nullptr, std::move(presenter));

    const QString path = QDir(folder.path()).filePath(QStringLiteral("seite1.cs2"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(generatedPage()) < 0) {
        state.SkipWithError("cannot write the page");
        return;
    }
    file.close();
    App::OpenFile(path);
    WindowMetaInfos *editor = openedEditor();
    if (!editor) {
        state.SkipWithError("the page did not open");
        return;
    }
    const QString command = app.menuBar1().item(QStringLiteral("EditRecalcSensorAddr"))->text();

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
