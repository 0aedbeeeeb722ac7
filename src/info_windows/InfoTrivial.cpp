/*
 * Builds the trivial-system explanation window. Layout applies the shared explanation design, and
 * CreateControls creates five labels, two picture canvases and a line joining them, all from a
 * static table. The diagram uses the red switch and red lamp pictures that the main window's red
 * row uses. No control is wired, and InfoTrivial() returns the window found by its class name.
 */
#include "InfoTrivial.h"

#include "explanation_design.h"
#include "platform/runtime.h"
#include "resources/resources.h"

#include <array>

namespace vorlix {

namespace {
const bool s_eventsRegistered =
    (platform::registerHandledEvents(InfoTrivial::className, {"Layout", "CreateControls"}), true);

// Shown in the multiline Label1 above the diagram.
const char *const kParagraph1 =
    "Das System reagiert trivial und synchron. Ist der INPUT in das System ROT, so ist auch der "
    "OUTPUT des Systems ROT. Ist der INPUT GRÜN, so ist auch der OUTPUT GRÜN u.s.w. Das System, "
    "oder die triviale Maschine, ist in ihren Reaktionen in hohem Maße vorhersehbar. Das ist bei "
    "einer Kaffeemaschine oder einem Staubsauger wohl auch wünschenswert.";

// The closing carriage return belongs to the text.
const char *const kParagraph2 =
    "Die Programmierung ist linear und der Programmierer weiß auch ohne Test, was das Ergebnis "
    "sein wird. Für vier Schaltmöglichkeiten, gibt es genau vier Ergebnisse.\r";

const std::array<platform::ControlDesign, 8> &controlDesigns()
{
    using platform::ControlKind;
    // Line1 runs at height 293 from x 111, inside Canvas1's right edge at 59 + 55 = 114, to x 294,
    // just left of Canvas2 at 298. Its colour is set through textColor.
    static const std::array<platform::ControlDesign, 8> designs{{
        explanationLabel("Label1", 34, 83, 335, 143, kParagraph1, 0,
                         platform::TextAlignment::Center, true),
        explanationLabel("Label2", 122, 20, 156, 20, "Triviales System", 20,
                         platform::TextAlignment::Center, false),
        {.kind = ControlKind::Canvas,
         .name = "Canvas1",
         .left = 59,
         .top = 269,
         .width = 55,
         .height = 56,
         .picture = switch_red,
         .transparent = true},
        {.kind = ControlKind::Canvas,
         .name = "Canvas2",
         .left = 298,
         .top = 281,
         .width = 28,
         .height = 31,
         .picture = red,
         .transparent = true},
        {.kind = ControlKind::Line,
         .name = "Line1",
         .textColor = kWhite,
         .x1 = 111,
         .y1 = 293,
         .x2 = 294,
         .y2 = 293,
         .thickness = 1.0},
        explanationLabel("Label3", 47, 345, 52, 20, "INPUT", 0, platform::TextAlignment::Default,
                         false),
        explanationLabel("Label4", 290, 345, 54, 20, "OUTPUT", 0, platform::TextAlignment::Default,
                         false),
        explanationLabel("Label5", 33, 386, 335, 71, kParagraph2, 0,
                         platform::TextAlignment::Center, true),
    }};
    return designs;
}
} // namespace

InfoTrivial::InfoTrivial() : platform::Window(InfoTrivial::className)
{
    Q_UNUSED(s_eventsRegistered);
}

// Written with the class keyword because this function of the same name hides the type.
class InfoTrivial *InfoTrivial()
{
    return platform::Window::implicitInstance<class InfoTrivial>(InfoTrivial::className);
}

void InfoTrivial::Layout()
{
    applyDesign(kExplanationWindowDesign);
}

void InfoTrivial::CreateControls()
{
    CreateControls0();
}

void InfoTrivial::CreateControls0()
{
    // Called without a callback, so no control gets handlers.
    createControls(controlDesigns());
}

} // namespace vorlix
