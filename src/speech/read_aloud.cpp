#include "speech/read_aloud.h"

#include "i18n/language.h"
#include "i18n/translate.h"
#include "shell/form.h"
#include "speech/verbalizer.h"

namespace quillfen {

void ReadAloud::Start(bool on, bool slow) {
    on_ = on;
    slow_ = slow;
}

void ReadAloud::Toggle() {
    on_ = !on_;
    const std::string state = on_ ? Tr("Read aloud on") : Tr("Read aloud off");
    host_.ShowNotice(state);
    // Said too when it comes on; a device without a voice then says so, over it.
    if (on_)
        Read(state);
    else
        host_.StopSpeaking();
}

void ReadAloud::AfterAction(const Form& active) {
    unsigned& heard = heard_[active.Name()];
    if (active.SpokenCount() == heard) return;
    heard = active.SpokenCount();
    if (on_ && !active.Spoken().empty()) Read(active.Spoken());
}

void ReadAloud::FocusMoved(const Form& screen, std::string_view control) {
    if (!on_) return;
    if (const Control* found = screen.Find(control)) Read(screen.SpokenName(*found));
}

void ReadAloud::NoVoice() {
    if (noVoiceSaid_) return;
    noVoiceSaid_ = true;
    // TRANSLATORS: shown once when reading aloud is asked for and the device
    // has no voice for the student's language; {1} is the language's name.
    host_.ShowNotice(TrFill("No voice for {1} is installed on this device.",
                            {Tr(LanguageEnglishName(LanguageInUse()))}));
}

void ReadAloud::ShowMessage(const MessageBox& box) {
    if (on_) Read(box.text);
    host_.ShowMessage(box);
}

void ReadAloud::Read(std::string_view sentence) {
    if (!host_.Speak({Verbalize(sentence), LanguageInUse(), slow_})) NoVoice();
}

}  // namespace quillfen
