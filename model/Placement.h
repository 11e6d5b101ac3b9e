// Placing the particles on the field view: the ion lattice and the scattered electrons.
#pragma once

void BuildLattice();     // places and draws the 45 ions, column by column
void ScatterElectrons(); // random state for every electron, then its glyph
