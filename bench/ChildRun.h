#pragma once
// Start-up and whole-round benchmarks measure one fresh process each: the
// benchmark runs itself again with "--child" and arguments, and the child
// prints its figures as one line on standard output.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace bench {

// This process's CPU time (every thread, user + system, ms) and peak RSS (MB).
struct ProcessUsage {
    double cpuMs = 0, peakMb = 0;
};
inline ProcessUsage ReadProcessUsage() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    return {ms(ru.ru_utime) + ms(ru.ru_stime), static_cast<double>(ru.ru_maxrss) / 1024.0};
}

// Runs this executable as `name --child args...`; true when it exited 0
// having printed something, which lands in `line` (all of its output).
inline bool RunSelfAsChild(const char* name, const std::vector<std::string>& args, std::string& line) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        std::vector<char*> argv{const_cast<char*>(name), const_cast<char*>("--child")};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    close(fds[1]);
    // Everything the child prints, to its end (a few lines at most).
    line.clear();
    char buf[512];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) line.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return !line.empty() && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace bench
