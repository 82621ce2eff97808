// File > Open of a backup file up to the editor's first painted entry table,
// offscreen; the editor goes again between runs, untimed.
#pragma once

#include "App.h"
#include "backup/BackupEntryTableModel.h"
#include "backup/WindowMetaInfos.h"
#include "ProgramWithFile.h"

#include <benchmark/benchmark.h>

inline void timeOpenToFirstPaintedTable(benchmark::State &state, const ProgramWithFile &program, int rows)
{
    for (auto _ : state) {
        App::OpenFile(program.path);
        WindowMetaInfos *editor = ProgramWithFile::openedWindow<WindowMetaInfos>();
        if (!editor || editor->entryModel()->rowCount() != rows) {
            state.SkipWithError("the file did not open whole");
            break;
        }
        benchmark::DoNotOptimize(ProgramWithFile::painted(editor->ListBox1->viewport()).width());
        state.PauseTiming();
        delete editor;
        state.ResumeTiming();
    }
}
