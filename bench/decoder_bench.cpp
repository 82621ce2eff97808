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
