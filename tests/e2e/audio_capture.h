// The tones in a recording of the speaker (SDL's disk audio: signed 16-bit mono samples), found
// by the lengths of the square wave's half periods.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace wegolix {

struct CapturedTone {
  int hz = 0;
  double start_ms = 0;
  double length_ms = 0;
};

std::vector<int16_t> ReadCapture(const std::filesystem::path& path);

// Every stretch of one frequency, in order. A tone that follows another without silence between
// them is a tone of its own.
std::vector<CapturedTone> TonesIn(const std::vector<int16_t>& samples, int sample_rate);

}  // namespace wegolix
