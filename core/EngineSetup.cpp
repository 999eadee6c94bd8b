/*
 * Assembles a ready engine: the environment is prepared for headless runs, the Engine is
 * constructed, then the systems are added one after another. Input and the UI event system take
 * the engine itself, so it must exist before them.
 */
#include "core/EngineSetup.h"

#include <cstdlib>

#include "core/ContentLoader.h"
#include "core/Input.h"
#include "core/NetworkQueue.h"
#include "core/Renderer.h"
#include "core/anim/TweenSystem.h"
#include "core/audio/AudioSystem.h"
#include "core/ui/EventSystem.h"
#include "core/WorkerPool.h"

namespace core {

std::unique_ptr<Engine> createEngine(const EngineConfig& cfg) {
    if (cfg.headless) {
        // The video driver is forced, while an audio driver already named in the environment is
        // kept.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    auto eng = std::make_unique<Engine>(cfg);
    eng->addSystem(std::make_unique<Renderer>(cfg));
    eng->addSystem(std::make_unique<Input>(*eng));
    eng->addSystem(std::make_unique<TweenSystem>());
    eng->addSystem(std::make_unique<ui::EventSystem>(*eng));
    eng->addSystem(std::make_unique<WorkerPool>(2, cfg.headless));
    eng->addSystem(std::make_unique<ContentLoader>());
    eng->addSystem(std::make_unique<NetworkQueue>());
    eng->addSystem(std::make_unique<audio::AudioSystem>(cfg));
    // Each further system adds one line here, in the order it must update.
    return eng;
}

}  // namespace core
