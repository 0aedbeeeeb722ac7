#include "main.h"

#include "info_windows/InfoKomplex.h"
#include "info_windows/InfoTrivial.h"
#include "platform/runtime.h"
#include "resources/resources.h"
#include "shows.h"

namespace vorlix {

namespace {
// An explanation window stands with its right edge 2 points over the main window's left edge.
constexpr qint64 kExplanationOffset = 398;

template <class Hidden, class Shown> void showExplanationBesideMain(Hidden hidden, Shown shown)
{
    hidden()->setVisible(false);
    shown()->showWindow();
    shown()->setLeft(vorlix::main()->left() - kExplanationOffset);
    shown()->setTop(vorlix::main()->top());
}
} // namespace

void main::pbInfo_Action(PushButton *)
{
    if (shows(cSchalter(), schalter_off))
        showExplanationBesideMain(InfoKomplex, InfoTrivial);
    else
        showExplanationBesideMain(InfoTrivial, InfoKomplex);
}

void main::pbBeenden_Action(PushButton *)
{
    platform::runtime::quit(0);
}

} // namespace vorlix
