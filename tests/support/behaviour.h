#pragma once

// What the tests of the main window's behaviour share: the colours of the switches and lamps,
// the inner pictures, and a snapshot of everything the main window shows.

#include "support/program.h"

#include "platform/controls.h"
#include "platform/picture.h"
#include "resources/resources.h"

#include <QDeadlineTimer>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>

namespace behaviour {

using Main = class vorlix::main;
using CanvasAccessor = platform::Ref<platform::Canvas> (vorlix::main::*)() const;
using PictureLoader = platform::PicturePtr (*)();
using SoundLoader = vorlix::SoundLoader;

// One colour of the window: input switch n (1 to 4), its lamp and its two sounds.
struct Colour {
    const char *name;
    CanvasAccessor inputSwitch;
    PictureLoader normalPicture;
    PictureLoader activePicture;
    CanvasAccessor lamp;
    PictureLoader litPicture;
    SoundLoader trivialSound;
    SoundLoader nontrivialSound;
};

// In the colour order red, green, yellow, blue, which is also the order of the lamp draw.
inline const std::array<Colour, 4> &colours()
{
    static const std::array<Colour, 4> table{{
        {"red", &Main::cRedSwitch, vorlix::switch_red, vorlix::switch_red_active, &Main::cRed,
         vorlix::red, vorlix::beep21, vorlix::beep22},
        {"green", &Main::cGreenSwitch, vorlix::switch_green, vorlix::switch_green_active,
         &Main::cGreen, vorlix::green, vorlix::beep23, vorlix::beep24},
        {"yellow", &Main::cYellowSwitch, vorlix::switch_yellow, vorlix::switch_yellow_active,
         &Main::cYellow, vorlix::yellow, vorlix::beep25, vorlix::beep26},
        {"blue", &Main::cBlueSwitch, vorlix::switch_blue, vorlix::switch_blue_active, &Main::cBlue,
         vorlix::blue, vorlix::beep27, vorlix::beep28},
    }};
    return table;
}

struct InnerPicture {
    const char *name;
    PictureLoader picture;
};

// In the order of their draw, 0 to 5.
inline const std::array<InnerPicture, 6> &innerPictures()
{
    static const std::array<InnerPicture, 6> table{{{"rot", vorlix::rot},
                                                    {"gruen", vorlix::gruen},
                                                    {"gelb", vorlix::gelb},
                                                    {"blau", vorlix::blau},
                                                    {"schwarz", vorlix::schwarz},
                                                    {"weiss", vorlix::weiss}}};
    return table;
}

inline platform::Canvas *switchCanvas(Main *window, int colour)
{
    return (window->*colours()[colour].inputSwitch)().get();
}

inline platform::Canvas *lampCanvas(Main *window, int colour)
{
    return (window->*colours()[colour].lamp)().get();
}

// The lamps that show their own lit picture, by colour index.
inline QList<int> litLamps(Main *window)
{
    QList<int> lit;
    for (int colour = 0; colour < 4; ++colour) {
        if (lampCanvas(window, colour)->backdrop() == colours()[colour].litPicture())
            lit.append(colour);
    }
    return lit;
}

// Whether every lamp that is not lit shows the off picture.
inline bool othersShowLightOff(Main *window, const QList<int> &lit)
{
    for (int colour = 0; colour < 4; ++colour) {
        if (!lit.contains(colour) && lampCanvas(window, colour)->backdrop() != vorlix::lightOff())
            return false;
    }
    return true;
}

// The input switches that show their active picture; the others must show their normal one.
inline QList<int> activeSwitches(Main *window)
{
    QList<int> active;
    for (int colour = 0; colour < 4; ++colour) {
        const platform::PicturePtr shown = switchCanvas(window, colour)->backdrop();
        if (shown == colours()[colour].activePicture())
            active.append(colour);
        else if (shown != colours()[colour].normalPicture())
            active.append(-1 - colour);
    }
    return active;
}

// The index of the inner picture that the box shows; -1 for none, -2 for anything else.
inline int innerPictureIndex(Main *window)
{
    const platform::PicturePtr shown = window->cBild()->backdrop();
    if (!shown)
        return -1;
    for (int index = 0; index < 6; ++index) {
        if (shown == innerPictures()[index].picture())
            return index;
    }
    return -2;
}

// Everything the main window shows that a handler could change.
struct Snapshot {
    QList<const void *> backdrops;
    QStringList texts;
    QList<bool> shown;
    int timerMode = -1;
    bool timerRunning = false;

