/*
 * Sets up the main window. Static initialisation registers the four events it handles, and Layout
 * installs the shared menu bar and applies the window design. CreateControls creates 24 controls
 * from a table and calls wireEvents for each one, which hooks mouse-down, button and timer
 * handlers by control name. The accessors look controls and menu items up by the same names, so a
 * renamed control must be renamed in every table. On Open, the state label is set back to Zustand:
 * 0.
 */
#include "main.h"

#include "MainMenuBar.h"
#include "info_windows/AboutWindow.h"
#include "platform/runtime.h"
#include "resources/resources.h"

#include <array>

namespace vorlix {

using platform::ControlDesign;
using platform::ControlKind;
using platform::TextAlignment;

namespace {

// The four names match the Layout, CreateControls, AddMenuHandlers and Event_Open members defined
// below.
const bool s_eventsRegistered =
    (platform::registerHandledEvents(main::className,
                                     {"Layout", "CreateControls", "AddMenuHandlers", "Open"}),
     true);

// 400 by 600, with the maximum equal to the size and resizeable false. This is the size of the
// explanation windows, which pbInfo places beside it.
constexpr platform::WindowDesign kWindowDesign{
    .width = 400,
    .height = 600,
    .minimumWidth = 64,
    .minimumHeight = 64,
    .maximumWidth = 400,
    .maximumHeight = 600,
    .type = platform::WindowType::Movable,
    .title = "Vorlix System",
    .hasCloseButton = true,
    .hasMaximizeButton = false,
    .hasMinimizeButton = true,
    .hasFullScreenButton = false,
    .resizeable = false,
    .defaultLocation = platform::WindowLocation::Desktop,
    .visible = true,
    .backgroundColor = 0x00152949,
    .menuBarVisible = true,
};

constexpr quint32 kNearWhite = 0x00FEFFFE;

// Builds an opaque label design. parent stays null unless the name of a containing control is
// given, as for LabelVQ.
ControlDesign label(const char *name, int left, int top, int width, int height, const char *text,
                    int fontSize, TextAlignment alignment, quint32 color, bool visible,
                    const char *parent = nullptr)
{
    return {.kind = ControlKind::Label,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .text = text,
            .fontSize = fontSize,
            .alignment = alignment,
            .textColor = color,
            .transparent = false,
            .visible = visible,
            .parent = parent};
}

// Canvas designs are always transparent. picture may be null, as it is for cBild.
ControlDesign canvas(const char *name, int left, int top, int width, int height,
                     platform::PictureLoader picture, bool visible, const char *parent = nullptr)
{
    return {.kind = ControlKind::Canvas,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .picture = picture,
            .transparent = true,
            .visible = visible,
            .parent = parent};
}

// Every button is 80 by 20, with cancel set and default unset.
ControlDesign button(const char *name, int left, int top, const char *caption)
{
    return {.kind = ControlKind::PushButton,
            .name = name,
            .left = left,
            .top = top,
            .width = 80,
            .height = 20,
            .text = caption,
            .cancel = true,
            .isDefault = false};
}

// The members in creation order. A parent comes before the controls inside it.
const std::array<ControlDesign, 24> &controlDesigns()
{
    // cSchaltung, cBild and LabelVQ start hidden. UpdateTimer is created with its mode off and a
    // period of 100, and ColorPicker1 is given only its alpha flag.
    static const std::array<ControlDesign, 24> designs{{
        {.kind = ControlKind::ColorPicker, .name = "ColorPicker1", .hasAlpha = true},
        label("Label1", 47, 300, 47, 20, "1", 0, TextAlignment::Center, kNearWhite, true),
        label("Label2", 131, 300, 47, 20, "2", 0, TextAlignment::Center, kNearWhite, true),
        label("Label3", 221, 300, 47, 20, "3", 0, TextAlignment::Center, kNearWhite, true),
        label("Label4", 306, 300, 47, 20, "4", 0, TextAlignment::Center, kNearWhite, true),
        canvas("cRedSwitch", 47, 250, 50, 50, switch_red, true),
        canvas("cGreenSwitch", 131, 250, 50, 50, switch_green, true),
        canvas("cYellowSwitch", 221, 250, 50, 50, switch_yellow, true),
        canvas("cBlueSwitch", 304, 250, 50, 50, switch_blue, true),
        canvas("cRed", 59, 99, 25, 25, lightOff, true),
        canvas("cGreen", 144, 99, 25, 25, lightOff, true),
        canvas("cYellow", 237, 99, 25, 25, lightOff, true),
        canvas("cBlue", 318, 99, 25, 25, lightOff, true),
        button("pbBeenden", 278, 561, "Beenden"),
        label("LabelSystem", 60, 38, 280, 20, "Triviales System", 0, TextAlignment::Center,
              kNearWhite, true),
        canvas("cSchalter", 162, 410, 75, 85, schalter_off, true),
        button("pbInfo", 39, 561, "Erklärung"),
        label("countTrivial", 162, 360, 96, 20, "Zustand: 0", 15, TextAlignment::Default,
              kNearWhite, true),
        label("LabelSystemumschalter", 136, 499, 130, 20, "Systemumschalter", 0,
              TextAlignment::Center, kNearWhite, true),
        label("taste", 170, 551, 61, 20, "0", 15, TextAlignment::Center, kNearWhite, true),
        {.kind = ControlKind::Timer,
         .name = "UpdateTimer",
         .timerMode = platform::TimerMode::Off,
         .timerPeriod = 100},
        canvas("cSchaltung", 39, 124, 326, 125, schaltung1, false),
        canvas("cBild", 147, 159, 107, 59, nullptr, false, "cSchaltung"),
        label("LabelVQ", 148, 179, 100, 20, "Vorlix", 0, TextAlignment::Center, 0x00FFFFFF, false,
              "cBild"),
    }};
    return designs;
}

using CanvasHandler = bool (main::*)(platform::Canvas *, qint64, qint64);
using ButtonHandler = void (main::*)(platform::PushButton *);

// Pairs a control's design name with the member that handles its mouse-down.
struct CanvasWiring {
    std::string_view control;
    CanvasHandler mouseDown;
};
// The four input switches and the system switch cSchalter. The names must equal those in
// controlDesigns for wireEvents to find them.
constexpr std::array<CanvasWiring, 5> kMouseDownWiring{{
    {"cRedSwitch", &main::cRedSwitch_MouseDown},
    {"cGreenSwitch", &main::cGreenSwitch_MouseDown},
    {"cYellowSwitch", &main::cYellowSwitch_MouseDown},
    {"cBlueSwitch", &main::cBlueSwitch_MouseDown},
    {"cSchalter", &main::cSchalter_MouseDown},
}};

struct ButtonWiring {
    std::string_view control;
    ButtonHandler action;
};
// The two push buttons and their action members.
constexpr std::array<ButtonWiring, 2> kActionWiring{{
    {"pbBeenden", &main::pbBeenden_Action},
    {"pbInfo", &main::pbInfo_Action},
}};

} // namespace

main::main() : platform::Window(main::className)
{
    Q_UNUSED(s_eventsRegistered);
}

// Written with the class keyword because this function has the type's name and hides it.
class main *main()
{
    return platform::Window::implicitInstance<class main>(main::className);
}

// MainMenuBar() returns one shared bar, so each Layout installs the same instance.
void main::Layout()
{
    installMenuBar(MainMenuBar());
    applyDesign(kWindowDesign);
}

void main::CreateControls()
{
    CreateControls0();
}

void main::CreateControls0()
{
    createControls(controlDesigns(), [this](const ControlDesign &design) { wireEvents(design); });
}

// Compares the design's name with each wiring table and with the timer's name. A control that none
// of them matches, such as a label, gets no handler.
void main::wireEvents(const ControlDesign &design)
{
    const std::string_view name = design.name;
    for (const CanvasWiring &wiring : kMouseDownWiring) {
        if (wiring.control == name) {
            // The lambda copies the member pointer, so each control calls its own handler. The int
            // coordinates are widened to qint64.
            control<Canvas>(name)->onMouseDown(
                [this, handler = wiring.mouseDown](Canvas *sender, int x, int y) {
                    return (this->*handler)(sender, x, y);
                });
        }
    }
    for (const ButtonWiring &wiring : kActionWiring) {
        if (wiring.control == name) {
            control<PushButton>(name)->onAction(
                [this, handler = wiring.action](PushButton *sender) { (this->*handler)(sender); });
        }
    }
    // The timer is matched by name alone, outside the tables, because its handler takes a Timer.
    if (name == "UpdateTimer")
        UpdateTimer()->onAction([this](Timer *sender) { UpdateTimer_Action(sender); });
}

// Control accessors.
main::Ref<platform::DesktopColorPicker> main::ColorPicker1() const
{
    // Each accessor fetches its control by design name on every call.
    return control<platform::DesktopColorPicker>("ColorPicker1");
}
main::Ref<main::Label> main::Label1() const
{
    return control<Label>("Label1");
}
main::Ref<main::Label> main::Label2() const
{
    return control<Label>("Label2");
}
main::Ref<main::Label> main::Label3() const
{
    return control<Label>("Label3");
}
main::Ref<main::Label> main::Label4() const
{
    return control<Label>("Label4");
}
main::Ref<main::Canvas> main::cRedSwitch() const
{
    return control<Canvas>("cRedSwitch");
}
main::Ref<main::Canvas> main::cGreenSwitch() const
{
    return control<Canvas>("cGreenSwitch");
}
main::Ref<main::Canvas> main::cYellowSwitch() const
{
    return control<Canvas>("cYellowSwitch");
}
main::Ref<main::Canvas> main::cBlueSwitch() const
{
    return control<Canvas>("cBlueSwitch");
}
main::Ref<main::Canvas> main::cRed() const
{
    return control<Canvas>("cRed");
}
main::Ref<main::Canvas> main::cGreen() const
{
    return control<Canvas>("cGreen");
}
main::Ref<main::Canvas> main::cYellow() const
{
    return control<Canvas>("cYellow");
}
main::Ref<main::Canvas> main::cBlue() const
{
    return control<Canvas>("cBlue");
}
main::Ref<main::PushButton> main::pbBeenden() const
{
    return control<PushButton>("pbBeenden");
}
main::Ref<main::Label> main::LabelSystem() const
{
    return control<Label>("LabelSystem");
}
main::Ref<main::Canvas> main::cSchalter() const
{
    return control<Canvas>("cSchalter");
}
main::Ref<main::PushButton> main::pbInfo() const
{
    return control<PushButton>("pbInfo");
}
main::Ref<main::Label> main::countTrivial() const
{
    return control<Label>("countTrivial");
}
main::Ref<main::Label> main::LabelSystemumschalter() const
{
    return control<Label>("LabelSystemumschalter");
}
main::Ref<main::Label> main::taste() const
{
    return control<Label>("taste");
}
main::Ref<main::Timer> main::UpdateTimer() const
{
    return control<Timer>("UpdateTimer");
}
main::Ref<main::Canvas> main::cSchaltung() const
{
    return control<Canvas>("cSchaltung");
}
main::Ref<main::Canvas> main::cBild() const
{
    return control<Canvas>("cBild");
}
main::Ref<main::Label> main::LabelVQ() const
{
    return control<Label>("LabelVQ");
}

// The menu.
void main::AddMenuHandlers(QObject *target)
{
    // qobject_cast gives null for any object that is not a main window, and in that case the
    // function throws rather than going on.
    auto *window = qobject_cast<class main *>(target);
    if (!window)
        throw platform::IllegalCastException(
            QStringLiteral("AddMenuHandlers was given an object that is not a main window"));
    // The name must match the item made in MainMenuBar. The lambda captures the window pointer, so
    // the handler calls that window's FileInfo_Action.
    window->addMenuHandler(QStringLiteral("FileInfo"),
                           [window] { return window->FileInfo_Action(); });
}

bool main::FileInfo_Action()
{
    // Shows the About window through its shared accessor, with the flag set.
    AboutWindow()->Show(true);
    return true;
}

namespace {
// Has three outcomes: a missing menu bar throws NilObjectException, a missing item of that name
// returns null, and an item of another class throws IllegalCastException. Only a matching item is
// returned, already cast.
template <class Item> Item *menuItemNamed(const platform::Window &window, const char *name)
{
    platform::MenuBar *bar = window.menuBarModel();
    if (!bar)
        throw platform::NilObjectException(QStringLiteral("the window's menu bar is Nil"));
    platform::MenuItem *item = bar->lookup(QString::fromLatin1(name));
    if (!item)
        return nullptr;
    auto *typed = qobject_cast<Item *>(item);
    if (!typed)
        throw platform::IllegalCastException(
            QStringLiteral("menu item %1 is not of the expected class").arg(name));
    return typed;
}
} // namespace

platform::MenuItem *main::FileMenu() const
{
    return menuItemNamed<platform::MenuItem>(*this, "FileMenu");
}
// MainMenuBar makes FileInfo as an ApplicationMenuItem and FileQuit as a QuitMenuItem, so these
// casts match the built bar.
platform::ApplicationMenuItem *main::FileInfo() const
{
    return menuItemNamed<platform::ApplicationMenuItem>(*this, "FileInfo");
}
platform::QuitMenuItem *main::FileQuit() const
{
    return menuItemNamed<platform::QuitMenuItem>(*this, "FileQuit");
}

// Opening.
void main::Event_Open()
{
    // trivialFunc runs first. Then the state label is shown and set to Zustand: 0, the same as its
    // design text, and vorlixOff runs last.
    trivialFunc();
    countTrivial()->setVisible(true);
    countTrivial()->setText(QStringLiteral("Zustand: 0"));
    vorlixOff();
}

void main::vorlixOff() {}

} // namespace vorlix
