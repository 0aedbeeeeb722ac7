#pragma once

#include "controls.h"
#include "picture.h"

#include <QtGlobal>

namespace platform {

// A colour as the designs write it: 0xAARRGGBB, where AA 00 is opaque.
QColor designColor(quint32 value);

// The window kinds a design names, by their codes. Every kind is an ordinary top-level window
// here; the kind is kept so that a design reads as it was drawn up.
enum class WindowType { Document = 0, Movable = 1, Floating = 3 };

// Where a window designed visible first stands: where the desktop puts a new window, or centred
// on the screen.
enum class WindowLocation { Desktop = 0, CentredOnScreen = 2 };

// A window's own design settings, applied in this order.
struct WindowDesign {
    int width = 0;
    int height = 0;
    int minimumWidth = 64;
    int minimumHeight = 64;
    int maximumWidth = 32000;
    int maximumHeight = 32000;
    WindowType type = WindowType::Document;
    const char *title = "";
    bool hasCloseButton = true;
    bool hasMaximizeButton = false;
    bool hasMinimizeButton = true;
    bool hasFullScreenButton = false;
    bool resizeable = true;
    WindowLocation defaultLocation = WindowLocation::Desktop;
    bool visible = true;
    quint32 backgroundColor = 0x00FFFFFF;
    bool menuBarVisible = true;
};

enum class ControlKind { Label, Canvas, PushButton, Line, Timer, ColorPicker };

using PictureLoader = PicturePtr (*)();

// One control of a window's design. Positions are in the coordinates of the window's content,
// also for a control inside another control.
struct ControlDesign {
    ControlKind kind;
    const char *name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // A canvas's design picture, set before any other setting.
    PictureLoader picture = nullptr;
    // A label's text or a button's caption, UTF-8.
    const char *text = "";
    int fontSize = 0;
    bool bold = false;
    TextAlignment alignment = TextAlignment::Default;
    quint32 textColor = 0x00000000;
    bool multiline = false;
    bool transparent = false;
    bool visible = true;
    bool cancel = false;
    bool isDefault = false;
    // Line: its end points and thickness.
    qreal x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    qreal thickness = 1.0;
    // Timer: mode and period; colour picker: whether it picks alpha.
    TimerMode timerMode = TimerMode::Off;
    int timerPeriod = 0;
    bool hasAlpha = false;
    // The control it sits inside, or null for the window itself. Applied last.
    const char *parent = nullptr;
};

} // namespace platform
