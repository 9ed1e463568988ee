// Google Benchmark main with a QApplication (headless with QT_QPA_PLATFORM=offscreen).
#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
