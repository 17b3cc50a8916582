#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace quillfen::web {

// A JSON text written value by value, as the page reads the models' answers.
class Json {
public:
    // Values: after a key, or one after another in an array.
    Json& Raw(std::string_view text) {
        out_ += text;
        first_ = false;
        return *this;
    }
    Json& String(std::string_view text) {
        out_ += '"';
        for (char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (byte < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                out_ += escaped;
            } else {
                out_ += c;
            }
        }
        out_ += '"';
        first_ = false;
        return *this;
    }
    // A double written so that the page reads back the very same value.
    Json& Number(double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", value);
        return Raw(text);
    }
    Json& Key(std::string_view key) {
        Separate();
        String(key);
        out_ += ':';
        first_ = true;  // the value follows without a comma
        return *this;
    }
    // The next value of an array, after a comma when one came before.
    Json& Element() {
        Separate();
        return *this;
    }
    Json& Open(char bracket) {
        Separate();
        out_ += bracket;
        first_ = true;
        return *this;
    }
    Json& Close(char bracket) {
        out_ += bracket;
        first_ = false;
        return *this;
    }
    Json& Bool(bool value) { return Raw(value ? "true" : "false"); }
    const char* Text() const { return out_.c_str(); }

private:
    void Separate() {
        if (!first_) out_ += ',';
        first_ = false;
    }
    std::string out_;
    bool first_ = true;
};

}  // namespace quillfen::web
