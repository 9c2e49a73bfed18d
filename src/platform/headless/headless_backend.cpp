// The headless backend (placeholder).
#include "platform/headless/headless_backend.h"
