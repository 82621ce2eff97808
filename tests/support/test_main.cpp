// Test main: one ZelmApplication (the program's QApplication, which reports what
// escapes an event handler) on the offscreen platform for the whole run.
#include <gtest/gtest.h>

#include "core/ZelmApplication.h"

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ZelmApplication qapp(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
