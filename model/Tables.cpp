// The particle tables, created before the window: ions first, then electrons.
#include "model/Electron.h"
#include "model/Ion.h"

Ion Ions[IonCount];
Electron Electrons[ElectronCount];
