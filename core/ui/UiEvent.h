#pragma once
// UiEvent: a list of listeners that a UI control calls when something happens
// (a button's onClick, a slider's onValueChanged).
//
// Listeners are plain std::function values owned by the event. A listener may
// add or remove listeners while the event runs; the change applies from the
// next invoke.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace core::ui {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for removeListener.
    uint64_t addListener(Listener fn) {
        listeners_.push_back({nextId_, std::move(fn)});
        return nextId_++;
    }
    void removeListener(uint64_t id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void invoke(Args... args) const {
        const auto snapshot = listeners_;  // listeners may change the list
        for (auto& e : snapshot)
            if (e.fn) e.fn(args...);
    }

private:
    struct Entry {
        uint64_t id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    uint64_t nextId_ = 1;
};

}  // namespace core::ui
