/*
 * Reads a lesson and its start options from named values and writes them out again as page
 * parameters, a command line, a package name and a filled manifest. HandoutParameters is the
 * common source: PackageName is derived from it, and FilledManifest uses both. The functions keep
 * no state, but the manifest's title depends on the catalogue in use when it is filled.
 */
#include "lesson/handout.h"

#include "lesson/lesson_run.h"

namespace quillfen {
namespace {

// A value as it may stand in an address: anything but letters, digits and
// -._~ percent-encoded, so that no value can add a parameter of its own.
std::string AddressValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (char c : value) {
        // The unsigned byte keeps the shift and the index into kHex in range for bytes above 0x7F,
        // where char may be negative: byte C3 becomes "%C3".
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xF];
        }
    }
    return encoded;
}

// Works in one pass, so the & of an entity just written is not escaped again. The apostrophe is
// left alone, so a value may stand in element text or a double-quoted attribute, not a
// single-quoted one.
std::string XmlEscaped(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// The search goes on behind the inserted value, so a value that contains the placeholder cannot
// loop. The placeholder must not be empty, as it would be found without end.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

}  // namespace

std::optional<Handout> HandoutOf(const std::vector<NamedValue>& given) {
    const LessonReading reading = ReadLesson(given);
    if (!reading.lesson) return std::nullopt;
    Handout handout{*reading.lesson};
    // When a name is repeated the last value wins, and any readaloud value but "1" turns reading
    // aloud off.
    for (const NamedValue& value : given) {
        if (value.name == "lang") handout.lesson.language = value.value;
        if (value.name == "readaloud") handout.readAloud = value.value == "1";
    }
    return handout;
}

std::string HandoutParameters(const Handout& handout) {
    std::string parameters = LessonQuery(handout.lesson);
    if (!handout.lesson.language.empty())
        parameters += "&lang=" + AddressValue(handout.lesson.language);
    if (handout.readAloud) parameters += "&readaloud=1";
    return parameters;
}

std::string HandoutCommandLine(const Handout& handout) {
    // LessonCommandLine has already added --lang, so only the reading aloud is missing here.
    std::string line = LessonCommandLine(handout.lesson);
    if (handout.readAloud) line += " --read-aloud";
    return line;
}

std::string PackageName(const Handout& handout) {
    std::string name = "quillfen1-";
    for (char c : HandoutParameters(handout)) {
        if (c == '&') {
            name += '-';
        } else if (c != '=') {
            // Percent signs from AddressValue pass through into the name.
            name += c;
        }
    }
    return name;
}

std::string FilledManifest(std::string_view manifestTemplate, const Handout& handout) {
    std::string manifest(manifestTemplate);
    ReplaceAll(manifest, "@IDENTIFIER@", XmlEscaped(PackageName(handout)));
    ReplaceAll(manifest, "@TITLE@", XmlEscaped("Quillfen 1: " + DescribeLesson(handout.lesson)));
    // Escaping turns the & between parameters into &amp;, which an XML reader turns back into &
    // for the address.
    ReplaceAll(manifest, "@PARAMETERS@", XmlEscaped("?" + HandoutParameters(handout)));
    return manifest;
}

}  // namespace quillfen
