/*
 * Sends each request to the one installed platform function, or to the desktop answer when none is
 * set.
 */
#include "services/AdvertisingIdPlatform.h"

#include "core/WorkerPool.h"

namespace AdvertisingIdPlatform {
namespace {
Request& installed() {
    static Request r;
    return r;
}

void DesktopRequest(std::function<void(Answer)> done) {
    // Posted rather than called directly, so the caller's code after the request does not depend
    // on an immediate answer.
    core::workers().post([done = std::move(done)] { done({"", false, "no advertising identifier on this platform"}); });
}
}  // namespace

void RequestAdvertisingId(std::function<void(Answer)> done) {
    if (installed()) installed()(std::move(done));
    else DesktopRequest(std::move(done));
}

void SetRequest(Request request) { installed() = std::move(request); }

}  // namespace AdvertisingIdPlatform
