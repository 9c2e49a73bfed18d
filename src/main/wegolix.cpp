// The game in a window: the SDL backend under the program. Run from the folder that holds the
// data files; arguments are ignored.
#include "platform/sdl/sdl_backend.h"
#include "shell/shell.h"

int main(int, char**) {
  wegolix::SdlBackend backend;
  return wegolix::RunProgram(backend);
}
