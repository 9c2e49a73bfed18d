// The backend the platform services use.
#include "platform/backend.h"

#include <cassert>

namespace wegolix {
namespace {
Backend* current_backend = nullptr;
}  // namespace

void SetBackend(Backend* backend) { current_backend = backend; }

Backend& TheBackend() {
  assert(current_backend != nullptr && "SetBackend must be called first");
  return *current_backend;
}

}  // namespace wegolix
