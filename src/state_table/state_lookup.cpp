#include "state_table.h"

#include "main_window/shows.h"

namespace vorlix {

// The first row whose switch, inner picture and lamp all hold names the state. Each test reads
// its canvas anew and stops the row at once when it fails; no row, no write.
void main::lookUpState(const StateTable &table)
{
    for (const StateRow &row : table.rows) {
        if (!shows((this->*table.inputSwitch)(), table.activePicture))
            continue;
        if (!shows(cBild(), row.innerPicture))
            continue;
        if (!shows((this->*row.lamp)(), row.litPicture))
            continue;
        countTrivial()->setText(QString::fromUtf8(row.text));
        return;
    }
}

} // namespace vorlix
