/*
 * Uses a non-blocking flock to decide which process is first. The holder leaves its process id in
 * the file, and a process that finds the lock taken reads that id to signal the holder. The signal
 * only sets a flag, which the holder collects by polling takeRaiseRequest.
 */
#include "core/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <string>

#include "core/Files.h"
#include "core/Log.h"

namespace core {
namespace {
std::atomic<bool> g_raiseRequested{false};

// A handler can interrupt other code at nearly any point, so it does no more than set an atomic
// flag.
extern "C" void onRaiseSignal(int) { g_raiseRequested.store(true); }
}  // namespace

SingleInstance::~SingleInstance() {
    if (fd_ >= 0) close(fd_);  // releases the lock
}

SingleInstance::Result SingleInstance::acquire(const std::string& folder) {
    files::createDirectories(folder);
    const std::string path = folder + "/instance.lock";
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return Result::NoLock;
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        char buf[32] = {};
        const ssize_t n = pread(fd_, buf, sizeof buf - 1, 0);
        // An empty or unreadable file gives 0, and kill() with 0 would signal this process's own
        // group.
        const long pid = n > 0 ? std::strtol(buf, nullptr, 10) : 0;
        if (pid > 1) kill(static_cast<pid_t>(pid), SIGUSR1);
        close(fd_);
        fd_ = -1;
        return Result::AlreadyRunning;
    }
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd_, 0) == 0 && pwrite(fd_, pid.data(), pid.size(), 0) < 0) logDebug("could not note the process id in " + path);
    struct sigaction sa = {};
    sa.sa_handler = onRaiseSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGUSR1, &sa, nullptr);
    return Result::First;
}

bool SingleInstance::takeRaiseRequest() { return g_raiseRequested.exchange(false); }

}  // namespace core
