/*
 * Connects sources on the main thread to SDL_mixer's mixing thread. Each frame lateUpdate advances
 * the sources, which call back to start, pause, level or release channels; the mixer thread then
 * applies the stored gains in applyGain and limits the sum in postMix. Gains cross between the
 * threads as atomics, while capture_ is swapped only inside whileMixerHeld. channels_ records who
 * owns each channel, and closing the device clears it and makes the sources forget their channel
 * numbers. With a lock-step capture, onFrameEnd lets the mixer run up to the frame's time and
 * postMix pauses it again.
 */
#include "core/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/Log.h"
#include "core/Time.h"
#include "core/audio/AudioCapture.h"
#include "core/audio/AudioClip.h"
#include "core/audio/AudioMath.h"
#include "core/audio/AudioSource.h"

namespace core::audio {

namespace {
AudioSystem* g_audio = nullptr;

constexpr int kInitialChannels = 32;
// Buffer sizes in frames. Desktop: about 12 ms of latency. Headless: short,
// because closing the dummy device waits out two buffers and tests make an
// engine each. Capture: long enough that the disk driver mixes about ten
// times faster than real time, short enough to place sounds within 12 ms.
constexpr int kDeviceBuffer = 512;
constexpr int kHeadlessBuffer = 128;
constexpr int kCaptureBuffer = 512;
constexpr int kMaxChannels = 256;
// A headless capture waits at most this long for the mixer to catch up
// with one frame before it gives up the lock-step.
constexpr int kCaptureWaitMs = 2000;

// The device SDL_mixer opened: the only output device of the process.
unsigned findOpenDevice() {
    // SDL_mixer opens the device itself, so its id is found by probing for one that is not
    // stopped. A result of 0 means not found, and callers then do without pausing and locking by
    // id.
    for (SDL_AudioDeviceID id = 1; id < 64; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
    return 0;
}
}  // namespace

AudioSystem* AudioSystem::instance() { return g_audio; }

AudioSystem::AudioSystem(const EngineConfig& cfg)
    : headless_(cfg.headless), gains_(std::make_unique<ChannelGain[]>(kMaxChannels)) {
    g_audio = this;
    bufferFrames_ = headless_ ? kHeadlessBuffer : kDeviceBuffer;
    Mix_Init(MIX_INIT_OGG);
    if (openDevice(nullptr)) return;
    logError(std::string("Audio: no sound device (") + Mix_GetError() + "), running silent");
    if (!openDevice("dummy")) logError("Audio: no mixer at all, sounds are off");
}

// The capture is closed while the mixer still exists. Sources are detached before the device
// closes, so their own destructors, which may run later, no longer call into this object.
AudioSystem::~AudioSystem() {
    stopCapture();
    for (AudioSource* s : sources_) s->detachSystem();
    sources_.clear();
    AudioClip::clearCache();
    closeDevice();
    Mix_Quit();
    if (g_audio == this) g_audio = nullptr;
}

// Lets the main thread change what postMix reads, such as capture_, without a callback running at
// the same time. `change` runs exactly once, on the calling thread, on either path.
template <class F>
void AudioSystem::whileMixerHeld(F&& change) {
    if (deviceId_) {
        SDL_LockAudioDevice(deviceId_);
        change();
        SDL_UnlockAudioDevice(deviceId_);
        return;
    }
    // Without the device's id: replacing the post-mix hook waits for the
    // mixer thread as well.
    Mix_SetPostMix(nullptr, nullptr);
    change();
    if (open_) Mix_SetPostMix(&AudioSystem::postMix, this);
}

// Opens the mixer on the given driver, or on SDL's own choice for nullptr, and resets the
// per-device state. On failure it leaves open_ false and shuts the audio subsystem it started, so
// another driver can be tried straight after.
bool AudioSystem::openDevice(const char* forcedDriver) {
    const auto noDecoding = AudioClip::holdDecoding();
    if (forcedDriver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, forcedDriver, SDL_HINT_OVERRIDE);
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (ok) {
        // A fixed format (no changes allowed): clips, pitch variants and the
        // capture all assume it, and SDL converts for the hardware.
        ok = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kOutputChannels, bufferFrames_, nullptr, 0) == 0;
        if (!ok) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Reset on success and failure alike, so that a later open with nullptr is not tied to this
    // driver.
    if (forcedDriver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!ok) return false;
    const char* d = SDL_GetCurrentAudioDriver();
    driver_ = d ? d : "";
    open_ = true;
    output_ = driver_ != "dummy" && driver_ != "disk";
    deviceId_ = findOpenDevice();
    Mix_AllocateChannels(kInitialChannels);
    channels_.assign(kInitialChannels, Channel{});
    // The limiter is reset before the hook goes in, because from then on the mixer thread uses it.
    limiter_.reset();
    // -1 matches no real volume, so the next stream level is sent to the new device even if it
    // equals the old one.
    streamVolume_ = -1;
    Mix_SetPostMix(&AudioSystem::postMix, this);
    logDebug("Audio: " + driver_ + " driver, " + std::to_string(kInitialChannels) + " channels");
    return true;
}

// Removes the hook and halts all sound before closing. Sources keep their state and clock but lose
// their channel, so a play in progress stays silent until its next start.
void AudioSystem::closeDevice() {
    if (!open_) return;
    const auto noDecoding = AudioClip::holdDecoding();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    streamOwner_ = nullptr;
    streamPaused_ = false;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = output_ = false;
    deviceId_ = 0;
    channels_.clear();
    for (AudioSource* s : sources_) s->forgetChannel();
}

bool AudioSystem::reopen(const char* forcedDriver) {
    closeDevice();
    return openDevice(forcedDriver);
}

int AudioSystem::channelsInUse() const {
    return static_cast<int>(std::count_if(channels_.begin(), channels_.end(),
                                          [](const Channel& c) { return c.owner != nullptr; }));
}

void AudioSystem::lateUpdate(float) {
    const Time& t = core::time();
    const bool stopped = t.timeScale == 0;
    // Unscaled time keeps sounds moving at time scale 0; `stopped` lets each source decide whether
    // to freeze. The index loop stays valid even if sources_ grows during it.
    for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->advance(t.unscaledDeltaTime, stopped);
}

void AudioSystem::onFrameEnd() {
    if (!capture_) return;
    // The target counts frames from the start of the capture, not from the last frame, so rounding
    // does not add up: 0.5 s in is 22050.
    const auto target = static_cast<int64_t>(std::llround((core::time().unscaledTime - captureStart_) * kSampleRate));
    // Opens the gate for the mixer thread and waits for it; postMix closes it again when onMixed()
    // returns true.
    if (capture_->grantUntil(target)) {
        SDL_PauseAudioDevice(deviceId_, 0);
        capture_->waitForGrant(kCaptureWaitMs);
    }
    capture_->flush();
}

void AudioSystem::onFocus(bool focused) {
    // During a capture, pausing belongs to the lock-step and focus must not interfere.
    if (headless_ || !deviceId_ || capture_) return;
    SDL_PauseAudioDevice(deviceId_, focused ? 0 : 1);
}

void AudioSystem::postMix(void* self, uint8_t* stream, int len) {
    auto* sys = static_cast<AudioSystem*>(self);
    // The limiter works in place and runs before the capture, so the file holds the limited mix.
    sys->limiter_.process(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(len / kBytesPerFrame));
    // Runs on the mixer thread with the device locked, so pausing here takes
    // effect before the next buffer.
    if (sys->capture_ && sys->capture_->onMixed(stream, len)) SDL_PauseAudioDevice(sys->deviceId_, 1);
}

// Ends a running capture first. A headless engine not yet on the disk driver is reopened there,
// which silences plays in progress, and stopCapture leaves that driver in place, so a later
// capture skips the reopening.
bool AudioSystem::startCapture(const std::string& path) {
    stopCapture();
    if (!open_) {
        logError("Audio capture: no mixer");
        return false;
    }
    bool lockStep = headless_;
    if (lockStep && driver_ != "disk") {
        // The disk driver mixes as fast as it is let; its own file is unused.
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        bufferFrames_ = kCaptureBuffer;
        if (!reopen("disk")) {
            logError("Audio capture: no disk driver, capturing in real time");
            lockStep = false;
            // The failed reopen has already closed the old device, so a working one must be opened
            // again before capturing.
            if (!openDevice(nullptr) && !openDevice("dummy")) return false;
        }
    }
    // Lock-step pauses and resumes the device by id, so without one the capture runs in real time.
    lockStep = lockStep && deviceId_ != 0;
    auto cap = std::make_unique<AudioCapture>();
    if (!cap->open(path, lockStep, bufferFrames_)) return false;
    captureStart_ = core::time().unscaledTime;
    whileMixerHeld([&] { capture_ = std::move(cap); });
    logDebug("Audio capture to " + path + (lockStep ? " (in step with the frame clock)" : ""));
    return true;
}

bool AudioSystem::stopCapture() {
    if (!capture_) return true;
    // Once taken out, no mixer callback still holds the capture.
    std::unique_ptr<AudioCapture> cap;
    whileMixerHeld([&] { cap = std::move(capture_); });
    // Lock-step may have left the device paused at the last frame's time; without this it would
    // stay silent.
    if (deviceId_) SDL_PauseAudioDevice(deviceId_, 0);
    const bool ok = cap->close();
    logDebug("Audio capture ended: " + cap->path() + ", " + std::to_string(cap->framesWritten()) + " frames");
    return ok;
}

bool AudioSystem::isCapturing() const { return capture_ != nullptr; }

void AudioSystem::addSource(AudioSource* s) { sources_.push_back(s); }

void AudioSystem::removeSource(AudioSource* s) {
    std::erase(sources_, s);
    if (streamOwner_ == s) {
        Mix_HaltMusic();
        streamOwner_ = nullptr;
    }
}

// Finds a channel that has no owner and is also not playing, since a sound released without a halt
// may still be finishing. When all are taken the count doubles, from 32 to 64, 128 and at most
// 256, and the first new channel, n, is returned.
int AudioSystem::freeChannel() {
    for (size_t i = 0; i < channels_.size(); ++i)
        if (!channels_[i].owner && !Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    const int n = static_cast<int>(channels_.size());
    if (n >= kMaxChannels) return -1;
    const int grown = std::min(n * 2, kMaxChannels);
    Mix_AllocateChannels(grown);
    channels_.resize(static_cast<size_t>(grown));
    return n;
}

// Claims a channel, then sets its level and effect before playing, so the first buffer already has
// the right gain. A failed play gives the claim back.
int AudioSystem::startChannel(const AudioSource* owner, Mix_Chunk* chunk, bool loop, float gain, float pan) {
    if (!open_ || !chunk) return -1;
    const int ch = freeChannel();
    if (ch < 0) {
        logError("Audio: all channels busy, a sound is dropped");
        return -1;
    }
    channels_[ch] = Channel{owner};
    setChannelLevels(ch, gain, pan);  // before the first buffer is mixed
    // SDL_mixer drops a channel's effects when its sound ends, so each start
    // registers the gain again.
    Mix_UnregisterEffect(ch, &AudioSystem::applyGain);
    // Full volume here leaves applyGain as the one place where the level is applied.
    Mix_Volume(ch, MIX_MAX_VOLUME);
    Mix_RegisterEffect(ch, &AudioSystem::applyGain, nullptr, &gains_[static_cast<size_t>(ch)]);
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
        logError(std::string("Audio: play failed: ") + Mix_GetError());
        channels_[ch] = Channel{};
        return -1;
    }
    return ch;
}

int AudioSystem::startStream(const AudioSource* owner, Mix_Music* music, bool loop, float gain) {
    if (!open_ || !music) return -1;
    // The previous owner must drop kStreamChannel, or it would go on treating the stream as its
    // own. It is looked up in sources_ because streamOwner_ points to const.
    if (streamOwner_ && streamOwner_ != owner)
        for (AudioSource* s : sources_)
            if (s == streamOwner_) s->forgetChannel();
    Mix_HaltMusic();
    streamOwner_ = owner;
    streamPaused_ = false;
    setChannelLevels(kStreamChannel, gain, 0);
    if (Mix_PlayMusic(music, loop ? -1 : 0) < 0) {
        logError(std::string("Audio: music play failed: ") + Mix_GetError());
        streamOwner_ = nullptr;
        return -1;
    }
    return kStreamChannel;
}

void AudioSystem::setMasterVolume(float volume) {
    masterVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 1.f;
}

// Stores a level for the mixer thread to pick up. Non-finite gains become 0 and the rest are
// clamped to 0...1 before the master volume is applied; the music stream ignores pan.
void AudioSystem::setChannelLevels(int channel, float gain, float pan) {
    if (channel == kStreamChannel) {
        streamGain_ = (std::isfinite(gain) ? std::clamp(gain, 0.f, 1.f) : 0.f) * masterVolume_;
        const int v = static_cast<int>(std::lround(streamGain_ * MixLimiter::kHeadroom * MIX_MAX_VOLUME));
        // Sources send their level every frame, so the mixer is called only when the rounded step
        // changes.
        if (v != streamVolume_) {
            Mix_VolumeMusic(v);
            streamVolume_ = v;
        }
        return;
    }
    if (channel < 0 || channel >= channelCount()) return;
    const float g = (std::isfinite(gain) ? std::clamp(gain, 0.f, 1.f) : 0.f) * masterVolume_;
    const PanGains p = panGains(pan);
    ChannelGain& cg = gains_[static_cast<size_t>(channel)];
    // Relaxed order is enough because each side is used on its own; a buffer may at worst pair a
    // new left with an old right.
    cg.left.store(g * p.left, std::memory_order_relaxed);
    cg.right.store(g * p.right, std::memory_order_relaxed);
}

PanGains AudioSystem::channelGains(int channel) const {
    if (channel == kStreamChannel) return streamOwner_ ? PanGains{streamGain_, streamGain_} : PanGains{0, 0};
    if (channel < 0 || channel >= channelCount()) return {0, 0};
    const ChannelGain& cg = gains_[static_cast<size_t>(channel)];
    return {cg.left.load(std::memory_order_relaxed), cg.right.load(std::memory_order_relaxed)};
}

// Mixer thread: scales the channel's copy of its samples before they are
// summed into the output.
void AudioSystem::applyGain(int, void* stream, int len, void* gain) {
    const auto* cg = static_cast<const ChannelGain*>(gain);
    const float l = cg->left.load(std::memory_order_relaxed) * MixLimiter::kHeadroom;
    const float r = cg->right.load(std::memory_order_relaxed) * MixLimiter::kHeadroom;
    auto* s = static_cast<int16_t*>(stream);
    const int samples = len / static_cast<int>(sizeof(int16_t));
    // Samples alternate left and right; the i + 1 test keeps the loop from reading past the end if
    // the count is odd.
    for (int i = 0; i + 1 < samples; i += 2) {
        s[i] = static_cast<int16_t>(std::lround(std::clamp(s[i] * l, -32768.f, 32767.f)));
        s[i + 1] = static_cast<int16_t>(std::lround(std::clamp(s[i + 1] * r, -32768.f, 32767.f)));
    }
}

void AudioSystem::setChannelPaused(int channel, bool paused) {
    if (channel == kStreamChannel) {
        // Without an owner the stream may still be playing out a released clip, which a pause must
        // not touch.
        if (!streamOwner_ || streamPaused_ == paused) return;
        if (paused)
            Mix_PauseMusic();
        else
            Mix_ResumeMusic();
        streamPaused_ = paused;
        return;
    }
    if (channel < 0 || channel >= channelCount() || channels_[channel].paused == paused) return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
    channels_[channel].paused = paused;
}

// Does nothing unless `owner` still holds the channel, so a stale number cannot cut another
// source's sound. Without `halt` the sound plays to its end with no owner, and freeChannel skips
// the channel until then.
void AudioSystem::releaseChannel(int channel, const AudioSource* owner, bool halt) {
    if (!ownsChannel(channel, owner)) return;
    if (channel == kStreamChannel) {
        // Clearing the owner also makes setChannelPaused ignore the stream, so a paused one could
        // not be resumed later and is halted now.
        if (halt || streamPaused_) Mix_HaltMusic();
        streamOwner_ = nullptr;
        streamPaused_ = false;
        return;
    }
    // A paused channel would never finish on its own and stay taken.
    if (halt || channels_[channel].paused) Mix_HaltChannel(channel);
    channels_[channel] = Channel{};
}

bool AudioSystem::ownsChannel(int channel, const AudioSource* owner) const {
    if (channel == kStreamChannel) return owner && streamOwner_ == owner;
    return channel >= 0 && channel < channelCount() && channels_[channel].owner == owner;
}

AudioMixer* findMixer() {
    AudioSystem* s = AudioSystem::instance();
    return s ? &s->mixer() : nullptr;
}

bool startCapture(const std::string& path) {
    AudioSystem* s = AudioSystem::instance();
    if (!s) {
        logError("Audio capture: no audio system");
        return false;
    }
    return s->startCapture(path);
}

bool stopCapture() {
    AudioSystem* s = AudioSystem::instance();
    // With no system there is nothing left to write, which counts as success.
    return s ? s->stopCapture() : true;
}

}  // namespace core::audio
