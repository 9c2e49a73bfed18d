// Puts every platform service into its power-on state, so one process can run the program often.
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/display.h"
#include "platform/graphics_state.h"
#include "platform/heap.h"

namespace wegolix {

void ResetPlatform() {
  ResetDisplay();
  ResetGraphics();
  ResetKeyboard();
  ResetTextScreen();  // after the display: the normal attribute is read from it
  ReleaseHeap();
}

}  // namespace wegolix
