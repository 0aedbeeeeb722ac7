// The floor the start-up probe is held against: Qt with one empty window of the main window's
// size and background colour, ended at its first paint the same way.

#include "probe_exit.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(400, 600);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0x15, 0x29, 0x49));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    bench::ExitAtFirstPaint exitAtFirstPaint(
        [&window](QWidget *painted) { return painted == &window; });
    application.installEventFilter(&exitAtFirstPaint);
    window.show();
    QApplication::exec();
    return 1;
}
