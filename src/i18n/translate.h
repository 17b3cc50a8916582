#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quillfen {

// The texts of one language, read from a compiled gettext catalogue (.mo):
// each English text with its translation.
class Catalogue {
public:
    // The catalogue in those bytes, or nothing when they are not one.
    static std::optional<Catalogue> FromMo(std::string_view bytes);

    // The translation of an English text, or nullptr when there is none.
    const char* Find(std::string_view english) const;
    std::size_t Size() const { return texts_.size(); }

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

// The catalogue that Tr reads from now on; nothing gives the English texts.
void UseCatalogue(std::optional<Catalogue> catalogue);

// A text in the student's language: its translation in the catalogue in use,
// else the English text as it stands. Every shown or spoken text is written
// in the code inside Tr("...") (or TrMark where it is translated later), which
// is how xgettext finds it for the catalogue.
const char* Tr(const char* english);

// Marks a text for the catalogue where it is defined; Tr translates it where
// it is used.
constexpr const char* TrMark(const char* english) {
    return english;
}

// A text with its placeholders {1}, {2}, ... filled in, so that a language can
// put the pieces where its sentence needs them.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// Tr and Fill in one.
std::string TrFill(const char* english, std::initializer_list<std::string_view> values);

}  // namespace quillfen
