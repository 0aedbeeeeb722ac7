#include "state_table.h"

#include "resources/resources.h"

namespace vorlix {

namespace {
// The states of the yellow input, 49 to 72, and of the blue input, 73 to 96. Three texts
// of each end in a blank; they are written that way.

const main::StateTable kGelb{&main::cYellowSwitch,
                             switch_yellow_active,
                             {{
                                 {rot, &main::cGreen, green, "Zustand 49"},
                                 {gruen, &main::cGreen, green, "Zustand 50"},
                                 {gelb, &main::cGreen, green, "Zustand 51"},
                                 {blau, &main::cGreen, green, "Zustand 52"},
                                 {schwarz, &main::cGreen, green, "Zustand 53"},
                                 {weiss, &main::cGreen, green, "Zustand 54"},
                                 {rot, &main::cRed, red, "Zustand 55 "},
                                 {gruen, &main::cRed, red, "Zustand 56"},
                                 {gelb, &main::cRed, red, "Zustand 57"},
                                 {blau, &main::cRed, red, "Zustand 58"},
                                 {schwarz, &main::cRed, red, "Zustand 59"},
                                 {weiss, &main::cRed, red, "Zustand 60"},
                                 {rot, &main::cYellow, yellow, "Zustand 61 "},
                                 {gruen, &main::cYellow, yellow, "Zustand 62"},
                                 {gelb, &main::cYellow, yellow, "Zustand 63"},
                                 {blau, &main::cYellow, yellow, "Zustand 64"},
                                 {schwarz, &main::cYellow, yellow, "Zustand 65"},
                                 {weiss, &main::cYellow, yellow, "Zustand 66"},
                                 {rot, &main::cBlue, blue, "Zustand 67 "},
                                 {gruen, &main::cBlue, blue, "Zustand 68"},
                                 {gelb, &main::cBlue, blue, "Zustand 69"},
                                 {blau, &main::cBlue, blue, "Zustand 70"},
                                 {schwarz, &main::cBlue, blue, "Zustand 71"},
                                 {weiss, &main::cBlue, blue, "Zustand 72"},
                             }}};

const main::StateTable kBlau{&main::cBlueSwitch,
                             switch_blue_active,
                             {{
                                 {rot, &main::cGreen, green, "Zustand 73"},
                                 {gruen, &main::cGreen, green, "Zustand 74"},
                                 {gelb, &main::cGreen, green, "Zustand 75"},
                                 {blau, &main::cGreen, green, "Zustand 76"},
                                 {schwarz, &main::cGreen, green, "Zustand 77"},
                                 {weiss, &main::cGreen, green, "Zustand 78"},
                                 {rot, &main::cRed, red, "Zustand 79 "},
                                 {gruen, &main::cRed, red, "Zustand 80"},
                                 {gelb, &main::cRed, red, "Zustand 81"},
                                 {blau, &main::cRed, red, "Zustand 82"},
                                 {schwarz, &main::cRed, red, "Zustand 83"},
                                 {weiss, &main::cRed, red, "Zustand 84"},
                                 {rot, &main::cYellow, yellow, "Zustand 85 "},
                                 {gruen, &main::cYellow, yellow, "Zustand 86"},
                                 {gelb, &main::cYellow, yellow, "Zustand 87"},
                                 {blau, &main::cYellow, yellow, "Zustand 88"},
                                 {schwarz, &main::cYellow, yellow, "Zustand 89"},
                                 {weiss, &main::cYellow, yellow, "Zustand 90"},
                                 {rot, &main::cBlue, blue, "Zustand 91 "},
                                 {gruen, &main::cBlue, blue, "Zustand 92"},
                                 {gelb, &main::cBlue, blue, "Zustand 93"},
                                 {blau, &main::cBlue, blue, "Zustand 94"},
                                 {schwarz, &main::cBlue, blue, "Zustand 95"},
                                 {weiss, &main::cBlue, blue, "Zustand 96"},
                             }}};
} // namespace

void main::zustandGelb()
{
    lookUpState(kGelb);
}

void main::zustandBlau()
{
    lookUpState(kBlau);
}

} // namespace vorlix
