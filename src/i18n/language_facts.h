#pragma once

#include <string_view>

#include "engine/number_text.h"

namespace quillfen {

// What the program knows of a language besides whether it ships (po/LINGUAS
// says that). The table may hold languages that are not shipped yet; every
// shipped one must have its row (i18n_tests checks it). A fact that only some
// languages differ in gets a default here, so the rows name it only where
// they differ.
struct LanguageFacts {
    std::string_view code;
    // Its name in English as the program shows it, marked for translation.
    const char* englishName = nullptr;
    // The decimal separator it writes at school.
    DecimalMark decimalMark = DecimalMark::Point;
    // The folder of its Group Policy texts on Windows (language-REGION);
    // tools/windows/policy_templates.py reads it from the table's source.
    std::string_view windowsLocale;
};

// The row of a bare language code ("de"), or null when the table has none.
const LanguageFacts* FactsOf(std::string_view code);

}  // namespace quillfen
