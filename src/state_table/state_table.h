#pragma once

#include "main_window/main.h"
#include "platform/design.h"

#include <array>

namespace vorlix {

using CanvasAccessor = main::Ref<main::Canvas> (main::*)() const;

// One state: the inner picture, the lamp lit with its picture, and the text that names it.
struct StateRow {
    platform::PictureLoader innerPicture;
    CanvasAccessor lamp;
    platform::PictureLoader litPicture;
    const char *text;
};

// The lookup of one input switch: its switch and active picture and its 24 rows in the order
// they are tried.
struct main::StateTable {
    CanvasAccessor inputSwitch;
    platform::PictureLoader activePicture;
    std::array<StateRow, 24> rows;
};

} // namespace vorlix
