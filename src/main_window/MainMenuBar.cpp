/*
 * Builds the menu bar in its constructor and hands out one shared instance through MainMenuBar(),
 * which main's Layout installs.
 */
#include "MainMenuBar.h"

#include <memory>

namespace vorlix {

MainMenuBar::MainMenuBar()
{
    Untitled0();
}

void MainMenuBar::Untitled0()
{
    auto *fileMenu = new platform::MenuItem;
    fileMenu->setName(QStringLiteral("FileMenu"));
    fileMenu->setAutoEnabled(true);
    fileMenu->setText(QStringLiteral("&File"));
    fileMenu->setVisible(true);
    fileMenu->setShortcut(QString());
    addMenu(fileMenu);

    auto *fileQuit = new platform::QuitMenuItem;
    fileQuit->setName(QStringLiteral("FileQuit"));
    fileQuit->setAutoEnabled(true);
    fileQuit->setText(QStringLiteral("&Quit"));
    fileQuit->setVisible(true);
    fileQuit->setShortcut(QStringLiteral("Cmd+Q"));
    // The item is added under the menu found by its name, so FileMenu's setName must come before
    // this lookup.
    child(QStringLiteral("FileMenu"))->addMenu(fileQuit);

    auto *fileInfo = new platform::ApplicationMenuItem;
    fileInfo->setName(QStringLiteral("FileInfo"));
    fileInfo->setAutoEnabled(true);
    fileInfo->setText(QStringLiteral("Info"));
    fileInfo->setVisible(true);
    fileInfo->setShortcut(QStringLiteral("Cmd+I"));
    // main's AddMenuHandlers attaches this item's action by the name FileInfo.
    child(QStringLiteral("FileMenu"))->addMenu(fileInfo);
}

class MainMenuBar *MainMenuBar()
{
    // Set only once the menu is built: a failure leaves it empty for the next call.
    static class MainMenuBar *s_menuBar = nullptr;
    // Only the first call constructs the bar; later calls return the same pointer.
    if (!s_menuBar)
        s_menuBar = new class MainMenuBar;
    return s_menuBar;
}

} // namespace vorlix
