#include <QApplication>

#include "app/DorvanteApp.h"

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvante"));
    // The arguments the toolkit did not take itself, without the program name.
    std::vector<std::string> arguments;
    const QStringList all = QApplication::arguments();
    for (qsizetype i = 1; i < all.size(); ++i)
        arguments.push_back(all[i].toLocal8Bit().toStdString());

    CDorvanteApp app;
    if (!app.InitInstance(arguments))
        return 1;
    QApplication::exec();
    return app.ExitInstance();
}
