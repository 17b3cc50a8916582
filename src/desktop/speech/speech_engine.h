#pragma once

#include <string>

namespace quillfen::qt {

// The device's speech as the program's speech module gives it. The module is
// a library of its own, loaded the first time something is read aloud, so
// that the program starts, and runs, without the speech libraries.
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    // Speaks the text in the language ("de"), cutting off what is still
    // being spoken; false when the device has no voice for the language.
    virtual bool Say(const std::string& text, const std::string& language, bool slow) = 0;
    virtual void Stop() = 0;
};

// The module's one entry point, by this name: a new engine, or nullptr when
// the device has no speech at all.
using CreateSpeechEngine = SpeechEngine* (*)();
inline constexpr const char* kCreateSpeechEngine = "quillfen_create_speech_engine";

// The module's file, below the program's prefix (as the catalogues are) or,
// on Windows, beside the program.
#ifdef _WIN32
inline constexpr const char* kSpeechModule = "quillfen1-speech.dll";
#else
inline constexpr const char* kSpeechModule = "lib/quillfen1/quillfen1-speech.so";
#endif

}  // namespace quillfen::qt
