/*
 * Reads a text of "key: value" lines into a flat map, joining indented keys to their section with
 * a dot. Parse goes through the text once, carrying the current section from line to line, and
 * throws on the first bad line. Keys are folded to lower case both when stored and when looked up,
 * so the two always agree.
 */
#include "content/ArtSetDefinitionFile.h"

#include <algorithm>

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

std::string_view Trim(std::string_view s) {
    const size_t b = s.find_first_not_of(kWhiteSpace);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(kWhiteSpace) - b + 1);
}

// Keys are compared without regard to case; only ASCII letters fold, so a
// key's bytes never change meaning with the device's language.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

// A tab counts as four spaces, and something must follow the indent: a tab and "x" pass, three
// spaces and "x" do not.
bool IsIndented(std::string_view line) {
    std::string expanded;
    expanded.reserve(line.size() + 8);
    for (char c : line) {
        if (c == '\t')
            expanded += "    ";
        else
            expanded += c;
        if (expanded.size() > 4) break;  // the first five characters decide
    }
    return expanded.size() > 4 && expanded.compare(0, 4, "    ") == 0;
}

}  // namespace

ArtSetDefinitionFile::ParsingException::ParsingException(int line, const std::string& reason)
    : std::runtime_error("Error parsing on line " + std::to_string(line) + " (" + reason + ")"), line_(line) {}

ArtSetDefinitionFile ArtSetDefinitionFile::Parse(std::string_view text) {
    ArtSetDefinitionFile file;
    std::string section;
    int lineNo = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        const size_t end = std::min(text.find('\n', pos), text.size());
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        const std::string_view trimmed = Trim(line);
        // Skipped lines still count in lineNo and leave the section open. A '#' further along a
        // line is part of its text.
        if (trimmed.empty() || trimmed.front() == '#') continue;
        // Only the first colon splits, so "a: b:c" has the value "b:c".
        const size_t colon = trimmed.find(':');
        if (colon == std::string_view::npos) throw ParsingException(lineNo, kMalformedLine);
        const std::string_view key = Trim(trimmed.substr(0, colon));
        const std::string_view value = Trim(trimmed.substr(colon + 1));

        const std::string prefix = IsIndented(line) ? section : std::string();
        std::string fullKey = prefix.empty() ? std::string(key) : prefix + "." + std::string(key);
        // After "Layer:", an indented "Depth: 2" is stored as "layer.depth" and the section stays
        // "Layer". An indented key without a value opens a deeper section, which lasts until an
        // unindented line replaces or clears it.
        section = value.empty() ? fullKey : prefix;

        // emplace keeps the earlier entry, so "Name" followed by "NAME" is reported as a duplicate
        // on the second line.
        auto [it, inserted] = file.entries_.emplace(Lower(fullKey), std::string(value));
        if (!inserted) throw ParsingException(lineNo, std::string(kDuplicateKey) + " \"" + it->first + "\"");
    }
    return file;
}

// A missing key and a key with no value both give an empty string; HasKey tells them apart.
std::string ArtSetDefinitionFile::GetValue(std::string_view key) const {
    const auto it = entries_.find(Lower(key));
    return it == entries_.end() ? std::string() : it->second;
}

bool ArtSetDefinitionFile::HasKey(std::string_view key) const { return entries_.count(Lower(key)) > 0; }
