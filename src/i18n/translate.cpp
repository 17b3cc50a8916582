/*
 * Reads a compiled gettext catalogue into a sorted map and looks English texts up in it.
 * Catalogue::FromMo checks and copies the bytes, UseCatalogue puts the result in the one slot that
 * Current holds, and Tr reads that slot at each call, giving back its own argument when there is
 * no translation. TrFill translates before it fills, so the catalogue's key is the pattern with
 * its placeholders still in it.
 */
#include "i18n/translate.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace quillfen {
namespace {

std::optional<Catalogue>& Current() {
    static std::optional<Catalogue> catalogue;
    return catalogue;
}

// A 32-bit word of the file in the byte order its magic number gives.
std::optional<std::uint32_t> Word(std::string_view bytes, std::size_t at, bool swapped) {
    // The size is compared first because the subtraction is unsigned and would wrap for a place
    // past the end.
    if (at > bytes.size() || bytes.size() - at < 4) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
        // Building the word by shifts makes the result independent of the machine's own byte
        // order: 01 00 00 00 reads as 1 unswapped, 00 00 00 01 as 1 swapped.
        const int shift = swapped ? 8 * (3 - i) : 8 * i;
        value |= static_cast<std::uint32_t>(byte) << shift;
    }
    return value;
}

}  // namespace

std::optional<Catalogue> Catalogue::FromMo(std::string_view bytes) {
    constexpr std::uint32_t kMagic = 0x950412de;
    const auto magic = Word(bytes, 0, false);
    if (!magic) return std::nullopt;
    const bool swapped = *magic != kMagic;
    // A first word that matches in neither byte order means the bytes are no catalogue.
    if (swapped && Word(bytes, 0, true) != kMagic) return std::nullopt;
    const auto revision = Word(bytes, 4, swapped);
    const auto count = Word(bytes, 8, swapped);
    const auto originals = Word(bytes, 12, swapped);
    const auto translations = Word(bytes, 16, swapped);
    // Only the upper half of the revision must be zero, so 0x00000001 is accepted and 0x00010000
    // refused.
    if (!revision || (*revision >> 16) != 0 || !count || !originals || !translations)
        return std::nullopt;
    // One string of the table at `table`: its length and its place.
    auto text = [&](std::uint32_t table, std::uint32_t index) -> std::optional<std::string_view> {
        // An entry is eight bytes, the length and then the offset: entry 2 of a table at 28 starts
        // at 44.
        const std::size_t entry = std::size_t{table} + std::size_t{index} * 8;
        const auto length = Word(bytes, entry, swapped);
        const auto offset = Word(bytes, entry + 4, swapped);
        // The <= asks for one byte beyond the text, the place of its closing NUL: with 10 bytes
        // left, the longest text accepted is 9.
        if (!length || !offset || *offset > bytes.size() || bytes.size() - *offset <= *length)
            return std::nullopt;
        return bytes.substr(*offset, *length);
    };
    Catalogue catalogue;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto english = text(*originals, i);
        const auto translated = text(*translations, i);
        // One unreadable entry rejects the whole catalogue rather than leaving a half-translated
        // one.
        if (!english || !translated) return std::nullopt;
        // The header (the empty text), texts with a context or a plural and
        // empty translations are not used.
        if (english->empty() || translated->empty() ||
            english->find_first_of(std::string_view("\0\4", 2)) != std::string_view::npos)
            continue;
        // Both texts are copied, so the caller may release the bytes afterwards. For a repeated
        // English text emplace keeps the first translation.
        catalogue.texts_.emplace(std::string(*english),
                                 std::string(translated->substr(0, translated->find('\0'))));
    }
    return catalogue;
}

const char* Catalogue::Find(std::string_view english) const {
    const auto found = texts_.find(english);
    return found == texts_.end() ? nullptr : found->second.c_str();
}

// Replacing the catalogue destroys the earlier one's texts, so a pointer that Tr returned from it
// must not be kept across this call.
void UseCatalogue(std::optional<Catalogue> catalogue) {
    Current() = std::move(catalogue);
}

const char* Tr(const char* english) {
    if (const auto& catalogue = Current())
        if (const char* translated = catalogue->Find(english)) return translated;
    return english;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> pieces(values);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // {n} with one digit from 1 to the number of values; anything else
        // stands for itself.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            pattern[i + 1] >= '1' &&
            static_cast<std::size_t>(pattern[i + 1] - '0') <= pieces.size()) {
            // An inserted value is not scanned again, so a value that itself holds "{2}" is shown
            // as it is. With two values, "{3}" in the pattern stays as written.
            text += pieces[static_cast<std::size_t>(pattern[i + 1] - '1')];
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string TrFill(const char* english, std::initializer_list<std::string_view> values) {
    return Fill(Tr(english), values);
}

}  // namespace quillfen
