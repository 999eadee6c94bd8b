#pragma once
// AudioCapture: writes the mixed output to a 16-bit stereo WAV file.
//
// The mixer thread hands every mixed buffer to onMixed(); the main thread
// writes what has arrived (flush) and finishes the header on close, so the
// mixer thread never touches the disk.
//
// Lock-step mode (headless runs): the main thread grants the mixer output up
// to the simulated time of each frame, and onMixed() asks for the device to
// be paused once the next buffer would run past the grant. The file then
// follows simulated time, sample for sample within one buffer, however fast
// the frames are stepped.
//
// Ownership: owned by the audio system; lives from startCapture to
// stopCapture.
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace core::audio {

class AudioCapture {
public:
    AudioCapture() = default;
    ~AudioCapture();
    AudioCapture(const AudioCapture&) = delete;
    AudioCapture& operator=(const AudioCapture&) = delete;

    // Creates the file and writes a provisional header.
    bool open(const std::string& path, bool lockStep, int bufferFrames);
    // Writes pending samples and the final sizes; true when all was written.
    bool close();
    bool isOpen() const { return file_ != nullptr; }

    // Mixer thread. Returns true when the device should pause now.
    bool onMixed(const uint8_t* stream, int bytes);

    // Main thread, lock-step mode: allows output up to `frames` in total.
    // Returns true when the device must run (it is behind the grant).
    bool grantUntil(int64_t frames);
    // Main thread: waits until the output has reached the grant (within one
    // buffer). False on timeout; lock-step is then given up.
    bool waitForGrant(int timeoutMs);
    void endLockStep();

    // Main thread: appends what the mixer produced since the last call.
    void flush();
    int64_t framesWritten() const { return written_; }
    int64_t framesProduced() const;
    const std::string& path() const { return path_; }

private:
    bool behindGrantLocked() const { return produced_ + bufferFrames_ <= granted_; }

    std::string path_;
    std::FILE* file_ = nullptr;
    bool writeOk_ = true;
    int64_t written_ = 0;  // frames in the file

    mutable std::mutex mutex_;
    std::condition_variable progressed_;
    std::vector<uint8_t> pending_;
    int64_t produced_ = 0;
    int64_t granted_ = 0;
    int bufferFrames_ = 512;
    bool lockStep_ = false;
};

}  // namespace core::audio
