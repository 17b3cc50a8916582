/*
 * Splits a command line into words, quotes a word so that it survives that splitting, and finds a
 * program on the PATH. The splitter walks the text once, gathering characters in word until an
 * unquoted blank or the end completes it. The quoting relies on the splitter's rules, so the two
 * must change together.
 */
#include "shell/command_words.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <system_error>

namespace quillfen {

std::optional<std::vector<std::string>> SplitCommandWords(const std::string& commandLine) {
    std::vector<std::string> words;
    std::string word;
    // Tells '' or "", which give an empty word, from a run of blanks, which gives none.
    bool inWord = false;  // a word has begun, even an empty quoted one
    for (size_t i = 0; i < commandLine.size(); ++i) {
        const char c = commandLine[i];
        if (c == ' ' || c == '\t' || c == '\n') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else if (c == '\\') {
            if (i + 1 == commandLine.size()) {
                word += c;  // nothing follows: the backslash stands for itself
            } else if (commandLine[++i] != '\n') {
                word += commandLine[i];  // a backslash and a newline join lines
            }
            // After the step above, i is at the escaped character. An escaped newline neither
            // begins nor ends a word, so a, backslash, newline, b gives "ab".
            inWord = inWord || commandLine[i] != '\n';
        } else if (c == '\'') {
            const auto end = commandLine.find('\'', i + 1);
            if (end == std::string::npos) return std::nullopt;
            word += commandLine.substr(i + 1, end - i - 1);
            // The loop steps past the closing quote and the word stays open, so a'b c'd is the one
            // word "ab cd".
            i = end;
            inWord = true;
        } else if (c == '"') {
            for (++i;; ++i) {
                if (i == commandLine.size()) return std::nullopt;
                const char q = commandLine[i];
                if (q == '"') break;
                // Before another character the backslash is kept: "a\q" stays a\q, while "a\$"
                // gives a$.
                if (q == '\\' && i + 1 < commandLine.size() &&
                    std::string_view("$`\"\\\n").find(commandLine[i + 1]) !=
                        std::string_view::npos) {
                    if (commandLine[++i] != '\n') word += commandLine[i];
                } else {
                    word += q;
                }
            }
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

std::string QuoteCommandWord(const std::string& word) {
    // An empty word is not plain, since written bare it would vanish; it becomes ''.
    const bool plain = !word.empty() && word.find_first_not_of(
                                            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                            "0123456789/._+-:,=@%") == std::string::npos;
    if (plain) return word;
    std::string quoted = "'";
    // A single quote cannot stand inside single quotes, so the quotes are closed, the quote is
    // written with a backslash and they are opened again: it's becomes 'it'\''s'.
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::optional<std::string> FindExecutableOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path || name.empty() || name.find('/') != std::string::npos) return std::nullopt;
    std::istringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (folder.empty() || folder.front() != '/') continue;
        const std::string candidate = folder + "/" + name;
        std::error_code error;
        // A folder can carry the execute permission too, hence both tests. With the error code a
        // path that cannot be examined counts as no file instead of throwing, and the search goes
        // on; the first match in PATH order wins.
        if (std::filesystem::is_regular_file(candidate, error) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

}  // namespace quillfen
