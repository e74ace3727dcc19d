/*
 * Gathers the decoder's PCM into three rotating buffers and hands them to the wave device.
 * AppendSamples writes each channel interleaved, as little-endian 16-bit values, at that channel's
 * own position in the slot 2 buffer. CommitFrame levels the channels, counts frames and, once a
 * buffer is full, rotates the slots and queues according to queue_state_. The destructor flushes
 * what is left and waits for every queued block before closing.
 */
#include "audio/wave_output.h"

#include <algorithm>

namespace px {

WaveOutput::WaveOutput(int channels, int samples_per_frame, std::unique_ptr<WaveDevice> device,
                       AudioPlatform& platform)
    : channels_(channels == 1 ? 1 : 2),
      buffer_bytes_(uint32_t(channels_) * 2 * kFramesPerBuffer * uint32_t(std::max(samples_per_frame, 0))),
      device_(std::move(device)),
      platform_(platform) {
  for (int i = 0; i < 3; ++i) {
    buffers_[i].block = i;
    buffers_[i].data.assign(buffer_bytes_, 0);
    slots_[i] = &buffers_[i];
  }
  StartNextBuffer();
}

WaveOutput::~WaveOutput() {
  if (!device_) return;
  // In state 1 a full buffer is held back in slot 0 unqueued, so it must go before the partly
  // filled one to keep the order.
  if (queue_state_ == 1) Queue(*slots_[0]);
  if (frame_count_ != 0) {
    slots_[2]->filled = LevelChannels();
    Queue(*slots_[2]);
    RotateBuffers();
  }
  for (int slot = 2; slot >= 0; --slot) WaitUntilPlayed(*slots_[slot]);
  while (!device_->Close()) platform_.Sleep(kPollMilliseconds);
  platform_.Sleep(kPollMilliseconds);
}

void WaveOutput::AppendSample(int channel, int16_t sample) { AppendSamples(channel, &sample, 1); }

void WaveOutput::AppendSamples(int channel, const int16_t* samples, int count) {
  if (channel < 0 || channel >= channels_) return;
  uint8_t* data = slots_[2]->data.data();
  uint32_t step = uint32_t(channels_) * 2;
  uint32_t position = write_position_[channel];
  // Samples that do not fit (a later frame longer than the first) are dropped.
  for (int i = 0; i < count && position + 2 <= buffer_bytes_; ++i, position += step) {
    uint16_t value = uint16_t(samples[i]);
    data[position] = uint8_t(value & 0xFF);
    data[position + 1] = uint8_t(value >> 8);
  }
  write_position_[channel] = position;
}

uint32_t WaveOutput::LevelChannels() {
  uint32_t step = uint32_t(channels_) * 2;
  uint32_t end = 0;
  // Each channel's end is its write position less its channel offset. With stereo left at 8 and
  // right at 6, the ends are 8 and 4, so end is 8 and the right channel gets one zeroed sample.
  for (int c = 0; c < channels_; ++c) end = std::max(end, write_position_[c] - 2 * c);
  end = std::min(end, buffer_bytes_ / step * step);
  uint8_t* data = slots_[2]->data.data();
  for (int c = 0; c < channels_; ++c) {
    for (uint32_t p = write_position_[c]; p - 2 * c < end; p += step) data[p] = data[p + 1] = 0;
    write_position_[c] = end + 2 * c;
  }
  return end;
}

void WaveOutput::CommitFrame() {
  Buffer& filling = *slots_[2];
  uint32_t before = filling.filled;
  filling.filled = LevelChannels();
  uint32_t frame_bytes = filling.filled - before;
  ++frame_count_;
  // Full after 32 frames, or earlier when another frame of this size would not fit.
  if (frame_count_ < kFramesPerBuffer && buffer_bytes_ - filling.filled >= frame_bytes) return;
  frame_count_ = 0;
  switch (queue_state_) {
    case 0:  // the first full buffer waits for the second
      queue_state_ = 1;
      RotateBuffers();
      break;
    case 1:  // both full buffers go out together: playback starts
      queue_state_ = 2;
      Queue(*slots_[0]);
      RotateBuffers();
      Queue(*slots_[0]);
      break;
    default:  // one more buffer queued; wait for the oldest one to free a buffer
      Queue(*slots_[2]);
      RotateBuffers();
      // After rotating, slot 2 holds the oldest queued buffer; once it has played it becomes free
      // to be filled next.
      WaitUntilPlayed(*slots_[2]);
      break;
  }
  StartNextBuffer();
}

void WaveOutput::Queue(Buffer& buffer) {
  if (buffer.filled == 0) return;
  device_->Write(buffer.block, buffer.data.data(), buffer.filled);
  buffer.queued = true;
}

void WaveOutput::WaitUntilPlayed(Buffer& buffer) {
  if (!buffer.queued) return;
  while (!device_->Release(buffer.block)) platform_.Sleep(kPollMilliseconds);
  buffer.queued = false;
}

void WaveOutput::RotateBuffers() {
  Buffer* filled = slots_[2];
  slots_[2] = slots_[1];
  slots_[1] = slots_[0];
  slots_[0] = filled;
}

void WaveOutput::StartNextBuffer() {
  slots_[2]->filled = 0;
  for (int c = 0; c < channels_; ++c) write_position_[c] = uint32_t(2 * c);
}

}  // namespace px
