/*
 * Starts Qt, gives the main window the arguments after the program's name, loads it and runs the
 * event loop.
 */
#include "shell/MDIForm1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillory"));
    MDIForm1 window;
    window.CommandLine = QApplication::arguments().mid(1);
    window.MDIForm_Load();
    return QApplication::exec();
}
