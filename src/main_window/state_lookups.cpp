#include "colours.h"
#include "shows.h"

namespace vorlix {

void main::zustandRot()
{
    lookUpState(state_table::kRot);
}

void main::zustandGruen()
{
    lookUpState(state_table::kGruen);
}

void main::zustandGelb()
{
    lookUpState(state_table::kGelb);
}

void main::zustandBlau()
{
    lookUpState(state_table::kBlau);
}

// The first row whose switch, inner picture and lamp all hold names the state. Each test reads
// its canvas anew and stops the row at once when it fails; no row, no write.
void main::lookUpState(const state_table::StateTable &table)
{
    const ColourRow &own = colourRow(table.inputSwitch);
    for (const state_table::StateRow &row : table.rows) {
        if (!shows((this->*own.inputSwitch)(), own.activePicture))
            continue;
        if (!shows(cBild(), innerPicture(row.innerPicture)))
            continue;
        const ColourRow &lamp = colourRow(row.lamp);
        if (!shows((this->*lamp.lamp)(), lamp.litPicture))
            continue;
        countTrivial()->setText(QString::fromUtf8(row.text));
        return;
    }
}

} // namespace vorlix
