// wegolix-catalogue: makes the game's data files textf2 and swschild.pic from editable sources,
// and checks, exports and prints existing ones.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue_build.h"

namespace {

using namespace wegolix;

constexpr const char* kToolHelp =
    "Usage: wegolix-catalogue COMMAND ARGS...\n"
    "\n"
    "Makes and inspects the sign catalogue of the game: the text file textf2 and the picture\n"
    "file swschild.pic.\n"
    "\n"
    "Commands:\n"
    "  build SRC OUT      build OUT/textf2 and OUT/swschild.pic from SRC/signs.txt\n"
    "\n"
    "`wegolix-catalogue COMMAND --help` describes a command.\n";

constexpr const char* kBuildHelp =
    "Usage: wegolix-catalogue build [--dither] [--jobs N] SRC OUT\n"
    "\n"
    "Reads SRC/signs.txt (and the lists it includes) and the pictures it names, and writes\n"
    "OUT/textf2 and OUT/swschild.pic. Nothing is written when anything is wrong; every fault is\n"
    "reported with its file, line and sign.\n"
    "\n"
    "  --dither   ordered dithering for PNG pictures that are not in the game's palette\n"
    "  --jobs N   render with N threads (default: one a core, at most 8)\n"
    "\n"
    "Exit code 0 when both files were written, 1 when the sources have faults, 2 on wrong usage.\n";

int Usage(const char* help, const std::string& problem) {
  std::fprintf(stderr, "wegolix-catalogue: %s\n\n%s", problem.c_str(), help);
  return 2;
}

bool WantsHelp(const std::vector<std::string_view>& args) {
  for (auto a : args) {
    if (a == "--help" || a == "-h") return true;
  }
  return false;
}

int RunBuild(const std::vector<std::string_view>& args) {
  if (WantsHelp(args)) {
    std::fputs(kBuildHelp, stdout);
    return 0;
  }
  BuildOptions options;
  std::vector<std::string> operands;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--dither") {
      options.dither = true;
    } else if (args[i] == "--jobs" || args[i] == "-j") {
      if (i + 1 >= args.size()) return Usage(kBuildHelp, "--jobs needs a number");
      const std::string n(args[++i]);
      char* end = nullptr;
      const long jobs = std::strtol(n.c_str(), &end, 10);
      if (*end != '\0' || jobs < 1 || jobs > 64) {
        return Usage(kBuildHelp, "--jobs needs a number from 1 to 64");
      }
      options.jobs = static_cast<unsigned>(jobs);
    } else if (args[i].starts_with("-") && args[i] != "-") {
      return Usage(kBuildHelp, "unknown option " + std::string(args[i]));
    } else {
      operands.emplace_back(args[i]);
    }
  }
  if (operands.size() != 2) return Usage(kBuildHelp, "build needs SRC and OUT");
  options.progress = isatty(STDERR_FILENO) != 0;

  const CatalogueFiles files = BuildCatalogueFiles(operands[0], options);
  for (const auto& error : files.errors) std::fprintf(stderr, "%s\n", error.c_str());
  if (!files.errors.empty()) {
    std::fprintf(stderr, "wegolix-catalogue: %zu fault%s; nothing written\n", files.errors.size(),
                 files.errors.size() == 1 ? "" : "s");
    return 1;
  }
  const std::vector<std::string> errors = WriteCatalogueFiles(files, operands[1]);
  for (const auto& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
  if (!errors.empty()) return 1;
  std::printf("%d signs written to %s\n", files.sign_count, operands[1].c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) return Usage(kToolHelp, "no command given");
  const std::string_view command = args.front();
  args.erase(args.begin());
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(kToolHelp, stdout);
    return 0;
  }
  if (command == "build") return RunBuild(args);
  return Usage(kToolHelp, "unknown command " + std::string(command));
}
