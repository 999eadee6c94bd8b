#pragma once
// ArtSetDefinitionFile: the small text file that describes an art set
// ("Title: ...", "Scene Count: 4", a "Live Effects:" section naming the
// animated template of a scene).
//
// Format, one entry a line (line feeds; surrounding white space, a carriage
// return included, is trimmed):
//   - blank lines and lines starting with '#' are skipped;
//   - every other line is "key: value", split at the first colon (the value
//     may hold more colons); key and value are trimmed;
//   - a line longer than four characters that starts with four spaces (a tab
//     counts as four) is indented: its key is prefixed with the current
//     section and '.';
//   - a line with an empty value opens a section named after its full key;
//     an unindented line with a value closes any section;
//   - keys are stored in lower case and must be unique; values keep their case.
// A line without a colon or a repeated key stops the reading with a
// ParsingException: "Error parsing on line <n> (<reason>)".
//
// A plain value type: parse once, then look values up.
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

class ArtSetDefinitionFile {
public:
    class ParsingException : public std::runtime_error {
    public:
        ParsingException(int line, const std::string& reason);
        int line() const { return line_; }

    private:
        int line_;
    };

    ArtSetDefinitionFile() = default;
    // Throws ParsingException on the first malformed line or repeated key.
    static ArtSetDefinitionFile Parse(std::string_view text);

    // The value of `key` (any case), or the empty text.
    std::string GetValue(std::string_view key) const;
    bool HasKey(std::string_view key) const;
    const std::map<std::string, std::string, std::less<>>& Entries() const { return entries_; }

    static constexpr const char* kMalformedLine = "Malformed line, colon expected";
    static constexpr const char* kDuplicateKey = "Duplicate key";

private:
    std::map<std::string, std::string, std::less<>> entries_;
};
