#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace ukalvex {

// A short text of at most 25 single-byte characters. Longer texts are cut,
// never rejected: assignment keeps the first 25 characters and appending to
// a full text changes nothing.
class RegisterText {
public:
    static constexpr std::size_t capacity = 25;

    constexpr RegisterText() = default;
    constexpr RegisterText(std::string_view text) { assign(text); }

    constexpr RegisterText &operator=(std::string_view text)
    {
        assign(text);
        return *this;
    }

    constexpr void assign(std::string_view text)
    {
        length_ = text.size() < capacity ? text.size() : capacity;
        for (std::size_t i = 0; i < length_; ++i)
            chars_[i] = text[i];
    }

    constexpr void append(char ch)
    {
        if (length_ < capacity)
            chars_[length_++] = ch;
    }

    constexpr void removelast()
    {
        if (length_ > 0)
            --length_;
    }

    constexpr std::size_t size() const { return length_; }
    constexpr bool empty() const { return length_ == 0; }
    constexpr char back() const { return chars_[length_ - 1]; }
    constexpr std::string_view view() const { return {chars_.data(), length_}; }

    friend constexpr bool operator==(const RegisterText &a, const RegisterText &b)
    {
        return a.view() == b.view();
    }

private:
    std::array<char, capacity> chars_{};
    std::size_t length_ = 0;
};

} // namespace ukalvex
