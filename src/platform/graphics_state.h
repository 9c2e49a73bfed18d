// The state of the graphics services, for the drawing primitives and the text renderer.
#pragma once

#include <cstdint>

namespace wegolix {

struct Viewport {
  int x1 = 0, y1 = 0, x2 = 639, y2 = 479;  // screen coordinates, inclusive
  bool clip = true;
};

struct GraphicsState {
  bool mode_open = false;  // InitGraph has opened the mode
  int graph_result = 0;
  int color = 15;
  int fill_pattern = 1;
  int fill_color = 15;
  int font = 0;
  int direction = 0;
  int size = 1;
  Viewport viewport;
  bool sans_registered = false;
  bool litt_registered = false;
};

GraphicsState& Graphics();

// Back to the state before InitGraph: mode closed, nothing registered.
void ResetGraphics();

// Ends the program when no mode has been opened: "BGI Error: Graphics not initialized (use
// InitGraph)" and a line end on the text screen, exit code 1. Every operation that needs the
// driver calls this first.
void RequireGraphics();

// Sets the pixel at viewport coordinates (x, y) to `color`, clipped to the viewport when clipping
// is on and always to the screen. Marks the display changed.
void PlotPixel(int x, int y, uint8_t color);

}  // namespace wegolix
