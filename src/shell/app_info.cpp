#include "shell/app_info.h"

#include "engine/number_text.h"

namespace quillfen {

std::string VersionLine() {
    return "Version " + NumberToPlainText(kVersionMajor) + "." + NumberToPlainText(kVersionMinor) +
           "." + NumberToPlainText(kVersionRevision);
}

}  // namespace quillfen
