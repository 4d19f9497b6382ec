// Entry point of the user-interface tests: a real QApplication on the offscreen platform.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/NMSLauncher.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/OffscreenPlatform.h"

int main(int argc, char** argv)
{
    offscreen::Prepare();
    // The program keeps its transfer files in the user's cache folder. ctest runs the tests side
    // by side, so each test process has a cache folder of its own, removed when it ends: one
    // test's retrieve never reads another's receive file, and no test touches the user's.
    QTemporaryDir cache(QDir::tempPath() + QStringLiteral("/dorvante-cache-XXXXXX"));
    if (!cache.isValid())
        return 1;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QApplication app(argc, argv);
    // No test may send a discovery query off this machine, whatever its settings hold.
    CNMSLauncher::DefaultEndpoint().loopbackOnly = true;
    ::testing::InitGoogleTest(&argc, argv);
    dialogdriver::WatchModalChecks();
    return RUN_ALL_TESTS();
}
