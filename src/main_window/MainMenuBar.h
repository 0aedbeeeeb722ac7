#pragma once

#include "platform/menu.h"

namespace vorlix {

// The program's one menu bar: "&File" with "&Quit" and "Info".
class MainMenuBar : public platform::MenuBar {
    Q_OBJECT
public:
    MainMenuBar();

private:
    void Untitled0();
};

// The menu bar, made at the first call and shared from then on.
class MainMenuBar *MainMenuBar();

} // namespace vorlix
