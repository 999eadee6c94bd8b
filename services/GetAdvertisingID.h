#pragma once
// GetAdvertisingID: asks the platform for the advertising identifier when
// its scene starts and stores it in GameVars::advertisingID when the player
// allows tracking. Until the answer comes the identifier is empty and no
// postback is sent (nothing is queued for later).
//
// Ownership: a plain component; the platform's answer checks that the
// component is still there before it touches it.
#include <memory>

#include "core/Component.h"

class GetAdvertisingID : public core::Component {
public:
    void start() override;

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
