// The game in the browser: runs the whole program on the page's canvas, keyboard and audio. The
// page has put the chosen catalogue's folder as the current directory before this starts.
#include "platform/web/web_backend.h"
#include "shell/shell.h"

int main() {
  static wegolix::WebBackend backend;
  return wegolix::RunProgram(backend);
}
