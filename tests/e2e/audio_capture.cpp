// Tones in a recording: runs of sound split where the half-period length changes.
#include "audio_capture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace wegolix {

std::vector<int16_t> ReadCapture(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  std::vector<int16_t> samples(bytes.size() / 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                      static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
  }
  return samples;
}

namespace {

bool Near(size_t a, size_t b) { return a + 1 >= b && a <= b + 1; }

}  // namespace

std::vector<CapturedTone> TonesIn(const std::vector<int16_t>& samples, int sample_rate) {
  std::vector<CapturedTone> tones;
  auto add = [&](size_t from, size_t to, size_t halves, size_t samples_in_halves) {
    if (halves == 0) return;
    tones.push_back({static_cast<int>(sample_rate * halves / (2.0 * samples_in_halves) + 0.5),
                     from * 1000.0 / sample_rate, (to - from) * 1000.0 / sample_rate});
  };
  for (size_t i = 0; i < samples.size();) {
    if (samples[i] == 0) {
      ++i;
      continue;
    }
    // A run of sound, cut into half periods at the edges where the sign changes.
    std::vector<size_t> edges = {i};
    size_t end = i + 1;
    for (; end < samples.size() && samples[end] != 0; ++end) {
      if ((samples[end] > 0) != (samples[end - 1] > 0)) edges.push_back(end);
    }
    edges.push_back(end);
    const size_t pieces = edges.size() - 1;
    auto length = [&](size_t k) { return edges[k + 1] - edges[k]; };
    // Half periods of one length (give or take a sample) make a tone. The half period in which the
    // tone changed, and the last one, which the fade cuts short, count to a tone's length but
    // not to its pitch.
    size_t tone_start = i;
    size_t half = 0, counted = 0, total = 0;
    for (size_t k = 0; k < pieces; ++k) {
      const bool last = k + 1 == pieces;
      if (half != 0 && !Near(length(k), half) && !last) {
        add(tone_start, edges[k], counted, total);
        tone_start = edges[k];
        half = counted = total = 0;
      }
      if (half == 0 && !last && Near(length(k), length(k + 1))) half = length(k);
      if (half != 0 && !last) {
        ++counted;
        total += length(k);
      }
    }
    add(tone_start, end, counted, total);
    i = end;
  }
  return tones;
}

}  // namespace wegolix
