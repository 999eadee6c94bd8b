#pragma once
// SingleInstance: one running game per data folder, so two processes never
// write one save. The first start holds an advisory lock on
// "<data folder>/instance.lock" (released by the system however the process
// ends, kill -9 included) and writes its process id there. A second start
// finds the lock taken, asks the running game to come to the front
// (SIGUSR1) and stops.
//
// Ownership: the App owns the one holder for the whole run.
#include <string>

namespace core {

class SingleInstance {
public:
    enum class Result { First, AlreadyRunning, NoLock };

    SingleInstance() = default;
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the lock in `folder`. AlreadyRunning: another process holds it
    // and has been asked to come forward. NoLock: the folder cannot hold a
    // lock file (the game runs on; saving will report its own errors).
    Result acquire(const std::string& folder);
    // True once after another start asked this one to come forward.
    static bool takeRaiseRequest();

private:
    int fd_ = -1;
};

}  // namespace core
