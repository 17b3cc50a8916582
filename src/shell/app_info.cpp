/*
 * Builds the version sentence from the three version constants, leaving the wording and the place
 * of the number to the translation.
 */
#include "shell/app_info.h"

#include "engine/number_text.h"
#include "i18n/translate.h"

namespace quillfen {

std::string VersionLine() {
    // TRANSLATORS: {1} is the version number, 3.0.0.
    return TrFill("Version {1}",
                  {NumberToPlainText(kVersionMajor) + "." + NumberToPlainText(kVersionMinor) + "." +
                   NumberToPlainText(kVersionRevision)});
}

}  // namespace quillfen
