// Placeholder bodies of the shell until start-up and the menu land.
#include "platform/program_exit.h"
#include "shell/shell.h"

namespace wegolix {
int RunProgram(Backend& backend) {
  SetBackend(&backend);
  return 0;
}
void CheckMemory() {}
void InitGraphics() {}
void RunMainMenu() {}
void DrawMenuScreen() {}
}  // namespace wegolix
