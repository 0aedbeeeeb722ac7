/*
 * Builds the About window. CreateControls turns a static table of five designs into controls, and
 * only the web label gets handlers: a click opens the maker's page and hovering shows a hand
 * cursor. Show stores its flag, writes the name, version and notice into the three Stat labels,
 * then makes the window visible. A mouse-down that the window itself receives closes it.
 */
#include "AboutWindow.h"

#include "platform/runtime.h"
#include "resources/resources.h"

#include <array>

namespace vorlix {

// The maker's values: the address shown, the page opened (another address) and the notice.
const char *const AboutWindow::kWebAddressShown = "www.example.org";
// LabelWeb_MouseDown converts this with fromLatin1, so the page must stay in Latin-1 characters.
const char *const AboutWindow::kWebPage = "https://www.example.org/vorlix-system/";
const char *const AboutWindow::kRightsNotice = "© 2026 Vorlix System\rAlle Rechte vorbehalten.";

namespace {
// Runs during static initialisation and names the events this class handles, which match its
// Layout, CreateControls and Event_MouseDown overrides. The comma expression yields true, so the
// call can initialise a variable.
const bool s_eventsRegistered =
    (platform::registerHandledEvents(AboutWindow::className,
                                     {"Layout", "CreateControls", "MouseDown"}),
     true);

// A 253 by 238 window that cannot be resized, has only a close button and a single-blank title,
// and is centred on the screen.
constexpr platform::WindowDesign kWindowDesign{
    .width = 253,
    .height = 238,
    .minimumWidth = 64,
    .minimumHeight = 64,
    .maximumWidth = 32000,
    .maximumHeight = 32000,
    .type = platform::WindowType::Movable,
    .title = " ",
    .hasCloseButton = true,
    .hasMaximizeButton = false,
    .hasMinimizeButton = false,
    .hasFullScreenButton = false,
    .resizeable = false,
    .defaultLocation = platform::WindowLocation::CentredOnScreen,
    .visible = true,
    .backgroundColor = 0x00284F89,
    .menuBarVisible = false,
};

constexpr quint32 kLightBlue = 0x00A4C9ED;

const std::array<platform::ControlDesign, 5> &controlDesigns()
{
    using platform::ControlKind;
    // Built on the first call and returned by reference, so every CreateControls call uses the
    // same table. SetupWindow overwrites the texts of the three Stat labels before the window
    // shows.
    static const std::array<platform::ControlDesign, 5> designs{{
        {.kind = ControlKind::Label,
         .name = "StatAppName",
         .left = 1,
         .top = 17,
         .width = 252,
         .height = 16,
         .text = "kAppName",
         .fontSize = 14,
         .bold = true,
         .alignment = platform::TextAlignment::Center,
         .textColor = kLightBlue},
        {.kind = ControlKind::Label,
         .name = "StatAppVersion",
         .left = 1,
         .top = 43,
         .width = 252,
         .height = 12,
         .text = "kAppVersion",
         .fontSize = 10,
         .alignment = platform::TextAlignment::Center,
         .textColor = kLightBlue},
        {.kind = ControlKind::Label,
         .name = "StatAppCopyright",
         .left = 0,
         .top = 184,
         .width = 252,
         .height = 34,
         .text = "kAppCopyright",
         .fontSize = 9,
         .alignment = platform::TextAlignment::Center,
         .textColor = kLightBlue,
         .multiline = true},
        {.kind = ControlKind::Canvas,
         .name = "Canvas1",
         .left = 96,
         .top = 68,
         .width = 65,
         .height = 71,
         .picture = Logo64,
         .transparent = true},
        {.kind = ControlKind::Label,
         .name = "LabelWeb",
         .left = 50,
         .top = 150,
         .width = 153,
         .height = 35,
         .text = AboutWindow::kWebAddressShown,
         .fontSize = 0,
         .alignment = platform::TextAlignment::Center,
         .textColor = 0x00C9C8CA},
    }};
    return designs;
}
} // namespace

AboutWindow::AboutWindow() : platform::Window(AboutWindow::className)
{
    Q_UNUSED(s_eventsRegistered);
}

// This function has the class's name and hides it in the namespace, so the type must be written
// with the class keyword.
class AboutWindow *AboutWindow()
{
    return platform::Window::implicitInstance<class AboutWindow>(AboutWindow::className);
}

void AboutWindow::Layout()
{
    applyDesign(kWindowDesign);
}

void AboutWindow::CreateControls()
{
    CreateControls0();
}

void AboutWindow::CreateControls0()
{
    // The callback is called for each design and returns at once for every design but LabelWeb.
    // LabelWeb() looks the label up by name, so the label must already exist when its design is
    // passed.
    createControls(controlDesigns(), [this](const platform::ControlDesign &design) {
        if (std::string_view(design.name) != "LabelWeb")
            return;
        // The platform passes int coordinates, which are widened here to the handler's qint64
        // parameters.
        LabelWeb()->onMouseDown([this](platform::Label *sender, int x, int y) {
            return LabelWeb_MouseDown(sender, x, y);
        });
        LabelWeb()->onMouseEnter([this](platform::Label *sender) { LabelWeb_MouseEnter(sender); });
    });
}

bool AboutWindow::LabelWeb_MouseDown(platform::Label *, qint64, qint64)
{
    platform::showUrl(QString::fromLatin1(kWebPage));
    return false;
}

void AboutWindow::LabelWeb_MouseEnter(platform::Label *sender)
{
    platform::Ref<platform::Label>(sender, "sender")->setMouseCursor(Qt::OpenHandCursor);
}

bool AboutWindow::Event_MouseDown(int, int)
{
    close();
    return false;
}

void AboutWindow::SetupWindow()
{
    StatAppName()->setText(QStringLiteral("VorlixSystem"));
    StatAppVersion()->setText(QStringLiteral("Version 1.0"));
    StatAppCopyright()->setText(QString::fromUtf8(kRightsNotice));
}

// SetupWindow runs before showWindow, so the texts are in place when the window appears.
void AboutWindow::Show(bool useCredits)
{
    UseCredits = useCredits;
    SetupWindow();
    showWindow();
}

} // namespace vorlix
