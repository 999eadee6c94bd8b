/*
 * Sends each log line to the innermost capture, stderr and an optional file. logLine is the single
 * path for all levels, and one mutex guards the shared settings and the capture chain, so lines
 * from different threads don't mix. Captures form a stack through outer_ and must be destroyed in
 * reverse order of creation.
 */
#include "core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>

namespace core {
namespace {
std::mutex g_logMutex;  // worker threads may log (file loads, HTTP)
std::unique_ptr<std::ofstream> g_logFile;
bool g_quiet = false;
bool g_verbose = false;
LogCapture* g_capture = nullptr;
}  // namespace

void logLine(LogLevel level, std::string_view text) {
    std::lock_guard lock(g_logMutex);
    const char* tag = level == LogLevel::Error ? "[error] " : "";
    // Recorded before the trace and quiet checks, so a capture gets lines that are written nowhere
    // else.
    if (g_capture) g_capture->lines_.push_back({level, std::string(text)});
    if (level == LogLevel::Trace && !g_verbose) return;
    if (!g_quiet) {
        std::cerr << tag << text << '\n';
    }
    if (g_logFile) {
        *g_logFile << tag << text << '\n';
        // Flushing each line keeps it in the file even if the process crashes next.
        g_logFile->flush();
    }
}

void logTrace(std::string_view text) { logLine(LogLevel::Trace, text); }
void logDebug(std::string_view text) { logLine(LogLevel::Debug, text); }
void logError(std::string_view text) { logLine(LogLevel::Error, text); }

bool setLogFile(const std::string& path) {
    std::lock_guard lock(g_logMutex);
    // The old file is closed first, so if the new one can't be opened, file logging stays off.
    g_logFile.reset();
    if (path.empty()) return true;
    auto f = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
    if (!*f) return false;
    g_logFile = std::move(f);
    return true;
}

void setLogQuiet(bool quiet) {
    std::lock_guard lock(g_logMutex);
    g_quiet = quiet;
}

void setLogVerbose(bool verbose) {
    std::lock_guard lock(g_logMutex);
    g_verbose = verbose;
}

LogCapture::LogCapture() {
    std::lock_guard lock(g_logMutex);
    outer_ = g_capture;
    g_capture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(g_logMutex);
    g_capture = outer_;
}

bool LogCapture::contains(std::string_view fragment) const { return count(fragment) > 0; }

// Counts matching lines, not occurrences: a line holding the fragment twice adds one.
size_t LogCapture::count(std::string_view fragment) const {
    size_t n = 0;
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace core
