#include "progress/SaveFileAside.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <tuple>

#include "core/Files.h"
#include "core/Log.h"

namespace fs = std::filesystem;

namespace SaveFileAside {
namespace {

const std::string kMark = ".bad-";

// The wall clock, not the game's: the name tells a person when it broke.
std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// "<stamp>" or "<stamp>-<n>" after the mark; n = 1 for the first.
struct CopyName {
    std::string stamp;
    long n = 1;
    std::string path;
};

bool parseCopy(const std::string& fileName, const std::string& prefix, CopyName& out) {
    if (fileName.size() <= prefix.size() || fileName.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string rest = fileName.substr(prefix.size());
    const size_t dash = rest.find('-');
    out.stamp = rest.substr(0, dash);
    out.n = 1;
    if (dash != std::string::npos) {
        const std::string num = rest.substr(dash + 1);
        if (num.empty() || num.find_first_not_of("0123456789") != std::string::npos || num.size() > 6) return false;
        out.n = std::stol(num);
    }
    return !out.stamp.empty();
}

void trim(const std::string& file) {
    std::vector<std::string> copies = Copies(file);
    for (size_t i = 0; i + kMaxCopies < copies.size(); ++i) {
        std::error_code ec;
        fs::remove(copies[i], ec);
        core::logError("too many broken save copies kept; removed the oldest, " + copies[i]);
    }
}

}  // namespace

std::vector<std::string> Copies(const std::string& file) {
    const fs::path p(file);
    const std::string prefix = p.filename().string() + kMark;
    std::vector<CopyName> found;
    std::error_code ec;
    for (fs::directory_iterator it(p.parent_path().empty() ? "." : p.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        CopyName c;
        if (parseCopy(it->path().filename().string(), prefix, c)) {
            c.path = it->path().string();
            found.push_back(std::move(c));
        }
    }
    std::sort(found.begin(), found.end(),
              [](const CopyName& a, const CopyName& b) { return std::tie(a.stamp, a.n) < std::tie(b.stamp, b.n); });
    std::vector<std::string> out;
    for (CopyName& c : found) out.push_back(std::move(c.path));
    return out;
}

std::string Keep(const std::string& file, How how) {
    const std::string stamp = utcStamp();
    // Past every copy of this second, even when older ones were trimmed, so
    // the order of the names stays the order of the breaks.
    long n = 0;
    const std::string prefix = fs::path(file).filename().string() + kMark;
    for (const std::string& c : Copies(file)) {
        CopyName name;
        if (parseCopy(fs::path(c).filename().string(), prefix, name) && name.stamp == stamp) n = std::max(n, name.n);
    }
    std::string target = file + kMark + stamp + (n == 0 ? "" : "-" + std::to_string(n + 1));
    std::error_code ec;
    if (how == How::Move) {
        fs::rename(file, target, ec);
    } else {
        // Written like a save (flushed, renamed into place): the copy must
        // outlast a power cut as surely as the record written after it.
        const auto text = core::files::readText(file);
        if (!text) ec = std::make_error_code(std::errc::io_error);
        else if (!core::files::writeTextAtomic(target, *text)) ec = std::make_error_code(std::errc::io_error);
    }
    if (ec) {
        core::logError("could not keep a copy of " + file + ": " + ec.message());
        return {};
    }
    trim(file);
    return target;
}

}  // namespace SaveFileAside
