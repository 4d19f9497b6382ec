#include <QApplication>

#include "app/DorvanteApp.h"
#include "app/DorvanteCommandLineInfo.h"

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvante"));
    // The application object has taken its own options out of argv.
    CDorvanteApp app;
    if (!app.InitInstance(CDorvanteCommandLineInfo::ProgramArguments(argc, argv)))
        return 1;
    QApplication::exec();
    return app.ExitInstance();
}
