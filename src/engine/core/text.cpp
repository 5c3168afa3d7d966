/*
 * Converts between UTF-8 and code points, cuts strings, and reads and writes numbers without
 * consulting the locale. The letter functions decode the whole text first, so their positions
 * count code points and their cost grows with the text. Parsers report bad input as an empty
 * optional. Both pattern formatters build on simpler pieces: an F pattern is rewritten as a digit
 * pattern and formatted again, and dates are filled in by replacing field codes.
 */
#include "engine/core/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t replacementLetter = 0xFFFD;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Takes one letter off the front of `text`.
char32_t takeLetter(std::string_view& text) {
    auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only continue a letter, 0xC0 and 0xC1 could only start an overlong one, and
    // above 0xF4 lies nothing in Unicode.
    if (lead < 0xC2 || lead > 0xF4) return replacementLetter;

    int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the payload bits of the lead byte: 5, 4 or 3 of them. E2 82 AC starts with 2, then
    // becomes 0x82 and 0x20AC.
    char32_t letter = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks the sequence stays in `text`, so a valid letter after a cut-off one
        // is still read.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacementLetter;
        letter = letter << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    bool surrogate = letter >= 0xD800 && letter < 0xE000;
    // Rejects letters written with more bytes than they need, values beyond Unicode and halves of
    // UTF-16 pairs.
    return letter < smallest[following] || letter > 0x10FFFF || surrogate ? replacementLetter : letter;
}

/// Takes a leading sign off `text` and tells whether it was a minus.
bool takeSign(std::string_view& text) {
    bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) result += takeLetter(text);
    return result;
}

std::string encodeUtf8(std::u32string_view letters) {
    std::string text;
    for (char32_t letter : letters) {
        int following = letter < 0x80 ? 0 : letter < 0x800 ? 1 : letter < 0x10000 ? 2 : 3;
        constexpr unsigned char marks[] = {0x00, 0xC0, 0xE0, 0xF0};
        // The mark tells the number of bytes; the top bits of the letter fill what it leaves free,
        // and the loop below adds six bits at a time.
        text += static_cast<char>(marks[following] | letter >> 6 * following);
        while (following--) text += static_cast<char>(0x80 | (letter >> 6 * following & 0x3F));
    }
    return text;
}

int letterCount(std::string_view text) {
    return static_cast<int>(decodeUtf8(text).size());
}

std::string letters(std::string_view text, int first, int count) {
    std::u32string all = decodeUtf8(text);
    // `first` is clamped because substr throws when it starts past the end.
    return encodeUtf8(all.substr(std::clamp(first, 0, static_cast<int>(all.size())), std::max(count, 0)));
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // The rest after the last separator, which is why an empty text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    // A view into the caller's text, valid only as long as that text is.
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

std::optional<long long> parseInt(std::string_view text) {
    // from_chars refuses a plus sign. It is dropped only before a digit, so "+-5" still fails.
    if (text.size() > 1 && text[0] == '+' && isDigit(text[1])) text.remove_prefix(1);
    long long value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The pointer check turns away trailing characters, as in "12px".
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// By hand, since strtod follows the locale and not every standard library has from_chars for floats.
std::optional<double> parseNumber(std::string_view text) {
    bool negative = takeSign(text);
    double digits = 0, exponent = 0;
    bool sawDigit = false, sawPoint = false;
    for (; !text.empty() && text.front() != 'e' && text.front() != 'E'; text.remove_prefix(1)) {
        if (isDigit(text.front())) {
            digits = digits * 10 + (text.front() - '0');
            // Each digit after the point lowers the exponent by one: "2.5e-1" collects 25 with
            // exponent -1, and the written -1 makes it -2, hence 0.25.
            exponent -= sawPoint;
            sawDigit = true;
        } else if (text.front() == '.' && !sawPoint) {
            sawPoint = true;
        } else {
            return std::nullopt;
        }
    }
    // An "e" with nothing after it fails here, since parseInt gets an empty text.
    std::optional<long long> written = text.empty() ? 0 : parseInt(text.substr(1));
    if (!sawDigit || !written) return std::nullopt;

    exponent += static_cast<double>(*written);
    // Divides for negative exponents because 10 is exact in binary and 0.1 is not.
    double value = exponent < 0 ? digits / std::pow(10.0, -exponent) : digits * std::pow(10.0, exponent);
    if (!std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

std::string formatNumber(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Also drops the sign of a negative zero.
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string formatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return formatNumber(static_cast<float>(value));
    if (pattern.starts_with('F')) {
        // "F2" becomes "0.00". A missing or unreadable count means 2, and counts are held between
        // 0 and 9.
        return formatNumber(value,
                            "0." + std::string(std::clamp(parseInt(pattern.substr(1)).value_or(2), 0LL, 9LL), '0'));
    }

    std::size_t point = std::min(pattern.find('.'), pattern.size());
    std::string_view before = pattern.substr(0, point), after = pattern.substr(std::min(point + 1, pattern.size()));
    // Digits from the first 0 up to the point are always written: one for "##0", three for "000".
    // After the point it is those up to the last 0.
    std::size_t fixedBefore = before.size() - std::min(before.find('0'), before.size());
    std::size_t fixedAfter = after.rfind('0') + 1;

    // Shifts the wanted decimals in front of the point, so that one rounding covers the whole
    // number.
    double scaled = std::round(std::abs(value) * std::pow(10.0, static_cast<double>(after.size())));
    std::string digits = scaled == 0 ? "" : fmt::format("{:.0f}", scaled);
    // Pads with zeros until the fixed digits and all decimals are there: 0.5 by "0.0#" scales to
    // "50", is padded to "050" and splits into "0" and "50". The loop below drops the last 0,
    // giving "0.5".
    digits.insert(0, std::max(digits.size(), fixedBefore + after.size()) - digits.size(), '0');

    std::string whole = digits.substr(0, digits.size() - after.size()), fraction = digits.substr(whole.size());
    while (fraction.size() > fixedAfter && fraction.back() == '0') fraction.pop_back();
    // What rounds to zero loses its minus: -0.001 by "0.00" is "0.00".
    return (value < 0 && scaled != 0 ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

const char* formatBool(bool value) {
    return value ? "True" : "False";
}

std::string formatDateTime(const DateTime& when, std::string_view pattern) {
    const std::pair<std::string_view, int> fields[] = {
        {"yyyy", when.year},
        {"MM", when.month},
        {"dd", when.day},
        {"HH", when.hour},
        {"hh", (when.hour + 11) % 12 + 1},
        {"mm", when.minute},
        {"ss", when.second},
        {"fff", when.millisecond},
    };
    std::string text(pattern);
    for (const auto& [code, value] : fields) {
        for (std::size_t at; (at = text.find(code)) != text.npos;) {
            // The inserted text is digits, so no later code can match inside it. The code's length
            // is the least width: 7 for "MM" gives "07".
            text.replace(at, code.size(), fmt::format("{:0{}}", value, code.size()));
        }
    }
    return text;
}

}  // namespace engine
