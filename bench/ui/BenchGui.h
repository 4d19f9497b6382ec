#pragma once

#include <QApplication>
#include <chrono>

// Shared by the benchmarks that need the user interface.
namespace benchgui {

// The benchmarks run without a test main: makes the one QApplication, on the offscreen
// platform unless another is asked for.
inline QApplication* GuiApplication()
{
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "dorvante_bench";
        static char* argv[] = { name, nullptr };
        new QApplication(argc, argv);
    }
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

// Wall-clock seconds that work takes.
template <class Work>
double Seconds(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace benchgui
