#pragma once

#include <QApplication>

#include "support/ui/OffscreenPlatform.h"

// Shared by the benchmarks that need the user interface.
namespace benchgui {

// The benchmarks run without a test main: makes the one QApplication, on the offscreen
// platform unless another is asked for, set up as the tests' is.
inline QApplication* GuiApplication()
{
    if (!QCoreApplication::instance()) {
        offscreen::Prepare();
        static int argc = 1;
        static char name[] = "dorvante_bench";
        static char* argv[] = { name, nullptr };
        new QApplication(argc, argv);
    }
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

} // namespace benchgui
