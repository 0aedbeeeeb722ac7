/*
 * Defines the constant state tables for the red and green input switches. Each table holds 24 rows
 * in four blocks of six, one block per lit lamp, and runs through the six inner pictures within
 * each block. constinit requires constant initialisation, so the tables are filled before any
 * dynamic initialiser runs, and code elsewhere can read them during startup without depending on
 * initialisation order. Each table's 24 rows cover every pairing of the six inner pictures with
 * the four lamps exactly once. The red table orders its lamp blocks red, green, yellow, blue. In
 * the red-lamp block it puts Gelb before Gruen, so "Zustand 2" is Gelb with the red lamp.
 */
#include "state_table.h"

namespace vorlix::state_table {

// The states of the red input, 1 to 24, and of the green input, 25 to 48. Three texts of the
// green input end in a blank; they are written that way.

constinit const StateTable kRot{
    Colour::Red,
    {{
        {InnerPicture::Rot, Colour::Red, "Zustand 1"},
        {InnerPicture::Gelb, Colour::Red, "Zustand 2"},
        {InnerPicture::Gruen, Colour::Red, "Zustand 3"},
        {InnerPicture::Blau, Colour::Red, "Zustand 4"},
        {InnerPicture::Schwarz, Colour::Red, "Zustand 5"},
        {InnerPicture::Weiss, Colour::Red, "Zustand 6"},
        {InnerPicture::Rot, Colour::Green, "Zustand 7"},
        {InnerPicture::Gruen, Colour::Green, "Zustand 8"},
        {InnerPicture::Gelb, Colour::Green, "Zustand 9"},
        {InnerPicture::Blau, Colour::Green, "Zustand 10"},
        {InnerPicture::Schwarz, Colour::Green, "Zustand 11"},
        {InnerPicture::Weiss, Colour::Green, "Zustand 12"},
        {InnerPicture::Rot, Colour::Yellow, "Zustand 13"},
        {InnerPicture::Gruen, Colour::Yellow, "Zustand 14"},
        {InnerPicture::Gelb, Colour::Yellow, "Zustand 15"},
        {InnerPicture::Blau, Colour::Yellow, "Zustand 16"},
        {InnerPicture::Schwarz, Colour::Yellow, "Zustand 17"},
        {InnerPicture::Weiss, Colour::Yellow, "Zustand 18"},
        {InnerPicture::Rot, Colour::Blue, "Zustand 19"},
        {InnerPicture::Gruen, Colour::Blue, "Zustand 20"},
        {InnerPicture::Gelb, Colour::Blue, "Zustand 21"},
        {InnerPicture::Blau, Colour::Blue, "Zustand 22"},
        {InnerPicture::Schwarz, Colour::Blue, "Zustand 23"},
        {InnerPicture::Weiss, Colour::Blue, "Zustand 24"},
    }},
};

// In the green table the green-lamp block comes first, followed by red, yellow and blue. A row's
// number is therefore 24 for the input plus six times the block place plus the picture place plus
// one. For example, Rot with the red lamp sits in the second block and gives 24 + 6 + 0 + 1 = 31.
// Gelb with the blue lamp gives 24 + 18 + 2 + 1 = 45.
constinit const StateTable kGruen{
    Colour::Green,
    {{
        {InnerPicture::Rot, Colour::Green, "Zustand 25"},
        {InnerPicture::Gruen, Colour::Green, "Zustand 26"},
        {InnerPicture::Gelb, Colour::Green, "Zustand 27"},
        {InnerPicture::Blau, Colour::Green, "Zustand 28"},
        {InnerPicture::Schwarz, Colour::Green, "Zustand 29"},
        {InnerPicture::Weiss, Colour::Green, "Zustand 30"},
        {InnerPicture::Rot, Colour::Red, "Zustand 31 "},
        {InnerPicture::Gruen, Colour::Red, "Zustand 32"},
        {InnerPicture::Gelb, Colour::Red, "Zustand 33"},
        {InnerPicture::Blau, Colour::Red, "Zustand 34"},
        {InnerPicture::Schwarz, Colour::Red, "Zustand 35"},
        {InnerPicture::Weiss, Colour::Red, "Zustand 36"},
        {InnerPicture::Rot, Colour::Yellow, "Zustand 37 "},
        {InnerPicture::Gruen, Colour::Yellow, "Zustand 38"},
        {InnerPicture::Gelb, Colour::Yellow, "Zustand 39"},
        {InnerPicture::Blau, Colour::Yellow, "Zustand 40"},
        {InnerPicture::Schwarz, Colour::Yellow, "Zustand 41"},
        {InnerPicture::Weiss, Colour::Yellow, "Zustand 42"},
        {InnerPicture::Rot, Colour::Blue, "Zustand 43 "},
        {InnerPicture::Gruen, Colour::Blue, "Zustand 44"},
        {InnerPicture::Gelb, Colour::Blue, "Zustand 45"},
        {InnerPicture::Blau, Colour::Blue, "Zustand 46"},
        {InnerPicture::Schwarz, Colour::Blue, "Zustand 47"},
        {InnerPicture::Weiss, Colour::Blue, "Zustand 48"},
    }},
};

} // namespace vorlix::state_table
