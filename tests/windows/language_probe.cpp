// Started under Wine in the locale of one language: writes the language the
// program takes from the Windows interface language, its word for Exit from
// the catalogue the program finds, and -2.5 as the program shows it.
#include <cstdio>

#include "desktop/language_choice.h"
#include "engine/number_text.h"
#include "i18n/language.h"
#include "i18n/translate.h"

int main(int, char** argv) {
    const std::string language = quillfen::DesktopLanguage();
    quillfen::UseLanguage(language, quillfen::ProgramPrefix(argv[0]));
    std::printf("%s %s %s\n", language.c_str(), quillfen::Tr("Exit"),
                quillfen::NumberToText(-2.5).c_str());
    return 0;
}
