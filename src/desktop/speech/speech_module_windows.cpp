// The speech module on Windows: the Windows speech engine (SAPI) behind the
// program's SpeechEngine, loaded only once reading aloud first speaks. It
// speaks with the installed voices (Settings, Time & Language, Speech), never
// through a service.
// windows.h comes first: the speech headers build on it.
#include <windows.h>
// clang-format off
#include <sapi.h>
#include <wrl/client.h>
// clang-format on

#include <string>
#include <utility>

#include "desktop/speech/speech_engine.h"

namespace quillfen::qt {
namespace {

using Microsoft::WRL::ComPtr;

std::wstring Wide(const std::string& text) {
    if (text.empty()) return {};
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

// The primary language (English, German) of a language tag such as "de", or 0.
LANGID PrimaryLanguage(const std::string& language) {
    const LCID lcid = LocaleNameToLCID(Wide(language).c_str(), 0);
    return lcid == 0 ? 0 : PRIMARYLANGID(LANGIDFROMLCID(lcid));
}

// Whether the voice speaks the language: its Language attribute lists the
// locales it speaks as hexadecimal numbers ("409;9").
bool Speaks(ISpObjectToken* voice, LANGID wanted) {
    ComPtr<ISpDataKey> attributes;
    if (FAILED(voice->OpenKey(L"Attributes", &attributes))) return false;
    WCHAR* languages = nullptr;
    if (FAILED(attributes->GetStringValue(L"Language", &languages)) || !languages) return false;
    bool speaks = false;
    for (const WCHAR* at = languages; *at && !speaks;) {
        WCHAR* end = nullptr;
        const unsigned long lcid = wcstoul(at, &end, 16);
        if (end == at) break;
        speaks = lcid != 0 && PRIMARYLANGID(static_cast<LANGID>(lcid)) == wanted;
        at = *end == L';' ? end + 1 : end;
    }
    CoTaskMemFree(languages);
    return speaks;
}

// The first installed voice for the language, or none.
ComPtr<ISpObjectToken> VoiceFor(LANGID wanted) {
    ComPtr<ISpObjectTokenCategory> category;
    ComPtr<IEnumSpObjectTokens> voices;
    if (FAILED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL,
                                IID_PPV_ARGS(&category))) ||
        FAILED(category->SetId(SPCAT_VOICES, FALSE)) ||
        FAILED(category->EnumTokens(nullptr, nullptr, &voices)))
        return nullptr;
    ComPtr<ISpObjectToken> voice;
    while (voices->Next(1, voice.ReleaseAndGetAddressOf(), nullptr) == S_OK)
        if (Speaks(voice.Get(), wanted)) return voice;
    return nullptr;
}

class SapiSpeechEngine final : public SpeechEngine {
public:
    explicit SapiSpeechEngine(ComPtr<ISpVoice> speech) : speech_(std::move(speech)) {}

    bool Say(const std::string& text, const std::string& language, bool slow) override {
        const LANGID wanted = PrimaryLanguage(language);
        if (wanted == 0) return false;
        if (wanted != language_) {
            ComPtr<ISpObjectToken> voice = VoiceFor(wanted);
            if (!voice || FAILED(speech_->SetVoice(voice.Get()))) return false;
            language_ = wanted;
        }
        // A slower rate, for a student who asks for it; SAPI's scale runs
        // from -10 to 10 around the voice's own.
        speech_->SetRate(slow ? -3 : 0);
        const std::wstring words = Wide(text);
        return SUCCEEDED(speech_->Speak(
            words.c_str(), SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML, nullptr));
    }

    void Stop() override { speech_->Speak(nullptr, SPF_ASYNC | SPF_PURGEBEFORESPEAK, nullptr); }

private:
    ComPtr<ISpVoice> speech_;
    LANGID language_ = 0;
};

}  // namespace
}  // namespace quillfen::qt

// The program's window thread has COM started already (Qt starts it), so the
// speech objects live in its apartment.
extern "C" __declspec(dllexport) quillfen::qt::SpeechEngine* quillfen_create_speech_engine() {
    Microsoft::WRL::ComPtr<ISpVoice> speech;
    if (FAILED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_PPV_ARGS(&speech))))
        return nullptr;
    return new quillfen::qt::SapiSpeechEngine(std::move(speech));
}
