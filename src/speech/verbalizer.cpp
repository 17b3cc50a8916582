#include "speech/verbalizer.h"

#include <cctype>

#include "engine/number_text.h"
#include "i18n/translate.h"

namespace quillfen {
namespace {

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsLetter(char c) {
    // A byte of a character beyond ASCII is taken as part of a word.
    return std::isalpha(static_cast<unsigned char>(c)) != 0 ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Appends a word, a blank before it unless the text is empty or ends in one.
void Word(std::string& out, std::string_view word) {
    if (!out.empty() && out.back() != ' ') out += ' ';
    out += word;
}

class Reader {
public:
    explicit Reader(std::string_view text)
        : text_(text), mark_(DecimalMarkInUse() == DecimalMark::Comma ? ',' : '.') {}

    std::string Words() {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (StartsNumber(at_)) {
                Number();
            } else if (c == 'X' && !InWord(at_)) {
                // TRANSLATORS: the unknown of an equation read aloud, a lone
                // letter a speech engine says as the letter ("4X" is "4 x").
                Word(out_, Tr("x"));
                ++at_;
            } else if (c == '-' && DigitAt(at_ - 1) && DigitAt(at_ + 1)) {
                // TRANSLATORS: a span of numbers read aloud: "0-20" is "0 to 20".
                Word(out_, Tr("to"));
                ++at_;
            } else if ((c == '-' || c == '/') && LetterAt(at_ - 1) && LetterAt(at_ + 1)) {
                out_ += c;  // inside a word
                ++at_;
            } else if (c == '-' || c == '+' || c == '=' || c == '/') {
                Word(out_, Operator(c));
                ++at_;
            } else if (c == ' ') {
                if (!out_.empty() && out_.back() != ' ') out_ += ' ';
                ++at_;
            } else {
                // A word of the sentence, or its punctuation: kept as it stands.
                out_ += c;
                ++at_;
            }
        }
        while (!out_.empty() && out_.back() == ' ') out_.pop_back();
        return out_;
    }

private:
    bool LetterAt(size_t i) const { return i < text_.size() && IsLetter(text_[i]); }
    bool DigitAt(size_t i) const { return i < text_.size() && IsDigit(text_[i]); }
    // Whether the letter at i belongs to a word ("Exit", "X-ray"), not standing alone.
    bool InWord(size_t i) const {
        return LetterAt(i - 1) || LetterAt(i + 1) ||
               (i + 2 < text_.size() && text_[i + 1] == '-' && LetterAt(i + 2));
    }

    // A number starts at a digit, or at the decimal mark before a digit
    // (".5"), but not inside a word.
    bool StartsNumber(size_t i) const {
        if (LetterAt(i - 1)) return false;
        return DigitAt(i) || (text_[i] == mark_ && DigitAt(i + 1) && !DigitAt(i - 1));
    }

    static std::string Operator(char c) {
        switch (c) {
            // TRANSLATORS: the signs of an equation read aloud; "minus" is
            // both the sign of a negative number and the operation.
            case '-': return Tr("minus");
            case '+': return Tr("plus");
            case '=': return Tr("equals");
            default: return Tr("over");
        }
    }

    // Digits, the decimal mark between them (a number without digits before
    // it is read with a 0: ".5" is "0 point 5"), and an exponent.
    void Number() {
        std::string digits;
        if (text_[at_] == mark_) digits += '0';
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (IsDigit(c)) {
                digits += c;
            } else if (c == mark_ && DigitAt(at_ + 1)) {
                // TRANSLATORS: the decimal mark read aloud, the word for the
                // point or comma the language writes: "2.5" is "2 point 5".
                digits += ' ';
                digits += Tr("point");
                digits += ' ';
            } else {
                break;
            }
            ++at_;
        }
        Word(out_, digits);
        // "1E+16", "2,5E-20": times 10 to the power of the exponent.
        if (at_ + 2 < text_.size() && text_[at_] == 'E' &&
            (text_[at_ + 1] == '+' || text_[at_ + 1] == '-') && DigitAt(at_ + 2)) {
            const bool negative = text_[at_ + 1] == '-';
            at_ += 2;
            std::string exponent;
            while (DigitAt(at_)) exponent += text_[at_++];
            while (exponent.size() > 1 && exponent.front() == '0') exponent.erase(0, 1);
            if (negative) exponent = Tr("minus") + std::string(" ") + exponent;
            // TRANSLATORS: a number's exponent read aloud: "1E+16" is
            // "1 times 10 to the power of 16"; {1} is the exponent.
            Word(out_, TrFill("times 10 to the power of {1}", {exponent}));
        }
    }

    std::string_view text_;
    char mark_;
    size_t at_ = 0;
    std::string out_;
};

}  // namespace

std::string Verbalize(std::string_view sentence) {
    return Reader(sentence).Words();
}

}  // namespace quillfen
