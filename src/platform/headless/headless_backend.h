// The headless backend: runs the program on a virtual clock from a script of keys (placeholder).
#pragma once
