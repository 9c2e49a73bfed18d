// The square wave of the PC speaker, with its tones placed to the sample and ramped at the ends.
#include "platform/sdl/square_wave.h"

namespace wegolix {

void SquareWave::Command(uint64_t time_ns, int hz) {
  // A stalled audio device must not make the program's memory grow; such a backlog is never heard.
  if (pending_.size() >= kMaxPending) pending_.pop_front();
  pending_.push_back({time_ns, hz});
}

int64_t SquareWave::PositionOf(const Pending& command, size_t buffer_size) {
  if (!anchored_) {
    anchored_ = true;
    anchor_sample_ = sample_ + static_cast<int64_t>(buffer_size) + kToneLeadSamples;
    anchor_ns_ = command.time_ns;
  }
  const int64_t offset_ns = static_cast<int64_t>(command.time_ns - anchor_ns_);
  int64_t position = anchor_sample_ + offset_ns * kToneSampleRate / 1000000000;
  if (position < sample_) {
    // Sound that came late: later commands keep their distance from this one.
    anchor_sample_ += sample_ - position;
    position = sample_;
  }
  return position;
}

void SquareWave::Render(std::span<int16_t> out) {
  for (int16_t& sample : out) {
    while (!pending_.empty() && PositionOf(pending_.front(), out.size()) <= sample_) {
      const int hz = pending_.front().hz;
      pending_.pop_front();
      if (hz > 0) {
        if (ramp_ == 0) phase_ = 0;  // a tone out of silence starts on an edge
        hz_ = hz;                    // a change of tone keeps the phase: no step but the edges
      }
      on_ = hz > 0;
    }
    if (on_ && ramp_ < kToneRampSamples) ++ramp_;
    if (!on_ && ramp_ > 0) --ramp_;
    if (ramp_ == 0) {
      sample = 0;
      if (pending_.empty()) anchored_ = false;
    } else {
      const int level = 2 * phase_ < kToneSampleRate ? kToneAmplitude : -kToneAmplitude;
      sample = static_cast<int16_t>(level * ramp_ / kToneRampSamples);
      phase_ = (phase_ + hz_) % kToneSampleRate;
    }
    ++sample_;
  }
}

}  // namespace wegolix
