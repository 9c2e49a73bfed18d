// Heap memory: the largest free block and allocation. Blocks live until the program ends.
#pragma once

#include <cstdint>

namespace wegolix {

// Size in bytes of the largest single block that could still be allocated (MaxAvail).
uint32_t MaxAvail();

// A fresh block of `size` bytes, contents undefined; a failed allocation ends the program through
// the run-time error report with code 203.
uint8_t* GetMem(uint32_t size);

// Frees every block; called once the program has ended.
void ReleaseHeap();

}  // namespace wegolix
