// The speech module: Qt's TextToSpeech behind the program's SpeechEngine,
// loaded only once reading aloud first speaks.
#include <QLocale>
#include <QTextToSpeech>
#include <QtGlobal>

#include "desktop/speech/speech_engine.h"

namespace quillfen::qt {
namespace {

class QtSpeechEngine final : public SpeechEngine {
public:
    bool Say(const std::string& text, const std::string& language, bool slow) override {
        if (speech_.state() == QTextToSpeech::Error) return false;
        const QLocale::Language wanted = QLocale(QString::fromStdString(language)).language();
        if (speech_.locale().language() != wanted) {
            const QList<QLocale> locales = speech_.availableLocales();
            const auto found = std::find_if(
                locales.begin(), locales.end(),
                [wanted](const QLocale& locale) { return locale.language() == wanted; });
            if (found == locales.end()) return false;
            speech_.setLocale(*found);
            if (speech_.locale().language() != wanted) return false;
        }
        // A slower rate, for a student who asks for it; Qt's scale runs from
        // -1 to 1 around the voice's own.
        speech_.setRate(slow ? -0.35 : 0.0);
        speech_.stop();
        speech_.say(QString::fromStdString(text));
        return true;
    }
    void Stop() override { speech_.stop(); }

private:
    QTextToSpeech speech_;
};

}  // namespace
}  // namespace quillfen::qt

extern "C" Q_DECL_EXPORT quillfen::qt::SpeechEngine* quillfen_create_speech_engine() {
    return new quillfen::qt::QtSpeechEngine;
}
