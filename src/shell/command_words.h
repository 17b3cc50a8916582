#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillfen {

// Splits a command line into words as a POSIX shell reads them, and nothing
// more: blanks (space, tab, newline) separate words; a backslash keeps the
// next character as it is; single quotes keep everything up to the next
// single quote; inside double quotes a backslash keeps only $ ` " \ and a
// newline special. Nothing is expanded ($, `, ~, * and the like stay as
// written) and no character is an operator (; | & < > are ordinary). Nothing
// when a quote is left open.
std::optional<std::vector<std::string>> SplitCommandWords(const std::string& commandLine);

// The word written so that SplitCommandWords gives it back whole: as it is
// when it holds only characters no shell treats specially, else in single
// quotes.
std::string QuoteCommandWord(const std::string& word);

// The full path of an executable regular file of that name in the folders of
// PATH. Only absolute folders are searched: an empty entry, "." or any other
// relative one would make what runs depend on the current folder. Nothing for
// a name with a slash, or when none is found.
std::optional<std::string> FindExecutableOnPath(const std::string& name);

}  // namespace quillfen
