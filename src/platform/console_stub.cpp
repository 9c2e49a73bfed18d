// Placeholder bodies of the console services until the console lands.
#include <cstdlib>
#include <vector>
#include <memory>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/heap.h"
#include "platform/program_exit.h"

namespace wegolix {
uint8_t ReadKey() { return 27; }
bool KeyPressed() { return true; }
void WaitForKey() {}
void PushKeyCode(uint8_t) {}
void PushScanCode(uint8_t) {}
void SignalBreak() {}
void Sound(int) {}
void NoSound() {}
void Delay(uint32_t) {}
void Beep(int) {}
void TextMode() {}
void ClrScr() {}
void WriteText(std::string_view) {}
void WriteChar(uint8_t) {}
void WriteLine(std::string_view) {}
[[noreturn]] void Halt(int code) { throw ProgramExit{code}; }
[[noreturn]] void RunError(int code) { throw ProgramExit{code}; }
uint32_t MaxAvail() { return 600000; }
namespace {
std::vector<std::unique_ptr<uint8_t[]>> blocks;
}
uint8_t* GetMem(uint32_t size) {
  blocks.push_back(std::make_unique<uint8_t[]>(size));
  return blocks.back().get();
}
void ReleaseHeap() { blocks.clear(); }
std::FILE* OpenDataFile(std::string_view name, FileAccess access) {
  return std::fopen(std::string(name).c_str(), access == FileAccess::kRead ? "rb" : "r+b");
}
void ResetPlatform() {}
}  // namespace wegolix
