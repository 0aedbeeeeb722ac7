/*
 * Turns a press of any of the four input switches into one table-driven routine. pressInputSwitch
 * marks the pressed switch active and resets the others. It then runs the trivial or the
 * non-trivial branch, chosen by the picture on cSchalter. Both branches end by showing the
 * switch's number in taste.
 */
#include "colours.h"
#include "shows.h"

namespace vorlix {

// The click coordinates are not used; each switch only passes its colour.
bool main::cRedSwitch_MouseDown(Canvas *sender, qint64, qint64)
{
    return pressInputSwitch(Colour::Red, sender);
}

bool main::cGreenSwitch_MouseDown(Canvas *sender, qint64, qint64)
{
    return pressInputSwitch(Colour::Green, sender);
}

bool main::cYellowSwitch_MouseDown(Canvas *sender, qint64, qint64)
{
    return pressInputSwitch(Colour::Yellow, sender);
}

bool main::cBlueSwitch_MouseDown(Canvas *sender, qint64, qint64)
{
    return pressInputSwitch(Colour::Blue, sender);
}

bool main::pressInputSwitch(Colour colour, Canvas *sender)
{
    const ColourRow &pressed = colourRow(colour);

    // The pressed switch becomes the active one.
    Ref<Canvas>(sender, "sender")->setBackdrop(pressed.activePicture());
    // Each of the three other switches goes back to its normal picture, in the row's release
    // order.
    for (const Colour other : pressed.releaseOrder)
        (this->*colourRow(other).inputSwitch)()->setBackdrop(colourRow(other).normalPicture());

    // The trivial branch runs while the system switch shows schalter_off.
    if (shows(cSchalter(), schalter_off)) {
        // Trivial system: the output is the input.
        setLamps(colour, pressed.trivialPressLamps);
        requireSound(pressed.trivialSound)->play();
        requireSound(pressed.trivialSound)->setVolume(50);
        countTrivial()->setText(QString::fromUtf8(pressed.stateText));
    } else {
        // Non-trivial system: a random lamp, the state named, the next inner picture drawn.
        (this->*pressed.lamp)()->setBackdrop(lightOff());
        nontrivialFunc();
        requireSound(pressed.nontrivialSound)->play();
        requireSound(pressed.nontrivialSound)->setVolume(50);
        sechsBilder();
    }
    taste()->setText(QString::fromUtf8(pressed.numberText));
    return false;
}

} // namespace vorlix
