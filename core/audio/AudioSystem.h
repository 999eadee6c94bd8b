#pragma once
// AudioSystem: the engine's sound output. It opens the audio device through
// SDL2_mixer, hands out mixer channels to sources, applies every playing
// source's volume x group gain and pan each frame, and owns the game's mixer.
// The level is applied in floating point by a per-channel effect on the
// mixer thread (SDL_mixer's own channel volume has 128 steps, too coarse
// for quiet settings), with the mixer's channel volume left at full.
// Every source is mixed with headroom and the final mix passes a look-ahead
// limiter (MixLimiter), so a pile-up of loud sounds is turned down smoothly
// instead of clipping.
//
// Streamed clips (music) play on SDL_mixer's one music stream rather than a
// channel: sources see it as the channel kStreamChannel. Its level has the
// music stream's 128 steps and it plays at its own pitch, centred.
//
// No device is never an error for the game: the system logs one line and
// opens SDL's dummy driver instead, so clips still load with their lengths
// and every source runs its play clock; nothing is heard. Only if even that
// fails is there no mixer (clips then fail to load and nothing plays).
//
// Capture: startCapture(path) writes the mixed output to a WAV file until
// stopCapture(). In a headless engine the device is reopened on SDL's "disk"
// driver (its own output going to /dev/null) and driven in lock-step with
// the simulated clock: each frame the mixer may run up to the frame's time
// and is paused there, so the file is what the frames would have sounded
// like, at any stepping speed. With a real device the capture simply taps
// the output in real time.
//
// Ownership: one per Engine (created by createEngine); sources register
// with it while both live.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/audio/AudioMath.h"
#include "core/audio/AudioMixer.h"
#include "core/audio/MixLimiter.h"

struct Mix_Chunk;
struct _Mix_Music;
typedef struct _Mix_Music Mix_Music;

namespace core::audio {

class AudioSource;
class AudioCapture;

class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(const EngineConfig& cfg);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The running system, nullptr when there is none.
    static AudioSystem* instance();

    AudioMixer& mixer() { return mixer_; }
    // The app's output level over every group, 0 ... 1 (values outside are
    // clamped); it reaches sounds already playing with their next level update.
    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }
    bool isOpen() const { return open_; }         // mixing, heard or not
    bool hasOutput() const { return output_; }    // a device that is heard
    const std::string& driverName() const { return driver_; }
    int channelCount() const { return static_cast<int>(channels_.size()); }
    int channelsInUse() const;

    void lateUpdate(float dt) override;
    void onFrameEnd() override;
    // A desktop window in the background is silent (a capture keeps going).
    void onFocus(bool focused) override;

    bool startCapture(const std::string& path);
    // Finishes the file; true when everything was written.
    bool stopCapture();
    bool isCapturing() const;

    // ---- used by AudioSource -------------------------------------------
    // The channel number that stands for the music stream.
    static constexpr int kStreamChannel = 1 << 20;

    void addSource(AudioSource* s);
    void removeSource(AudioSource* s);
    // Plays `chunk` on a free channel at the given level; -1 when no channel
    // could be had.
    int startChannel(const AudioSource* owner, Mix_Chunk* chunk, bool loop, float gain, float pan);
    // Plays `music` on the music stream (kStreamChannel), taking it from
    // the source that had it; -1 when it cannot be played.
    int startStream(const AudioSource* owner, Mix_Music* music, bool loop, float gain);
    // The source the music stream plays for, nullptr when none.
    const AudioSource* streamOwner() const { return streamOwner_; }
    void setChannelLevels(int channel, float gain, float pan);
    void setChannelPaused(int channel, bool paused);
    // Gives the channel up; `halt` cuts its sound.
    void releaseChannel(int channel, const AudioSource* owner, bool halt);
    bool ownsChannel(int channel, const AudioSource* owner) const;
    // The gains the channel's samples are multiplied by (volume x pan),
    // before the mix headroom.
    PanGains channelGains(int channel) const;

private:
    struct Channel {
        const AudioSource* owner = nullptr;
        bool paused = false;
    };
    // Read by the mixer thread while the main thread changes it; one per
    // possible channel, so its address never moves.
    struct ChannelGain {
        std::atomic<float> left{1.f}, right{1.f};
    };
    static void applyGain(int channel, void* stream, int len, void* gain);
    bool openDevice(const char* forcedDriver);
    void closeDevice();
    bool reopen(const char* forcedDriver);
    int freeChannel();
    static void postMix(void* self, uint8_t* stream, int len);
    // Runs `change` while the mixer thread is held off.
    template <class F>
    void whileMixerHeld(F&& change);

    AudioMixer mixer_;
    bool headless_ = false;
    bool open_ = false;
    bool output_ = false;
    std::string driver_;
    unsigned deviceId_ = 0;
    int bufferFrames_ = 0;
    std::vector<Channel> channels_;
    float masterVolume_ = 1.f;
    std::unique_ptr<ChannelGain[]> gains_;
    std::vector<AudioSource*> sources_;
    std::unique_ptr<AudioCapture> capture_;
    double captureStart_ = 0;
    MixLimiter limiter_{kSampleRate};  // mixer thread only, while open
    const AudioSource* streamOwner_ = nullptr;
    bool streamPaused_ = false;
    float streamGain_ = 0;
    int streamVolume_ = -1;  // last value given to the music stream
};

// The running system's mixer, nullptr without one.
AudioMixer* findMixer();

// Command-line friendly capture of the mixed output (see AudioSystem).
// False when there is no audio system or the file cannot be written.
bool startCapture(const std::string& path);
bool stopCapture();

}  // namespace core::audio
