#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// All text is UTF-8, and numbers are written and read alike in every locale.
namespace engine {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view letters);
int letterCount(std::string_view text);
/// Up to `count` letters from letter `first` on.
std::string letters(std::string_view text, int first, int count);

/// Keeps empty pieces: n separators give n + 1 of them.
std::vector<std::string> split(std::string_view text, char separator);
std::string_view trim(std::string_view text);

/// Empty unless the whole text is one number.
std::optional<long long> parseInt(std::string_view text);
std::optional<double> parseNumber(std::string_view text);

/// At most seven significant digits and no trailing zeros: "0.1", "60", "1E+10".
std::string formatNumber(float value);
/// By a pattern in which 0 is a digit that is always written and # one that is written when it matters
/// ("000", "##.#", "0.00"), or F and a number of decimals ("F0"). Halves round away from zero.
std::string formatNumber(double value, std::string_view pattern);
/// "True" or "False".
const char* formatBool(bool value);

struct DateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

/// Replaces yyyy, MM, dd, HH, hh (the 12-hour clock), mm, ss and fff.
std::string formatDateTime(const DateTime& when, std::string_view pattern = "yyyy-MM-dd HH:mm:ss");

}  // namespace engine
