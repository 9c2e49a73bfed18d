// Placeholder bodies of the main menu until it lands.
#include "shell/shell.h"

namespace wegolix {
void RunMainMenu() {}
void DrawMenuScreen() {}
}  // namespace wegolix