    bool operator==(const Snapshot &other) const = default;
};

inline Snapshot snapshot(Main *window)
{
    Snapshot s;
    for (auto canvas : {&Main::cRedSwitch, &Main::cGreenSwitch, &Main::cYellowSwitch,
                        &Main::cBlueSwitch, &Main::cRed, &Main::cGreen, &Main::cYellow,
                        &Main::cBlue, &Main::cSchalter, &Main::cSchaltung, &Main::cBild}) {
        const platform::Canvas *control = (window->*canvas)().get();
        s.backdrops.append(control->backdrop().get());
        s.shown.append(!control->isHidden());
    }
    for (auto label : {&Main::countTrivial, &Main::taste, &Main::LabelSystem, &Main::LabelVQ,
                       &Main::LabelSystemumschalter}) {
        const platform::Label *control = (window->*label)().get();
        s.texts.append(control->text());
        s.shown.append(!control->isHidden());
    }
    s.shown.append(window->isVisible());
    s.timerMode = int(window->UpdateTimer()->mode());
    s.timerRunning = window->UpdateTimer()->isRunning();
    return s;
}

inline char *toString(const Snapshot &s)
{
    QStringList backdrops;
    for (const void *backdrop : s.backdrops)
        backdrops.append(QString::number(quintptr(backdrop), 16));
    QStringList shown;
    for (bool on : s.shown)
        shown.append(on ? QStringLiteral("1") : QStringLiteral("0"));
    const QString text =
        QStringLiteral("backdrops [%1] texts [%2] shown [%3] timer %4 %5")
            .arg(backdrops.join(u' '), s.texts.join(u'|'), shown.join(QString()))
            .arg(s.timerMode)
            .arg(s.timerRunning ? QStringLiteral("running") : QStringLiteral("stopped"));
    return qstrdup(text.toUtf8().constData());
}

// The state a press names, as the user reads it: a block of 24 per switch, six per lamp. The
// red switch counts its lamps red, green, yellow, blue and names gelb before gruen with the red
// lamp; the other switches count their lamps green, red, yellow, blue.
inline QString expectedState(int pressed, int picture, int lamp)
{
    static constexpr std::array<int, 4> kRedSwitchLampPlace{0, 1, 2, 3};
    static constexpr std::array<int, 4> kOtherSwitchLampPlace{1, 0, 2, 3};
    const int lampPlace = pressed == 0 ? kRedSwitchLampPlace[lamp] : kOtherSwitchLampPlace[lamp];
    int picturePlace = picture;
    if (pressed == 0 && lamp == 0 && (picture == 1 || picture == 2))
        picturePlace = 3 - picture;
    const int number = 24 * pressed + 6 * lampPlace + picturePlace + 1;
    static const QSet<int> kTrailingBlank{31, 37, 43, 55, 61, 67, 79, 85, 91};
    return QStringLiteral("Zustand %1%2")
        .arg(number)
        .arg(kTrailingBlank.contains(number) ? QStringLiteral(" ") : QString());
}

// Whether the trivial system is selected, as the program itself reads it.
inline bool trivialSelected(Main *window)
{
    return window->cSchalter()->backdrop() == vorlix::schalter_off();
}

// A real click on the system switch.
inline void pressSystemSwitch(Main *window)
{
    testsupport::press(window->cSchalter().get());
}

// A real click on input switch n (colour index 0 to 3).
inline void pressInputSwitch(Main *window, int colour)
{
    testsupport::press(switchCanvas(window, colour));
}

} // namespace behaviour
