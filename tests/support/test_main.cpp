#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

// The platform the program's widgets use: offscreen, or "xcb" for the programs that need a
// real X server.
#ifndef ORV_TEST_PLATFORM
#define ORV_TEST_PLATFORM "offscreen"
#endif

// Every test program runs with a real application object, so that timers, widgets and the SQL
// drivers behave as in the program.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", ORV_TEST_PLATFORM);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // A filter that matches no case (one renamed since the filter was written) would pass
    // without testing anything.
    if (result == 0 && !GTEST_FLAG_GET(list_tests) &&
        ::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fprintf(stderr, "No test ran: the filter matches no test of this program.\n");
        return 1;
    }
    return result;
}
