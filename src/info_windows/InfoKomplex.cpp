/*
 * Builds the complex-system explanation window from fixed designs. Layout applies the shared
 * explanation window design, and CreateControls creates five white labels and one diagram canvas
 * from a static table. No control gets a handler, so the window only displays. InfoKomplex()
 * returns the window found by its class name.
 */
#include "InfoKomplex.h"

#include "explanation_design.h"
#include "platform/runtime.h"
#include "resources/resources.h"

#include <array>

namespace vorlix {

namespace {
// Registers only Layout and CreateControls, the two event members defined in this file.
const bool s_eventsRegistered =
    (platform::registerHandledEvents(InfoKomplex::className, {"Layout", "CreateControls"}), true);

// Two blanks after "unvorhersehbar." and straight double quotes, as written.
const char *const kParagraph1 =
    "Das nichttriviale System reagiert auf Grund einer Vorlix, die zwischen INPUT und OUTPUT das "
    "Ergebnis beeinflussen kann unvorhersehbar.  Wir können nicht wissen, wie die Maschine ihre "
    "Entscheidungen trifft. Innerhalb der Vorlix findet in diesem Fall eine Verzweigung der "
    "Signalverarbeitung über sechs Farbentscheidungen statt, die den Zustand des Systems "
    "beeinflussen. Das System wird somit komplexer und ist nicht mehr vollständig vorhersehbar. "
    "Bei einem komplexen System, sind die Ähnlichkeiten mit dem Menschen als \"nichttriviale "
    "Maschine\" unübersehbar. Das Ergebnis von Entscheidungen kann auch als vergangenheitsbezogen "
    "beschrieben werden. Abhängig von einem vormaligen Zustand, entsteht die Entscheidung für "
    "einen nächsten Zustand. Die Maschine benötigt dazu also ein Gedächtnis.";

// Shown in Label5, a multiline label below the diagram.
const char *const kParagraph2 =
    "Die Programmierung ist komplexer und der Programmierer weiß selbst nicht mehr, was das "
    "Ergebnis sein wird. In diesem Fall entstehen 96 Entscheidungsmöglichkeiten.";

const std::array<platform::ControlDesign, 6> &controlDesigns()
{
    // Label3 and Label4 sit at top 459, just under Canvas1, whose bottom edge is 199 + 257 = 456.
    // Label1 and Label5 start at left 34 and end at 34 + 335 = 369, inside the 400-wide window.
    static const std::array<platform::ControlDesign, 6> designs{{
        explanationLabel("Label1", 34, 52, 335, 297, kParagraph1, 13,
                         platform::TextAlignment::Center, true),
        explanationLabel("Label2", 99, 20, 195, 20, "Komplexes System", 20,
                         platform::TextAlignment::Center, false),
        explanationLabel("Label3", 74, 459, 52, 20, "INPUT", 0, platform::TextAlignment::Default,
                         false),
        explanationLabel("Label4", 275, 459, 54, 20, "OUTPUT", 0, platform::TextAlignment::Default,
                         false),
        explanationLabel("Label5", 34, 509, 335, 71, kParagraph2, 0,
                         platform::TextAlignment::Center, true),
        {.kind = platform::ControlKind::Canvas,
         .name = "Canvas1",
         .left = 0,
         .top = 199,
         .width = 397,
         .height = 257,
         .picture = komplex1,
         .transparent = true},
    }};
    return designs;
}
} // namespace

InfoKomplex::InfoKomplex() : platform::Window(InfoKomplex::className)
{
    Q_UNUSED(s_eventsRegistered);
}

// The class keyword names the type, because this function of the same name hides it.
class InfoKomplex *InfoKomplex()
{
    return platform::Window::implicitInstance<class InfoKomplex>(InfoKomplex::className);
}

void InfoKomplex::Layout()
{
    applyDesign(kExplanationWindowDesign);
}

void InfoKomplex::CreateControls()
{
    CreateControls0();
}

void InfoKomplex::CreateControls0()
{
    // No callback is passed here, unlike in the main and About windows, so no control is wired.
    createControls(controlDesigns());
}

} // namespace vorlix
