// The floor the start-up probe is held against: a plain Qt main window that shows what every
// window with text and a menu pays for (the font set-up at the first text laid out, the menu
// bar) and nothing else: the main window's size and colour, its menu bar with the same two
// items and shortcuts, and its eight visible labels with their texts, boxes and fonts. No
// pictures, no sounds, nothing of the program. Ended at its first paint the same way.

#include "probe_exit.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>

#include <array>

namespace {

struct LabelBox {
    int left;
    int top;
    int width;
    int height;
    const char *text;
    // 0: the application's font as it is; otherwise its size in pixels.
    int pixelSize;
    Qt::Alignment horizontal;
};

// The main window's labels that are visible at start-up, as its design places them.
constexpr std::array<LabelBox, 8> kLabels{{
    {47, 300, 47, 20, "1", 0, Qt::AlignHCenter},
    {131, 300, 47, 20, "2", 0, Qt::AlignHCenter},
    {221, 300, 47, 20, "3", 0, Qt::AlignHCenter},
    {306, 300, 47, 20, "4", 0, Qt::AlignHCenter},
    {60, 38, 280, 20, "Triviales System", 0, Qt::AlignHCenter},
    {162, 360, 96, 20, "Zustand: 0", 15, Qt::AlignLeft},
    {136, 499, 130, 20, "Systemumschalter", 0, Qt::AlignHCenter},
    {170, 551, 61, 20, "0", 15, Qt::AlignHCenter},
}};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vorlix System"));

    QMenu *fileMenu = window.menuBar()->addMenu(QStringLiteral("&File"));
    QAction *quit = fileMenu->addAction(QStringLiteral("&Quit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(quit, &QAction::triggered, &application, &QApplication::quit);
    QAction *info = fileMenu->addAction(QStringLiteral("Info"));
    info->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    info->setShortcutContext(Qt::ApplicationShortcut);

    auto *content = new QWidget;
    content->setFixedSize(400, 600);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, QColor(0x15, 0x29, 0x49));
    palette.setColor(QPalette::WindowText, QColor(0xFE, 0xFF, 0xFE));
    content->setPalette(palette);
    content->setAutoFillBackground(true);
    window.setCentralWidget(content);

    for (const LabelBox &box : kLabels) {
        auto *label = new QLabel(QString::fromUtf8(box.text), content);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(box.horizontal | Qt::AlignVCenter);
        label->setAutoFillBackground(true);
        if (box.pixelSize > 0) {
            QFont font = QApplication::font();
            font.setPixelSize(box.pixelSize);
            label->setFont(font);
        }
        label->setGeometry(box.left, box.top, box.width, box.height);
    }

    bench::ExitAtFirstPaint exitAtFirstPaint(
        [&window](QWidget *painted) { return painted == &window; });
    application.installEventFilter(&exitAtFirstPaint);
    window.show();
    QApplication::exec();
    return 1;
}
