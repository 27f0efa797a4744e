/*
 * Checks number_to_string against a table: a minus sign or a blank comes first, then up to seven
 * digits, with no zero before the point.
 */
#include "state/number.hpp"

#include <limits>

#include "support/matchers.hpp"

namespace velkora {
namespace {

TEST(NumberText, HasSevenDigitsInPlainOrExponentForm) {
    // 1e-7 fits in seven decimal places and stays plain, while 1.5e-7 would take eight and gets an
    // exponent.
    const std::pair<Number, const char*> cases[] = {
        {0, " 0"},
        {-0.0F, " 0"},
        {1500, " 1500"},
        {-80, "-80"},
        {0.1F, " .1"},
        {-12.25F, "-12.25"},
        {9999999, " 9999999"},
        {1e7F, " 1E+07"},
        {12345678, " 1.234568E+07"},
        {1e-7F, " .0000001"},
        {1.5e-7F, " 1.5E-07"},
        {0.1234567F, " .1234567"},
        {-0.09904858F, "-9.904858E-02"},
        {std::numeric_limits<Number>::max(), " 3.402823E+38"},
        {-std::numeric_limits<Number>::infinity(), "-INF"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(number_to_string(number), text);
    }
}

}  // namespace
}  // namespace velkora
