// The set-up sequence that the window's constructor runs once Form1 names the window.
#pragma once

void RunSetUp();
