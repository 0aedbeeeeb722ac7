/*
 * Defines the constant state tables for the yellow and blue input switches, with the same shape as
 * the red and green tables: 24 rows, one block of six per lamp, and each of the six inner pictures
 * once per block. Both tables order their lamp blocks green, red, yellow, blue, not in the order
 * of their own colour. Numbering continues from the green table, at 48 plus 24 per input. For
 * example, Rot with the red lamp under the yellow input sits in the second block and gives 48 + 6
 * + 0 + 1 = 55. constinit makes these tables ready before any dynamic initialiser that reads them
 * runs.
 */
#include "state_table.h"

namespace vorlix::state_table {

// The states of the yellow input, 49 to 72, and of the blue input, 73 to 96. Three texts of each
// end in a blank; they are written that way.

constinit const StateTable kGelb{
    Colour::Yellow,
    {{
        {InnerPicture::Rot, Colour::Green, "Zustand 49"},
        {InnerPicture::Gruen, Colour::Green, "Zustand 50"},
        {InnerPicture::Gelb, Colour::Green, "Zustand 51"},
        {InnerPicture::Blau, Colour::Green, "Zustand 52"},
        {InnerPicture::Schwarz, Colour::Green, "Zustand 53"},
        {InnerPicture::Weiss, Colour::Green, "Zustand 54"},
        {InnerPicture::Rot, Colour::Red, "Zustand 55 "},
        {InnerPicture::Gruen, Colour::Red, "Zustand 56"},
        {InnerPicture::Gelb, Colour::Red, "Zustand 57"},
        {InnerPicture::Blau, Colour::Red, "Zustand 58"},
        {InnerPicture::Schwarz, Colour::Red, "Zustand 59"},
        {InnerPicture::Weiss, Colour::Red, "Zustand 60"},
        {InnerPicture::Rot, Colour::Yellow, "Zustand 61 "},
        {InnerPicture::Gruen, Colour::Yellow, "Zustand 62"},
        {InnerPicture::Gelb, Colour::Yellow, "Zustand 63"},
        {InnerPicture::Blau, Colour::Yellow, "Zustand 64"},
        {InnerPicture::Schwarz, Colour::Yellow, "Zustand 65"},
        {InnerPicture::Weiss, Colour::Yellow, "Zustand 66"},
        {InnerPicture::Rot, Colour::Blue, "Zustand 67 "},
        {InnerPicture::Gruen, Colour::Blue, "Zustand 68"},
        {InnerPicture::Gelb, Colour::Blue, "Zustand 69"},
        {InnerPicture::Blau, Colour::Blue, "Zustand 70"},
        {InnerPicture::Schwarz, Colour::Blue, "Zustand 71"},
        {InnerPicture::Weiss, Colour::Blue, "Zustand 72"},
    }},
};

// The blue input starts at 72, so Rot with the red lamp gives 72 + 6 + 1 = 79. Weiss with the blue
// lamp gives 72 + 18 + 5 + 1 = 96, the last state of all four tables. Rows with the same picture
// and lamp carry the same offset within each table, so a picture–lamp pair always lands 24 numbers
// apart from one input to the next.
constinit const StateTable kBlau{
    Colour::Blue,
    {{
        {InnerPicture::Rot, Colour::Green, "Zustand 73"},
        {InnerPicture::Gruen, Colour::Green, "Zustand 74"},
        {InnerPicture::Gelb, Colour::Green, "Zustand 75"},
        {InnerPicture::Blau, Colour::Green, "Zustand 76"},
        {InnerPicture::Schwarz, Colour::Green, "Zustand 77"},
        {InnerPicture::Weiss, Colour::Green, "Zustand 78"},
        {InnerPicture::Rot, Colour::Red, "Zustand 79 "},
        {InnerPicture::Gruen, Colour::Red, "Zustand 80"},
        {InnerPicture::Gelb, Colour::Red, "Zustand 81"},
        {InnerPicture::Blau, Colour::Red, "Zustand 82"},
        {InnerPicture::Schwarz, Colour::Red, "Zustand 83"},
        {InnerPicture::Weiss, Colour::Red, "Zustand 84"},
        {InnerPicture::Rot, Colour::Yellow, "Zustand 85 "},
        {InnerPicture::Gruen, Colour::Yellow, "Zustand 86"},
        {InnerPicture::Gelb, Colour::Yellow, "Zustand 87"},
        {InnerPicture::Blau, Colour::Yellow, "Zustand 88"},
        {InnerPicture::Schwarz, Colour::Yellow, "Zustand 89"},
        {InnerPicture::Weiss, Colour::Yellow, "Zustand 90"},
        {InnerPicture::Rot, Colour::Blue, "Zustand 91 "},
        {InnerPicture::Gruen, Colour::Blue, "Zustand 92"},
        {InnerPicture::Gelb, Colour::Blue, "Zustand 93"},
        {InnerPicture::Blau, Colour::Blue, "Zustand 94"},
        {InnerPicture::Schwarz, Colour::Blue, "Zustand 95"},
        {InnerPicture::Weiss, Colour::Blue, "Zustand 96"},
    }},
};

} // namespace vorlix::state_table
