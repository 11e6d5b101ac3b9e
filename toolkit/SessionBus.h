// The session bus: the one that is running, or none, never one started for the program.
#pragma once

// Called before Qt starts. Where no session bus is named and none waits at the user's runtime
// folder, libdbus would autolaunch one (dbus-launch writes into HOME and leaves a daemon running
// after the program ends): the bus is marked as not there instead. A bus that exists is used as
// before, so a screen reader still finds the program.
void KeepToRunningSessionBus();
