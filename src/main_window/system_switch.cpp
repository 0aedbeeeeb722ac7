/*
 * Switches the window between the trivial and the non-trivial system when the system switch is
 * pressed, and passes each timer tick to berechnenVorlix. The switch's own backdrop holds the
 * current system: schalter_off means trivial, so a press flips the picture and then resets the
 * lamps, the inner picture, the labels, visibility and the update timer to match. An open info
 * window is swapped for the one of the new system.
 */
#include "main.h"

#include "info_windows/InfoKomplex.h"
#include "info_windows/InfoTrivial.h"
#include "resources/resources.h"
#include "shows.h"

namespace vorlix {

bool main::cSchalter_MouseDown(Canvas *sender, qint64, qint64)
{
    const Ref<Canvas> schalter(sender, "sender");
    // Any other backdrop, null included, counts as the non-trivial system and sends the window
    // back to the trivial one.
    if (shows(schalter, schalter_off)) {
        // To the non-trivial system.
        schalter->setBackdrop(schalter_on());
        lampenAus();
        cBild()->setBackdrop(nullptr);
        LabelSystem()->setText(QStringLiteral("Komplexes System"));
        requireSound(beep06)->play();
        requireSound(beep06)->setVolume(50);
        // The state label keeps the last trivial state until the second press names one.
        countTrivial()->setVisible(true);
        taste()->setText(QStringLiteral("0"));
        cBild()->setVisible(true);
        cSchaltung()->setVisible(true);
        LabelVQ()->setVisible(true);
        // Multiple makes the timer act repeatedly, once every period; Off below stops it.
        UpdateTimer()->setMode(platform::TimerMode::Multiple);
        // Only an open info window is swapped; a closed one stays closed.
        if (InfoTrivial()->isVisible()) {
            InfoTrivial()->setVisible(false);
            InfoKomplex()->setVisible(true);
        }
    } else {
        // Back to the trivial system.
        schalter->setBackdrop(schalter_off());
        lampenAus();
        cBild()->setBackdrop(nullptr);
        LabelSystem()->setText(QStringLiteral("Triviales System"));
        requireSound(beep06)->play();
        requireSound(beep06)->setVolume(50);
        taste()->setText(QStringLiteral("0"));
        cBild()->setVisible(false);
        cSchaltung()->setVisible(false);
        countTrivial()->setVisible(true);
        // Going back always resets the state label to state 0.
        countTrivial()->setText(QStringLiteral("Zustand: 0"));
        UpdateTimer()->setMode(platform::TimerMode::Off);
        if (InfoKomplex()->isVisible()) {
            InfoTrivial()->setVisible(true);
            InfoKomplex()->setVisible(false);
        }
    }
    return false;
}

void main::UpdateTimer_Action(Timer *)
{
    berechnenVorlix();
}

void main::berechnenVorlix() {}

} // namespace vorlix
