#include <QCoreApplication>

#include "RatioReport.h"

// Every benchmark program runs with an application object, as the SQL drivers expect.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
