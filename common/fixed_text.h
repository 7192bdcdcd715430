#pragma once
// A text of fixed length, as the codes and project texts are kept: always
// exactly N characters, padded with blanks, longer input cut at N.
// Characters are counted as UTF-8 code points, so the N characters become
// N bytes in Windows-1252. Comparison is exact: annex == "Uk " holds, and
// annex == "Uk" does not.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace fixed_text_detail {

// Bytes of the UTF-8 sequence that starts with lead; a stray byte counts as one.
inline std::size_t utf8_length(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t n = 1;
    if (lead >= 0xF0 && lead <= 0xF4)
        n = 4;
    else if (lead >= 0xE0)
        n = (lead <= 0xEF) ? 3 : 1;
    else if (lead >= 0xC2)
        n = 2;
    if (at + n > text.size()) return 1;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    return n;
}

}  // namespace fixed_text_detail

template <std::size_t N>
class Fixed_text {
public:
    static constexpr std::size_t length = N;

    Fixed_text() : text_(N, ' ') {}
    Fixed_text(std::string_view text) { assign(text); }
    Fixed_text(const char* text) : Fixed_text(std::string_view(text)) {}
    Fixed_text(const std::string& text) : Fixed_text(std::string_view(text)) {}
    template <std::size_t M>
    Fixed_text(const Fixed_text<M>& text) : Fixed_text(std::string_view(text.str())) {}

    Fixed_text& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    Fixed_text& operator=(const char* text) {
        assign(text);
        return *this;
    }
    Fixed_text& operator=(const std::string& text) {
        assign(text);
        return *this;
    }
    template <std::size_t M>
    Fixed_text& operator=(const Fixed_text<M>& text) {
        assign(text.str());
        return *this;
    }

    // The N characters, padding included.
    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }
    operator std::string_view() const { return text_; }

    // Without the surrounding blanks (and NULs of a record never filled).
    std::string trimmed() const {
        const auto first = text_.find_first_not_of(std::string_view(" \0", 2));
        if (first == std::string::npos) return {};
        const auto last = text_.find_last_not_of(std::string_view(" \0", 2));
        return text_.substr(first, last - first + 1);
    }

    // Without the trailing blanks (and NULs): the text as a box shows it,
    // so that typing goes on right after it.
    std::string without_trailing_blanks() const {
        const auto last = text_.find_last_not_of(std::string_view(" \0", 2));
        return last == std::string::npos ? std::string() : text_.substr(0, last + 1);
    }

    bool operator==(const Fixed_text&) const = default;
    bool operator==(std::string_view other) const { return text_ == other; }
    bool operator==(const char* other) const { return text_ == std::string_view(other); }
    bool operator==(const std::string& other) const { return text_ == other; }
    template <std::size_t M>
    bool operator==(const Fixed_text<M>& other) const {
        return text_ == other.str();
    }

private:
    void assign(std::string_view text) {
        std::string kept;
        std::size_t at = 0, count = 0;
        while (at < text.size() && count < N) {
            at += fixed_text_detail::utf8_length(text, at);
            ++count;
        }
        kept.assign(text.substr(0, at));
        kept.append(N - count, ' ');
        text_ = std::move(kept);
    }

    std::string text_;
};
