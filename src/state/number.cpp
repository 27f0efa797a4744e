/*
 * Writes numbers as text by taking the rounded digits and the exponent from std::to_chars and
 * setting the point by hand. number_to_string splits off the sign first, so the helpers work on
 * magnitudes only.
 */
#include "state/number.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace velkora {
namespace {

constexpr int significant_digits = 7;

// Puts the point after the first `whole_digits` digits, adding the zeros that this takes.
std::string place_point(std::string digits, int whole_digits) {
    // For .05 the digits are "5" and whole_digits is -1, which puts one zero after the point.
    if (whole_digits < 0) {
        return '.' + std::string(static_cast<std::size_t>(-whole_digits), '0') + digits;
    }
    const auto position = static_cast<std::size_t>(whole_digits);
    // 1500 arrives as "15" with 4 whole digits and gets two zeros. No point is written after a
    // whole number.
    if (position >= digits.size()) {
        return digits.append(position - digits.size(), '0');
    }
    return digits.substr(0, position) + '.' + digits.substr(position);
}

std::string magnitude_to_string(Number magnitude) {
    if (!std::isfinite(magnitude)) {
        return std::isnan(magnitude) ? "NAN" : "INF";
    }
    // Always of the form d.dddddde+dd.
    std::array<char, 16> buffer{};
    const auto written = std::to_chars(buffer.begin(), buffer.end(), magnitude,
                                       std::chars_format::scientific, significant_digits - 1);
    const std::string scientific(buffer.begin(), written.ptr);

    std::string digits = scientific.front() + scientific.substr(2, significant_digits - 1);
    // For zero nothing but zeros is found, and npos + 1 wraps to 0, so all digits go. place_point
    // then adds the single "0" back.
    digits.erase(digits.find_last_not_of('0') + 1);
    const std::string exponent_text = scientific.substr(scientific.find('e') + 1);
    const int exponent = std::stoi(exponent_text);

    // Plain form is for at most 7 whole digits and at most 7 decimal places. .1234567 gives -1 - 7
    // = -8 and stays plain, while .01234567 gives -9 and becomes 1.234567E-02.
    if (exponent <= 6 && exponent - std::ssize(digits) >= -8) {
        return place_point(digits, exponent + 1);
    }
    return place_point(digits, 1) + 'E' + exponent_text;
}

}  // namespace

std::string number_to_string(Number value) {
    // NaN is not below zero, so it gets the blank.
    return (value < 0 ? '-' : ' ') + magnitude_to_string(std::abs(value));
}

std::string number_to_bare_string(Number value) {
    return number_to_string(value).substr(value < 0 ? 0 : 1);
}

}  // namespace velkora
