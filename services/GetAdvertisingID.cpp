/*
 * Clears the stored identifier, then fills it from the later answer only when tracking is allowed
 * and the identifier is not empty.
 */
#include "services/GetAdvertisingID.h"

#include "core/Log.h"
#include "progress/GameVars.h"
#include "services/AdvertisingIdPlatform.h"

void GetAdvertisingID::start() {
    GameVars::advertisingID.clear();
    // The callback holds a weak pointer, so it does not keep the token alive; once the component
    // is destroyed, the answer is dropped.
    std::weak_ptr<int> alive = alive_;
    AdvertisingIdPlatform::RequestAdvertisingId([alive](AdvertisingIdPlatform::Answer a) {
        if (alive.expired()) return;
        // The identifier is personal: the log says only whether there is one.
        core::logDebug("advertisingId " + std::string(a.identifier.empty() ? "(none)" : "(masked)") + " " +
                       (a.trackingEnabled ? "True" : "False") + " " + a.error);
        if (a.trackingEnabled && !a.identifier.empty()) GameVars::advertisingID = a.identifier;
    });
}
