#include "state_table.h"

#include "resources/resources.h"

namespace vorlix {

namespace {
// The states of the red input, 1 to 24, and of the green input, 25 to 48. Three texts
// of the green input end in a blank; they are written that way.

const main::StateTable kRot{&main::cRedSwitch,
                            switch_red_active,
                            {{
                                {rot, &main::cRed, red, "Zustand 1"},
                                {gelb, &main::cRed, red, "Zustand 2"},
                                {gruen, &main::cRed, red, "Zustand 3"},
                                {blau, &main::cRed, red, "Zustand 4"},
                                {schwarz, &main::cRed, red, "Zustand 5"},
                                {weiss, &main::cRed, red, "Zustand 6"},
                                {rot, &main::cGreen, green, "Zustand 7"},
                                {gruen, &main::cGreen, green, "Zustand 8"},
                                {gelb, &main::cGreen, green, "Zustand 9"},
                                {blau, &main::cGreen, green, "Zustand 10"},
                                {schwarz, &main::cGreen, green, "Zustand 11"},
                                {weiss, &main::cGreen, green, "Zustand 12"},
                                {rot, &main::cYellow, yellow, "Zustand 13"},
                                {gruen, &main::cYellow, yellow, "Zustand 14"},
                                {gelb, &main::cYellow, yellow, "Zustand 15"},
                                {blau, &main::cYellow, yellow, "Zustand 16"},
                                {schwarz, &main::cYellow, yellow, "Zustand 17"},
                                {weiss, &main::cYellow, yellow, "Zustand 18"},
                                {rot, &main::cBlue, blue, "Zustand 19"},
                                {gruen, &main::cBlue, blue, "Zustand 20"},
                                {gelb, &main::cBlue, blue, "Zustand 21"},
                                {blau, &main::cBlue, blue, "Zustand 22"},
                                {schwarz, &main::cBlue, blue, "Zustand 23"},
                                {weiss, &main::cBlue, blue, "Zustand 24"},
                            }}};

const main::StateTable kGruen{&main::cGreenSwitch,
                              switch_green_active,
                              {{
                                  {rot, &main::cGreen, green, "Zustand 25"},
                                  {gruen, &main::cGreen, green, "Zustand 26"},
                                  {gelb, &main::cGreen, green, "Zustand 27"},
                                  {blau, &main::cGreen, green, "Zustand 28"},
                                  {schwarz, &main::cGreen, green, "Zustand 29"},
                                  {weiss, &main::cGreen, green, "Zustand 30"},
                                  {rot, &main::cRed, red, "Zustand 31 "},
                                  {gruen, &main::cRed, red, "Zustand 32"},
                                  {gelb, &main::cRed, red, "Zustand 33"},
                                  {blau, &main::cRed, red, "Zustand 34"},
                                  {schwarz, &main::cRed, red, "Zustand 35"},
                                  {weiss, &main::cRed, red, "Zustand 36"},
                                  {rot, &main::cYellow, yellow, "Zustand 37 "},
                                  {gruen, &main::cYellow, yellow, "Zustand 38"},
                                  {gelb, &main::cYellow, yellow, "Zustand 39"},
                                  {blau, &main::cYellow, yellow, "Zustand 40"},
                                  {schwarz, &main::cYellow, yellow, "Zustand 41"},
                                  {weiss, &main::cYellow, yellow, "Zustand 42"},
                                  {rot, &main::cBlue, blue, "Zustand 43 "},
                                  {gruen, &main::cBlue, blue, "Zustand 44"},
                                  {gelb, &main::cBlue, blue, "Zustand 45"},
                                  {blau, &main::cBlue, blue, "Zustand 46"},
                                  {schwarz, &main::cBlue, blue, "Zustand 47"},
                                  {weiss, &main::cBlue, blue, "Zustand 48"},
                              }}};
} // namespace

void main::zustandRot()
{
    lookUpState(kRot);
}

void main::zustandGruen()
{
    lookUpState(kGruen);
}

} // namespace vorlix
