#pragma once

#include <array>

namespace vorlix::state_table {

// The four colours in their order: switches and lamps 1 to 4, and the lamp draw 0 to 3.
enum class Colour { Red, Green, Yellow, Blue };

// The six pictures of the inner box in the order of their draw, 0 to 5.
enum class InnerPicture { Rot, Gruen, Gelb, Blau, Schwarz, Weiss };

// One state: the picture the inner box shows, the lamp lit, and the text that names the state.
struct StateRow {
    InnerPicture innerPicture;
    Colour lamp;
    const char *text;
};

// The states of one input switch, its 24 rows in the order they are tried.
struct StateTable {
    Colour inputSwitch;
    std::array<StateRow, 24> rows;
};

extern const StateTable kRot;
extern const StateTable kGruen;
extern const StateTable kGelb;
extern const StateTable kBlau;

} // namespace vorlix::state_table
