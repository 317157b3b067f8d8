#pragma once
#include "UiKit.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// The main of a benchmark that opens windows: a QApplication (offscreen
// unless a display is asked for, so the bench runs anywhere) with the
// program's font substitutions, then the benchmarks.
#define LEXAROO_WINDOW_BENCHMARK_MAIN()                                                            \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        lexaroo::InstallFontSubstitutions();                                                       \
        benchmark::Initialize(&argc, argv);                                                        \
        benchmark::RunSpecifiedBenchmarks();                                                       \
        benchmark::Shutdown();                                                                     \
        return 0;                                                                                  \
    }
