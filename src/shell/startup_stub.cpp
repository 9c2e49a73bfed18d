// Placeholder bodies of start-up until it lands.
#include "platform/program_exit.h"
#include "shell/shell.h"

namespace wegolix {
int RunProgram(Backend& backend) {
  SetBackend(&backend);
  return 0;
}
void CheckMemory() {}
void InitGraphics() {}
}  // namespace wegolix
