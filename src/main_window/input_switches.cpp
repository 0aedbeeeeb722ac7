#include "main.h"

#include "resources/resources.h"
#include "shows.h"

#include <array>

namespace vorlix {

using CanvasAccessor = main::Ref<main::Canvas> (main::*)() const;

struct main::InputSwitch {
    platform::PictureLoader activePicture;
    // The three other switches, in the order they are released.
    std::array<std::pair<CanvasAccessor, platform::PictureLoader>, 3> others;
    CanvasAccessor ownLamp;
    platform::PictureLoader litPicture;
    // The lamps turned off in the trivial system, in this order.
    std::array<CanvasAccessor, 3> lampsOff;
    SoundLoader trivialSound;
    SoundLoader nontrivialSound;
    const char *stateText;
    const char *numberText;
};

namespace {
const main::InputSwitch kRedSwitch{switch_red_active,
                                   {{{&main::cYellowSwitch, switch_yellow},
                                     {&main::cBlueSwitch, switch_blue},
                                     {&main::cGreenSwitch, switch_green}}},
                                   &main::cRed,
                                   red,
                                   {&main::cYellow, &main::cGreen, &main::cBlue},
                                   beep21,
                                   beep22,
                                   "Zustand: 1",
                                   "1"};
const main::InputSwitch kGreenSwitch{switch_green_active,
                                     {{{&main::cYellowSwitch, switch_yellow},
                                       {&main::cBlueSwitch, switch_blue},
                                       {&main::cRedSwitch, switch_red}}},
                                     &main::cGreen,
                                     green,
                                     {&main::cYellow, &main::cBlue, &main::cRed},
                                     beep23,
                                     beep24,
                                     "Zustand: 2",
                                     "2"};
const main::InputSwitch kYellowSwitch{switch_yellow_active,
                                      {{{&main::cRedSwitch, switch_red},
                                        {&main::cBlueSwitch, switch_blue},
                                        {&main::cGreenSwitch, switch_green}}},
                                      &main::cYellow,
                                      yellow,
                                      {&main::cRed, &main::cGreen, &main::cBlue},
                                      beep25,
                                      beep26,
                                      "Zustand: 3",
                                      "3"};
const main::InputSwitch kBlueSwitch{switch_blue_active,
                                    {{{&main::cYellowSwitch, switch_yellow},
                                      {&main::cRedSwitch, switch_red},
                                      {&main::cGreenSwitch, switch_green}}},
                                    &main::cBlue,
                                    blue,
                                    {&main::cYellow, &main::cGreen, &main::cRed},
                                    beep27,
                                    beep28,
                                    "Zustand: 4",
                                    "4"};
} // namespace

bool main::cRedSwitch_MouseDown(Canvas *sender, qint64, qint64)
{
    return pressInputSwitch(kRedSwitch, sender);
}

bool main::cGreenSwitch_MouseDown(Canvas *sender, qint64, qint64)
{
    return pressInputSwitch(kGreenSwitch, sender);
}

bool main::cYellowSwitch_MouseDown(Canvas *sender, qint64, qint64)
{
    return pressInputSwitch(kYellowSwitch, sender);
}

bool main::cBlueSwitch_MouseDown(Canvas *sender, qint64, qint64)
{
    return pressInputSwitch(kBlueSwitch, sender);
}

bool main::pressInputSwitch(const InputSwitch &pressed, Canvas *sender)
{
    // The pressed switch becomes the active one.
    Ref<Canvas>(sender, "sender")->setBackdrop(pressed.activePicture());
    for (const auto &[other, normalPicture] : pressed.others)
        (this->*other)()->setBackdrop(normalPicture());

    if (shows(cSchalter(), schalter_off)) {
        // Trivial system: the output is the input.
        (this->*pressed.ownLamp)()->setBackdrop(pressed.litPicture());
        for (const CanvasAccessor lamp : pressed.lampsOff)
            (this->*lamp)()->setBackdrop(lightOff());
        requireSound(pressed.trivialSound)->play();
        requireSound(pressed.trivialSound)->setVolume(50);
        countTrivial()->setText(QString::fromUtf8(pressed.stateText));
    } else {
        // Non-trivial system: a random lamp, the state named, the next inner picture drawn.
        (this->*pressed.ownLamp)()->setBackdrop(lightOff());
        nontrivialFunc();
        requireSound(pressed.nontrivialSound)->play();
        requireSound(pressed.nontrivialSound)->setVolume(50);
        sechsBilder();
    }
    taste()->setText(QString::fromUtf8(pressed.numberText));
    return false;
}

} // namespace vorlix
