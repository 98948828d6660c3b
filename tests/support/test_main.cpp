#include <gtest/gtest.h>

#include <QApplication>

// Every test program runs with a real application object on the offscreen platform, so that
// timers, widgets and the SQL drivers behave as in the program.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
