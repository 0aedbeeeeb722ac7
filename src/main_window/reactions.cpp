/*
 * Drives the lamps and the inner picture: it lights a random lamp, draws a random picture, turns
 * all lamps off and picks the start lamp from the first active input switch. Each lamp and switch
 * is reached through a colour row of kColours, whose member pointers name the window's accessors,
 * so every access looks the control up anew. nontrivialFunc lights one lamp and then runs the four
 * state lookups, each of which may overwrite the state label.
 */
#include "colours.h"
#include "platform/random.h"
#include "shows.h"

namespace vorlix {

void main::setLamps(Colour lit, const std::array<Colour, 4> &order)
{
    // Canvas::setBackdrop skips a picture already set, so a lamp already in the wanted state is
    // not repainted.
    for (const Colour colour : order) {
        const ColourRow &lamp = colourRow(colour);
        (this->*lamp.lamp)()->setBackdrop(colour == lit ? lamp.litPicture() : lightOff());
    }
}

void main::nontrivialFunc()
{
    const qint64 drawn = platform::random().inRange(0, 3);
    // The check guards the index whatever the draw: a value outside kColours leaves the lamps as
    // they are, and the lookups below still run.
    if (drawn >= 0 && drawn < qint64(kColours.size())) {
        const ColourRow &lit = kColours[std::size_t(drawn)];
        (this->*lit.lamp)()->setBackdrop(lit.litPicture());
        for (const ColourRow &other : kColours) {
            // Rows are told apart by address, so only the lit row is skipped even if two rows
            // share a picture.
            if (&other != &lit)
                (this->*other.lamp)()->setBackdrop(lightOff());
        }
    }
    // Each lookup writes the label only when its table matches, so when several match, the text of
    // the last matching one stays.
    zustandRot();
    zustandGruen();
    zustandGelb();
    zustandBlau();
}

void main::sechsBilder()
{
    const qint64 drawn = platform::random().inRange(0, 5);
    // A draw outside kInnerPictures leaves the picture unchanged.
    if (drawn >= 0 && drawn < qint64(kInnerPictures.size()))
        cBild()->setBackdrop(kInnerPictures[std::size_t(drawn)]());
}

void main::lampenAus()
{
    for (const ColourRow &colour : kColours)
        (this->*colour.lamp)()->setBackdrop(lightOff());
}

// The start lamp: the lamp of an active switch, if any, in the order red, green, yellow, blue.
void main::trivialFunc()
{
    for (std::size_t colour = 0; colour < kColours.size(); ++colour) {
        if (shows((this->*kColours[colour].inputSwitch)(), kColours[colour].activePicture)) {
            // The loop index doubles as the Colour value, so kColours must be in Colour order;
            // with no active switch the lamps stay as they are.
            setLamps(Colour(colour), kColours[colour].startLamps);
            return;
        }
    }
}

// Methods that nothing calls; they belong to the window all the same.
void main::vierBilder()
{
    const qint64 drawn = platform::random().inRange(0, 3);
    // Only the first four inner pictures can be drawn here.
    if (drawn >= 0 && drawn < 4)
        cBild()->setBackdrop(kInnerPictures[std::size_t(drawn)]());
}

void main::roteTasteNonTrivial()
{
    static constexpr std::array<const char *, 4> kAlarms{"Alarm Rot", "Alarm Grün", "Alarm Gelb",
                                                         "Alarm Blau"};
    for (std::size_t lamp = 0; lamp < kColours.size(); ++lamp) {
        // Only an active red switch sets an alarm, and the text is that of the first lit lamp in
        // kColours order.
        if (shows(cRedSwitch(), switch_red_active) &&
            shows((this->*kColours[lamp].lamp)(), kColours[lamp].litPicture)) {
            countTrivial()->setText(QString::fromUtf8(kAlarms[lamp]));
            return;
        }
    }
}

void main::clickCounter() {}

void main::vorlixOn() {}

} // namespace vorlix
