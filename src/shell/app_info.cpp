#include "shell/app_info.h"

#include "engine/number_text.h"
#include "i18n/translate.h"

namespace quillfen {

std::string VersionLine() {
    return TrFill("Version {1}",
                  {NumberToPlainText(kVersionMajor) + "." + NumberToPlainText(kVersionMinor) + "." +
                   NumberToPlainText(kVersionRevision)});
}

}  // namespace quillfen
