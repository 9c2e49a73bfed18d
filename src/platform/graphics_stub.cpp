// Placeholder bodies of the graphics services until the rasterizer lands.
#include "platform/graphics.h"

namespace wegolix {
int RegisterBGIdriver(BgiDriver) { return 0; }
int RegisterBGIfont(BgiFont) { return 0; }
void InitGraph(int16_t&, int16_t&, std::string_view) {}
int GraphResult() { return 0; }
void SetGraphMode(int) {}
void SetViewPort(int, int, int, int, bool) {}
void ClearViewPort() {}
void SetColor(int) {}
void SetFillStyle(int, int) {}
void Bar(int, int, int, int) {}
void Line(int, int, int, int) {}
void FloodFill(int, int, int) {}
int GetPixel(int, int) { return 0; }
void PutPixel(int, int, int) {}
void SetTextStyle(int, int, int) {}
uint32_t ImageSize(int x1, int y1, int x2, int y2) {
  const int w = x2 > x1 ? x2 - x1 : x1 - x2;
  const int h = y2 > y1 ? y2 - y1 : y1 - y2;
  return static_cast<uint32_t>((w + 8) / 8 * 4 * (h + 1) + 6);
}
void GetImage(int, int, int, int, std::span<uint8_t>) {}
void PutImage(int, int, std::span<const uint8_t>, int) {}
}  // namespace wegolix

#include "platform/graphics_state.h"
namespace wegolix {
GraphicsState& Graphics() {
  static GraphicsState state;
  return state;
}
void ResetGraphics() { Graphics() = GraphicsState{}; }
void RequireGraphics() {}
void PlotPixel(int, int, uint8_t) {}
}  // namespace wegolix
