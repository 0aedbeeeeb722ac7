#pragma once

#include "main.h"
#include "resources/resources.h"
#include "state_table/state_table.h"

#include <array>

namespace vorlix {

using state_table::Colour;
using state_table::InnerPicture;

using CanvasAccessor = main::Ref<main::Canvas> (main::*)() const;

// Everything of the main window that belongs to one colour: its input switch, its lamp, their
// pictures, the switch's sounds and texts, and the orders in which a press touches the others.
// The orders differ from colour to colour and are kept as the window has always made them.
struct ColourRow {
    CanvasAccessor inputSwitch;
    platform::PictureLoader normalPicture;
    platform::PictureLoader activePicture;
    CanvasAccessor lamp;
    platform::PictureLoader litPicture;
    SoundLoader trivialSound;
    SoundLoader nontrivialSound;
    // The trivial state of a press ("Zustand: 1") and the switch's number ("1").
    const char *stateText;
    const char *numberText;
    // The three other switches, in the order a press of this one releases them.
    std::array<Colour, 3> releaseOrder;
    // The lamps set by a trivial press of this switch, its own lamp lit, in this order.
    std::array<Colour, 4> trivialPressLamps;
    // The lamps set when the window opens with this switch active, in this order.
    std::array<Colour, 4> startLamps;
};

// In colour order: red, green, yellow, blue.
extern const std::array<ColourRow, 4> kColours;

inline const ColourRow &colourRow(Colour colour)
{
    return kColours[std::size_t(colour)];
}

// The inner box's pictures in the order of their draw.
extern const std::array<platform::PictureLoader, 6> kInnerPictures;

inline platform::PictureLoader innerPicture(InnerPicture picture)
{
    return kInnerPictures[std::size_t(picture)];
}

} // namespace vorlix
