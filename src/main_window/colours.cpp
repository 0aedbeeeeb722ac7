/*
 * Defines the per-colour table and the inner-picture table that input switch presses read. Both
 * are reached by casting an enum value to an index, so the row order must follow the order of the
 * Colour and InnerPicture enums.
 */
#include "colours.h"

namespace vorlix {

namespace {
// Single-letter aliases keep the order arrays below short.
constexpr Colour R = Colour::Red;
constexpr Colour G = Colour::Green;
constexpr Colour Y = Colour::Yellow;
constexpr Colour B = Colour::Blue;
} // namespace

// constinit makes the table constant-initialised, so it holds its values before any dynamic
// initialiser could read it. For example, a press of red releases yellow, blue, then green, and a
// trivial press sets red first, then yellow, green and blue.
constinit const std::array<ColourRow, 4> kColours{{
    {.inputSwitch = &main::cRedSwitch,
     .normalPicture = switch_red,
     .activePicture = switch_red_active,
     .lamp = &main::cRed,
     .litPicture = red,
     .trivialSound = beep21,
     .nontrivialSound = beep22,
     .stateText = "Zustand: 1",
     .numberText = "1",
     .releaseOrder = {Y, B, G},
     .trivialPressLamps = {R, Y, G, B},
     .startLamps = {R, G, Y, B}},
    {.inputSwitch = &main::cGreenSwitch,
     .normalPicture = switch_green,
     .activePicture = switch_green_active,
     .lamp = &main::cGreen,
     .litPicture = green,
     .trivialSound = beep23,
     .nontrivialSound = beep24,
     .stateText = "Zustand: 2",
     .numberText = "2",
     .releaseOrder = {Y, B, R},
     .trivialPressLamps = {G, Y, B, R},
     .startLamps = {R, G, Y, B}},
    {.inputSwitch = &main::cYellowSwitch,
     .normalPicture = switch_yellow,
     .activePicture = switch_yellow_active,
     .lamp = &main::cYellow,
     .litPicture = yellow,
     .trivialSound = beep25,
     .nontrivialSound = beep26,
     .stateText = "Zustand: 3",
     .numberText = "3",
     .releaseOrder = {R, B, G},
     .trivialPressLamps = {Y, R, G, B},
     .startLamps = {Y, R, G, B}},
    {.inputSwitch = &main::cBlueSwitch,
     .normalPicture = switch_blue,
     .activePicture = switch_blue_active,
     .lamp = &main::cBlue,
     .litPicture = blue,
     .trivialSound = beep27,
     .nontrivialSound = beep28,
     .stateText = "Zustand: 4",
     .numberText = "4",
     .releaseOrder = {Y, R, G},
     .trivialPressLamps = {B, Y, G, R},
     .startLamps = {Y, R, G, B}},
}};

// Index i holds the picture for InnerPicture value i.
constinit const std::array<platform::PictureLoader, 6> kInnerPictures{rot,  gruen,   gelb,
                                                                      blau, schwarz, weiss};

} // namespace vorlix
