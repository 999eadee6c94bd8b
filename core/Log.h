#pragma once
// Log: the one logger every game line goes through.
//
// Debug and error lines go to stderr (and to the --log file when one is set).
// Trace lines (per-row detail of loaders and the like, too many to read at
// every start) are written only with --verbose; captures always get them.
// Tests install a LogCapture to read back what a piece of game code wrote.
#include <string>
#include <string_view>
#include <vector>

namespace core {

enum class LogLevel { Trace, Debug, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

void logTrace(std::string_view text);
void logDebug(std::string_view text);
void logError(std::string_view text);
void logLine(LogLevel level, std::string_view text);

// Writes every following line to `path` too. An empty path closes the file.
bool setLogFile(const std::string& path);
// Silences stderr output (the file and captures still receive lines).
void setLogQuiet(bool quiet);
// Writes trace lines to stderr and the file too.
void setLogVerbose(bool verbose);

// RAII capture of log lines; captures nest, the innermost one sees each line.
// Lives on the stack of a test; lines are only recorded while it is alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    // True when some captured line contains `fragment`.
    bool contains(std::string_view fragment) const;
    size_t count(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    friend void logLine(LogLevel, std::string_view);
    std::vector<LogLine> lines_;
    LogCapture* outer_ = nullptr;
};

}  // namespace core
