// The fixed sizes of the metal model: lengths in pixels of the field view, counts in particles.
#pragma once

constexpr int FieldWidth = 600;   // width of the field view [px]
constexpr int FieldHeight = 350;  // height of the field view [px]
constexpr int IonRadius = 10;     // radius of an ion's disc [px]
constexpr int ElectronRadius = 5; // radius of an electron's disc [px]
constexpr int StepX = 70;         // distance between lattice columns [px]
constexpr int StepY = 70;         // distance between lattice rows [px]
constexpr int OriginX = 30;       // x of the leftmost lattice column [px]
constexpr int OriginY = 30;       // y of the top lattice row [px]
constexpr int IonColumns = 9;     // lattice columns
constexpr int IonRows = 5;        // lattice rows
constexpr int ElectronCount = 15; // free electrons

constexpr int IonCount = IonColumns * IonRows;
// An electron whose centre lies this close to a band centre on both axes touches the ion [px].
constexpr int ReachLimit = 2 * (IonRadius + ElectronRadius);
