// Entry point of the user-interface tests: a real QApplication on the offscreen platform.
#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "app/NMSLauncher.h"
#include "support/ui/OffscreenPlatform.h"

int main(int argc, char** argv)
{
    offscreen::Prepare();
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // No test may send a discovery query off this machine, whatever its settings hold.
    CNMSLauncher::DefaultEndpoint().loopbackOnly = true;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
