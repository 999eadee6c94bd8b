#pragma once
// AdvertisingIdPlatform: the platform's advertising-identifier request.
// The answer comes later on the main thread: the identifier, whether the
// player allows ad tracking, and an error text. The desktop has no such
// identifier and answers none with tracking limited; the Android layer (or a
// test) installs its own request with SetRequest().
#include <functional>
#include <string>

namespace AdvertisingIdPlatform {

struct Answer {
    std::string identifier;
    bool trackingEnabled = false;
    std::string error;
};
using Request = std::function<void(std::function<void(Answer)> done)>;

// Asks the platform; `done` runs on the main thread in a later frame.
void RequestAdvertisingId(std::function<void(Answer)> done);
// Replaces the platform request; an empty one puts the desktop answer back.
void SetRequest(Request request);

}  // namespace AdvertisingIdPlatform
