#include <benchmark/benchmark.h>

#include <QCoreApplication>

// Every benchmark program runs with an application object, as the SQL drivers expect.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
