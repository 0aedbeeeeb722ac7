#include "main.h"

#include "platform/random.h"
#include "resources/resources.h"
#include "shows.h"

#include <array>

namespace vorlix {

namespace {
using CanvasAccessor = main::Ref<main::Canvas> (main::*)() const;

struct Lamp {
    CanvasAccessor canvas;
    platform::PictureLoader litPicture;
};
// In the order of the draw: 0 red, 1 green, 2 yellow, 3 blue.
const std::array<Lamp, 4> kLamps{
    {{&main::cRed, red}, {&main::cGreen, green}, {&main::cYellow, yellow}, {&main::cBlue, blue}}};

// The six inner pictures in the order of their draw, 0 to 5.
const std::array<platform::PictureLoader, 6> kInnerPictures{rot, gruen, gelb, blau, schwarz, weiss};
} // namespace

void main::nontrivialFunc()
{
    const qint64 drawn = platform::random().inRange(0, 3);
    for (qint64 r = 0; r < qint64(kLamps.size()); ++r) {
        if (r != drawn)
            continue;
        (this->*kLamps[r].canvas)()->setBackdrop(kLamps[r].litPicture());
        for (qint64 other = 0; other < qint64(kLamps.size()); ++other) {
            if (other != r)
                (this->*kLamps[other].canvas)()->setBackdrop(lightOff());
        }
        break;
    }
    zustandRot();
    zustandGruen();
    zustandGelb();
    zustandBlau();
}

void main::sechsBilder()
{
    const qint64 drawn = platform::random().inRange(0, 5);
    if (drawn >= 0 && drawn < qint64(kInnerPictures.size()))
        cBild()->setBackdrop(kInnerPictures[drawn]());
}

void main::lampenAus()
{
    cRed()->setBackdrop(lightOff());
    cGreen()->setBackdrop(lightOff());
    cYellow()->setBackdrop(lightOff());
    cBlue()->setBackdrop(lightOff());
}

// The start lamp: the lamp of an active switch, if any, in the order red, green, yellow, blue.
void main::trivialFunc()
{
    if (shows(cRedSwitch(), switch_red_active)) {
        cRed()->setBackdrop(red());
        cGreen()->setBackdrop(lightOff());
        cYellow()->setBackdrop(lightOff());
        cBlue()->setBackdrop(lightOff());
    } else if (shows(cGreenSwitch(), switch_green_active)) {
        cRed()->setBackdrop(lightOff());
        cGreen()->setBackdrop(green());
        cYellow()->setBackdrop(lightOff());
        cBlue()->setBackdrop(lightOff());
    } else if (shows(cYellowSwitch(), switch_yellow_active)) {
        cYellow()->setBackdrop(yellow());
        cRed()->setBackdrop(lightOff());
        cGreen()->setBackdrop(lightOff());
        cBlue()->setBackdrop(lightOff());
    } else if (shows(cBlueSwitch(), switch_blue_active)) {
        cYellow()->setBackdrop(lightOff());
        cRed()->setBackdrop(lightOff());
        cGreen()->setBackdrop(lightOff());
        cBlue()->setBackdrop(blue());
    }
}

// Methods that nothing calls; they belong to the window all the same.
void main::vierBilder()
{
    const qint64 drawn = platform::random().inRange(0, 3);
    if (drawn >= 0 && drawn < 4)
        cBild()->setBackdrop(kInnerPictures[drawn]());
}

void main::roteTasteNonTrivial()
{
    static constexpr std::array<const char *, 4> kAlarms{"Alarm Rot", "Alarm Grün", "Alarm Gelb",
                                                         "Alarm Blau"};
    for (std::size_t lamp = 0; lamp < kLamps.size(); ++lamp) {
        if (shows(cRedSwitch(), switch_red_active) &&
            shows((this->*kLamps[lamp].canvas)(), kLamps[lamp].litPicture)) {
            countTrivial()->setText(QString::fromUtf8(kAlarms[lamp]));
            return;
        }
    }
}

void main::clickCounter() {}

void main::vorlixOn() {}

} // namespace vorlix
