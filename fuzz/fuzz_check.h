// The fuzz targets' check: a property that does not hold aborts, so that libFuzzer keeps the
// input that broke it.
#pragma once

#include <cstdlib>

namespace wegolix {

inline void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace wegolix
