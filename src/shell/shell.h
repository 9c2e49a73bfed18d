// The program shell: start-up, the main menu and shutdown.
#pragma once

#include "platform/backend.h"

namespace wegolix {

// Runs the whole program on `backend` and returns its exit code. Can be called many times in one
// process: every run starts from the platform's power-on state.
int RunProgram(Backend& backend);

void CheckMemory();
void InitGraphics();
void RunMainMenu();
void DrawMenuScreen();

}  // namespace wegolix
