// The soak run from the command line: many random sessions of the whole program in one process,
// with the figures printed as it goes and at the end.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "soak.h"

namespace {

constexpr const char* kUsage =
    "usage: wegolix-soak [--dir DIR] [--sessions N] [--seed S] [--limit SECONDS] [--depth]\n";

void Print(const wegolix::SoakFigures& f) {
  std::printf(
      "%llu sessions in %.1f s (%.0f a second): %llu ended, %llu broken off, %llu ran out; "
      "%llu key codes\n",
      static_cast<unsigned long long>(f.sessions), f.seconds,
      f.seconds > 0 ? static_cast<double>(f.sessions) / f.seconds : 0.0,
      static_cast<unsigned long long>(f.ended), static_cast<unsigned long long>(f.broken),
      static_cast<unsigned long long>(f.ran_out), static_cast<unsigned long long>(f.key_codes));
  if (f.keys_read > 0) {
    std::printf(
        "  %llu codes read, %llu game screens, %llu sign quiz pictures, %llu fields uncovered\n",
        static_cast<unsigned long long>(f.keys_read),
        static_cast<unsigned long long>(f.game_screens),
        static_cast<unsigned long long>(f.quiz_questions),
        static_cast<unsigned long long>(f.fields_uncovered));
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir;
  unsigned long long sessions = 10000;
  unsigned long long seed = 1;
  double limit = 60;
  bool depth = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--depth") {
      depth = true;
      continue;
    }
    if (i + 1 >= argc) {
      std::fputs(kUsage, stderr);
      return 2;
    }
    const char* value = argv[++i];
    if (arg == "--dir") {
      dir = value;
    } else if (arg == "--sessions") {
      sessions = std::strtoull(value, nullptr, 10);
    } else if (arg == "--seed") {
      seed = std::strtoull(value, nullptr, 10);
    } else if (arg == "--limit") {
      limit = std::strtod(value, nullptr);
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  const wegolix::SoakFigures figures = wegolix::RunSoak(seed, sessions, dir, limit, Print, depth);
  Print(figures);
  if (!figures.failure.empty()) {
    std::fprintf(stderr, "soak: %s\n", figures.failure.c_str());
    return 1;
  }
  return 0;
}
