/*
 * Walks once along the text with an index that the two small lambdas move forward, then gives the
 * part that was recognised to strtof. The index also becomes the returned length.
 */
#include "console/number_scan.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace velkora {

ScannedNumber scan_number(std::string_view text) {
    std::size_t length = 0;
    const auto take_one_of = [&](std::string_view characters) {
        const bool found =
            length < text.size() && characters.find(text[length]) != std::string_view::npos;
        length += found ? 1 : 0;
        return found;
    };
    const auto take_digits = [&] {
        const std::size_t start = length;
        // At the end of the text the search gives npos, which the minimum turns into the text's
        // size.
        length = std::min(text.find_first_not_of("0123456789", start), text.size());
        return length - start;
    };

    take_one_of("+-");
    std::size_t digits = take_digits();
    if (take_one_of(".")) {
        digits += take_digits();
    }
    std::string number(text.substr(0, length));
    // strtof does not know D, so "1D5" becomes "1E5". For "1E-" it reads 1, while the length is 3.
    if (digits > 0 && take_one_of("EeDd")) {
        const std::size_t exponent = length;
        take_one_of("+-");
        take_digits();
        number.append("E").append(text.substr(exponent, length - exponent));
    }
    return {std::strtof(number.c_str(), nullptr), length};
}

}  // namespace velkora
