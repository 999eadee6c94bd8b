#pragma once
// ContentLoader: asynchronous reads from the read-only content folder.
//
// A worker thread reads the file (and decodes a picture into pixels); the
// callback runs on the main thread at the start of a later frame, where a
// picture becomes a Texture. A missing or undecodable file reports ok=false
// with an error text, never a crash.
//
// Ownership: owned by the Engine (a system); callbacks that outlive their
// caller must check their own liveness (capture a weak handle).
#include <functional>
#include <string>

#include "core/Engine.h"
#include "core/Texture.h"

namespace core {

struct ContentText {
    bool ok = false;
    std::string text;
    std::string error;
};

struct ContentImage {
    bool ok = false;
    Texture texture;
    int width = 0, height = 0;
    std::string error;
};

class ContentLoader : public EngineSystem {
public:
    // `path` is relative to the content folder ("Sets/Set1/map.jpg").
    void loadText(const std::string& path, std::function<void(ContentText)> done);
    void loadImage(const std::string& path, std::function<void(ContentImage)> done);
    // Blocking existence check (small, for start-up decisions).
    static bool exists(const std::string& path);
    int requestsStarted() const { return started_; }

private:
    int started_ = 0;
};

ContentLoader& contentLoader();

}  // namespace core
