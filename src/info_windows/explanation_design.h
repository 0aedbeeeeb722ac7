/*
 * Holds what InfoKomplex and InfoTrivial share: the window design both apply in Layout, and a
 * constexpr helper for their white labels.
 */
#pragma once

#include "platform/design.h"

namespace vorlix {

// What the two explanation windows share: 400 x 600, fixed, on the main window's navy.
constexpr platform::WindowDesign kExplanationWindowDesign{
    .width = 400,
    .height = 600,
    .minimumWidth = 400,
    .minimumHeight = 600,
    .maximumWidth = 400,
    .maximumHeight = 600,
    .type = platform::WindowType::Floating,
    .title = "Untitled",
    .hasCloseButton = true,
    .hasMaximizeButton = true,
    .hasMinimizeButton = true,
    .hasFullScreenButton = false,
    .resizeable = true,
    .defaultLocation = platform::WindowLocation::Desktop,
    .visible = true,
    .backgroundColor = 0x00152949,
    .menuBarVisible = true,
};

// The colour of every explanation label and of InfoTrivial's line.
constexpr quint32 kWhite = 0x00FFFFFF;

// Fills only the label fields that the two windows vary. The kind, the white text and the opaque
// background are fixed, and fields not named keep their defaults. Because it is constexpr, it can
// appear in the static design tables.
constexpr platform::ControlDesign explanationLabel(const char *name, int left, int top, int width,
                                                   int height, const char *text, int fontSize,
                                                   platform::TextAlignment alignment,
                                                   bool multiline)
{
    return {.kind = platform::ControlKind::Label,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .text = text,
            .fontSize = fontSize,
            .alignment = alignment,
            .textColor = kWhite,
            .multiline = multiline,
            .transparent = false};
}

} // namespace vorlix
