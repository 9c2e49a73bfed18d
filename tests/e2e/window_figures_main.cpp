// Measures the window program by hand (not run by the tests): CPU use of the idle menu, the time
// from a key to the frame that shows its answer, and the peak memory of a session, under Xvfb.
// Usage: wegolix-window-figures WEGOLIX DATA_DIR
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "x_session.h"

namespace {

using namespace std::chrono;
using wegolix::Child;
using wegolix::Environment;
using wegolix::XServer;

// utime + stime of a process, in clock ticks.
long CpuTicks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; fields >> field; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) {
      stime = std::stol(field);
      break;
    }
  }
  return utime + stime;
}

unsigned long PixelAt(Display* x, Window window, int px, int py) {
  XImage* image = XGetImage(x, window, px, py, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return 0;
  const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
  XDestroyImage(image);
  return pixel;
}

// Sends a key press and release straight to the window, as xdotool's --window does, so that
// the time measured is the window's and not that of starting a program.
void SendKey(Display* x, Window window, KeySym keysym) {
  XKeyEvent event{};
  event.display = x;
  event.window = window;
  event.root = DefaultRootWindow(x);
  event.subwindow = None;
  event.time = CurrentTime;
  event.same_screen = True;
  event.keycode = XKeysymToKeycode(x, keysym);
  event.type = KeyPress;
  XSendEvent(x, window, True, KeyPressMask, reinterpret_cast<XEvent*>(&event));
  event.type = KeyRelease;
  XSendEvent(x, window, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&event));
  XFlush(x);
}

// Milliseconds from sending the key to the frame in which (px, py) has the colour `rgb`.
double KeyToFrame(Display* x, Window window, KeySym key, int px, int py, unsigned long rgb) {
  const auto sent = steady_clock::now();
  SendKey(x, window, key);
  while (PixelAt(x, window, px, py) != rgb) {
    if (steady_clock::now() - sent > seconds(5)) return -1;
  }
  return duration<double, std::milli>(steady_clock::now() - sent).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: wegolix-window-figures WEGOLIX DATA_DIR\n");
    return 2;
  }
  auto server = XServer::Start(1600, 1200);
  if (!server) {
    std::fprintf(stderr, "Xvfb did not start\n");
    return 1;
  }
  Environment env = server->Env();
  env["SDL_AUDIODRIVER"] = "dummy";
  Child game({std::filesystem::absolute(argv[1]).string()}, env, argv[2], "/dev/null");
  const auto id = server->FindWindow("Wegolix", seconds(20));
  if (!id) {
    std::fprintf(stderr, "no window\n");
    return 1;
  }
  const Window window = std::stoul(*id);
  std::this_thread::sleep_for(seconds(2));

  const long ticks_per_second = sysconf(_SC_CLK_TCK);
  const long before = CpuTicks(game.pid());
  std::this_thread::sleep_for(seconds(10));
  const long idle = CpuTicks(game.pid()) - before;
  std::printf("idle menu: %.2f%% of one core over 10 s (%ld ticks of 1/%ld s)\n",
              100.0 * idle / (10.0 * ticks_per_second), idle, ticks_per_second);

  Display* x = XOpenDisplay(server->display().c_str());
  server->Xdotool({"windowfocus", "--sync", *id});
  int w = 0, h = 0;
  {
    XWindowAttributes attributes;
    XGetWindowAttributes(x, window, &attributes);
    w = attributes.width;
    h = attributes.height;
  }
  const int scale = w / 640;
  std::printf("window %dx%d (scale %d)\n", w, h, scale);
  // (16, 2): the menu's light green header, the memory board's yellow.
  std::vector<double> to_board, to_menu;
  for (int i = 0; i < 10; ++i) {
    to_board.push_back(KeyToFrame(x, window, XK_m, 16 * scale, 2 * scale, 0xFFFF55));
    std::this_thread::sleep_for(milliseconds(300));
    server->Xdotool({"key", "Escape"});
    std::this_thread::sleep_for(milliseconds(300));
    to_menu.push_back(KeyToFrame(x, window, XK_x, 16 * scale, 2 * scale, 0x55FF55));
    std::this_thread::sleep_for(milliseconds(300));
  }
  XCloseDisplay(x);
  auto report = [](const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%s: median %.1f ms, min %.1f, max %.1f\n", what, ms[ms.size() / 2], ms.front(),
                ms.back());
  };
  report("key M to the memory board", to_board);
  report("key after the end prompt to the menu", to_menu);

  server->Xdotool({"key", "e"});
  const auto code = game.Wait(seconds(20));
  std::printf("exit code %d, peak resident memory %ld KiB\n", code ? *code : -1,
              game.PeakResidentKib());
  return 0;
}
