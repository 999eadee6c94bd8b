/*
 * Passes mixed audio from the mixer thread to the file through pending_, guarded by mutex_, while
 * the file writes happen in open, flush and close. The frame counters produced_ and granted_
 * decide when the device runs or pauses in lock-step mode. A failed write clears writeOk_, which
 * stays false until close reports it.
 */
#include "core/audio/AudioCapture.h"

#include <array>
#include <chrono>

#include "core/Log.h"
#include "core/audio/AudioMath.h"

namespace core::audio {

namespace {

// Lowest byte first, as WAV requires: 0x1234 in two bytes becomes 34 12.
void putLE(uint8_t* p, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

std::array<uint8_t, 44> wavHeader(uint32_t dataBytes) {
    std::array<uint8_t, 44> h{};
    auto tag = [&](int at, const char* t) {
        for (int i = 0; i < 4; ++i) h[at + i] = static_cast<uint8_t>(t[i]);
    };
    tag(0, "RIFF");
    // The RIFF size leaves out its own tag and size field, so 44 - 8 = 36 header bytes count along
    // with the samples.
    putLE(&h[4], 36 + dataBytes, 4);
    tag(8, "WAVE");
    tag(12, "fmt ");
    putLE(&h[16], 16, 4);  // PCM format block
    putLE(&h[20], 1, 2);   // integer PCM
    putLE(&h[22], kOutputChannels, 2);
    putLE(&h[24], kSampleRate, 4);
    putLE(&h[28], kSampleRate * kBytesPerFrame, 4);
    putLE(&h[32], kBytesPerFrame, 2);
    putLE(&h[34], 16, 2);
    tag(36, "data");
    putLE(&h[40], dataBytes, 4);
    return h;
}

}  // namespace

AudioCapture::~AudioCapture() { close(); }

bool AudioCapture::open(const std::string& path, bool lockStep, int bufferFrames) {
    close();
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        logError("Audio capture: cannot write " + path);
        return false;
    }
    path_ = path;
    const auto h = wavHeader(0);
    writeOk_ = std::fwrite(h.data(), 1, h.size(), file_) == h.size();
    written_ = 0;
    std::lock_guard lock(mutex_);
    pending_.clear();
    produced_ = granted_ = 0;
    bufferFrames_ = bufferFrames;
    lockStep_ = lockStep;
    return writeOk_;
}

bool AudioCapture::close() {
    // With no file open this succeeds, so open and the destructor can call it unconditionally.
    if (!file_) return true;
    endLockStep();
    // Must come before the header is built, because written_ supplies its final sizes.
    flush();
    const auto h = wavHeader(static_cast<uint32_t>(written_ * kBytesPerFrame));
    if (std::fseek(file_, 0, SEEK_SET) != 0 || std::fwrite(h.data(), 1, h.size(), file_) != h.size())
        writeOk_ = false;
    if (std::fclose(file_) != 0) writeOk_ = false;
    file_ = nullptr;
    if (!writeOk_) logError("Audio capture: write failed for " + path_);
    return writeOk_;
}

bool AudioCapture::onMixed(const uint8_t* stream, int bytes) {
    std::lock_guard lock(mutex_);
    if (!file_) return false;
    pending_.insert(pending_.end(), stream, stream + bytes);
    produced_ += bytes / kBytesPerFrame;
    progressed_.notify_all();
    // With 512-frame buffers and a grant of 1000, the device keeps running at 0 produced (512
    // fits) and pauses at 512, since 1024 would pass the grant.
    return lockStep_ && !behindGrantLocked();
}

bool AudioCapture::grantUntil(int64_t frames) {
    std::lock_guard lock(mutex_);
    if (!lockStep_) return false;
    // A smaller value than before is ignored, so the grant never moves back.
    granted_ = std::max(granted_, frames);
    return behindGrantLocked();
}

bool AudioCapture::waitForGrant(int timeoutMs) {
    std::unique_lock lock(mutex_);
    if (!lockStep_) return true;
    const bool ok = progressed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                         [&] { return !behindGrantLocked(); });
    if (!ok) {
        // From here onMixed stops asking for pauses and later waits return true at once.
        lockStep_ = false;
        logError("Audio capture: the mixer fell behind; capturing in real time from here");
    }
    return ok;
}

void AudioCapture::endLockStep() {
    std::lock_guard lock(mutex_);
    lockStep_ = false;
}

void AudioCapture::flush() {
    std::vector<uint8_t> data;
    {
        std::lock_guard lock(mutex_);
        // Swapping under the lock and writing after it keeps the mixer thread from waiting on the
        // disk.
        data.swap(pending_);
    }
    if (!file_ || data.empty()) return;
    if (std::fwrite(data.data(), 1, data.size(), file_) != data.size()) writeOk_ = false;
    written_ += static_cast<int64_t>(data.size() / kBytesPerFrame);
}

int64_t AudioCapture::framesProduced() const {
    std::lock_guard lock(mutex_);
    return produced_;
}

}  // namespace core::audio
