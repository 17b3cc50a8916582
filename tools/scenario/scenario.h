#pragma once

#include <string>
#include <vector>

namespace quillfen::scenario {

struct Token {
    std::string text;
    bool quoted = false;
};

struct Line {
    int number = 0;
    std::vector<Token> words;
};

// A scenario file read into lines of words, or the reason it could not be.
struct Script {
    std::vector<Line> lines;
    int lastLine = 0;
    std::string error;  // "FILE:LINE: ..." when it could not be parsed
};

Script Parse(const std::string& fileName, const std::string& content);

struct Outcome {
    enum class Status { Passed, Failed, Unreadable };
    Status status = Status::Passed;
    std::string message;  // "FILE:LINE: what was expected, what was found"
};

// Plays one scenario file from a fresh start of the program.
Outcome RunFile(const std::string& path);
Outcome RunText(const std::string& fileName, const std::string& content);

}  // namespace quillfen::scenario
