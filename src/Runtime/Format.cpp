/*
 * Turns numbers into text and fills the numbered places of a format. With a pattern other than
 * hexadecimal, a number becomes a Decimal, its pattern becomes a picture, and WritePicture rounds
 * the digits and lays them into it. FormatPlaces walks the format and calls each argument's own
 * writer, which leads back to the number functions for numeric values. Rounding works on decimal
 * digits, not on the binary value.
 */
#include "Runtime/Format.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Runtime/Errors.h"
#include "Runtime/Strings.h"

namespace Runtime::Detail {
namespace {

constexpr auto npos = std::string_view::npos;

// A number as its decimal digits, so that rounding sees what a reader would.
struct Decimal {
    bool negative = false;
    std::string whole;  // without leading zeros
    std::string fraction;

    // The decimal point stands after the first `point` digits.
    static Decimal Of(bool negative, std::string digits, int point) {
        // A negative point needs zeros in front: "5" with point -2 becomes "005", all of it
        // fraction, which is 0.005. A point beyond the digits needs zeros behind: "12" with point
        // 4 is 1200.
        if (point < 0) digits.insert(0, -point, '0');
        const auto split = static_cast<std::size_t>(std::max(point, 0));
        if (digits.size() < split) digits.resize(split, '0');
        Decimal number{negative, digits.substr(0, split), digits.substr(split)};
        // Zero ends up with an empty whole part; the picture decides whether a 0 is shown.
        number.whole.erase(0, number.whole.find_first_not_of('0'));
        return number;
    }

    Decimal Rounded(std::size_t places) const {
        // The extra leading zero catches a carry. 9.96 to one place starts as "099", the dropped 6
        // rounds it up to "100", and the point after two digits makes it 10.0.
        std::string digits = '0' + whole + fraction;
        digits.resize(1 + whole.size() + places, '0');
        if (fraction.size() > places && fraction[places] >= '5') {
            auto digit = digits.rbegin();
            for (; *digit == '9'; ++digit) *digit = '0';
            ++*digit;
        }
        // A negative number that rounds to zero loses its sign, so -0.04 to one place is 0.0.
        const bool isZero = digits.find_first_not_of('0') == npos;
        return Of(negative && !isZero, digits, static_cast<int>(1 + whole.size()));
    }
};

bool IsDigitPlace(char c) {
    return c == '0' || c == '#';
}

// Fills the picture from the right; its first place takes all the digits that are left.
std::string WriteWhole(std::string digits, std::string_view picture) {
    const std::size_t firstPlace = picture.find_first_of("0#");
    // From the first '0' on, even a '#' demands a digit: "0#" writes 5 as "05". Without a '0'
    // nothing is demanded, and zero writes no digit.
    const std::string_view required = picture.substr(std::min(picture.find('0'), picture.size()));
    const auto least = static_cast<std::size_t>(std::ranges::count_if(required, IsDigitPlace));
    if (digits.size() < least) digits.insert(0, least - digits.size(), '0');

    const bool grouped = picture.find(',') != npos;
    std::string reversed;
    int written = 0;
    const auto writeDigit = [&] {
        // Counted from the right, so 1234 under "#,0" is collected as "432,1" and reversed at the
        // end.
        if (grouped && written > 0 && written % 3 == 0) reversed += ',';
        reversed += digits.back();
        digits.pop_back();
        ++written;
    };
    for (std::size_t i = picture.size(); i-- > 0;) {
        if (IsDigitPlace(picture[i]) && !digits.empty()) writeDigit();
        while (i == firstPlace && !digits.empty()) writeDigit();
        // Commas only switch grouping on and are not copied. Other characters are kept in place:
        // "#### ####" writes 12345678 as "1234 5678".
        if (!IsDigitPlace(picture[i]) && picture[i] != ',') reversed += picture[i];
    }
    return {reversed.rbegin(), reversed.rend()};
}

std::string WritePicture(const Decimal& exact, std::string_view picture) {
    const std::size_t point = picture.find('.');
    const std::string_view tail = point == npos ? std::string_view() : picture.substr(point + 1);
    const std::string_view places = tail.substr(0, tail.find_first_not_of("0#"));

    Decimal number = exact.Rounded(places.size());
    // Without a '0', rfind gives npos, and adding 1 wraps to 0. The next line relies on the same
    // wrap when the fraction is all zeros. Under "0.0##", 2.5 is rounded to "500" and cut back to
    // "5"; 2 keeps one zero.
    const std::size_t required = places.rfind('0') + 1;
    number.fraction.resize(std::max(required, number.fraction.find_last_not_of('0') + 1));

    std::string text = (number.negative ? "-" : "") + WriteWhole(number.whole, picture.substr(0, point));
    if (!number.fraction.empty()) text += '.' + number.fraction;
    // Text behind the places is copied as it stands: "0.0 m" writes 2.5 as "2.5 m".
    return text.append(tail.substr(places.size()));
}

// The picture that "D2", "N0" or "F1" stands for; any other pattern is a picture already.
std::string PictureOf(std::string_view pattern) {
    const char letter = pattern.front();
    if (letter != 'D' && letter != 'N' && letter != 'F') return std::string(pattern);
    // A letter alone means one digit for D and two places for N and F.
    const int count = std::clamp(TryParseInt(pattern.substr(1)).value_or(letter == 'D' ? 1 : 2), 0, 99);
    if (letter == 'D') return std::string(std::max(count, 1), '0');
    return (letter == 'N' ? "#,0." : "0.") + std::string(count, '0');
}

// `place` is what stands between the braces: "0" or "0:pattern".
std::string FormatPlace(std::string_view place, std::initializer_list<FormatArgument> arguments) {
    // Only the first colon separates, so "0:HH:mm" passes on the pattern "HH:mm".
    const std::size_t colon = place.find(':');
    const std::optional<int> index = TryParseInt(place.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) {
        throw FormatError(fmt::format("No argument for the place {{{}}}.", place));
    }
    const FormatArgument& argument = arguments.begin()[*index];
    return argument.write(argument.value, colon == npos ? std::string_view() : place.substr(colon + 1));
}

}  // namespace

std::string FormatInteger(std::int64_t value, std::string_view pattern) {
    if (pattern.empty()) return std::to_string(value);
    if (pattern.front() == 'X') return fmt::format("{:0{}X}", value, TryParseInt(pattern.substr(1)).value_or(1));
    // The sign is cut from the text because the smallest 64-bit value has no positive counterpart.
    const std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
    return WritePicture(Decimal::Of(value < 0, digits, static_cast<int>(digits.size())), PictureOf(pattern));
}

std::string FormatReal(double value, int precision, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // The comparison also catches negative zero, which would otherwise print a minus.
    if (pattern.empty()) return value == 0 ? "0" : fmt::format("{:.{}G}", value, precision);

    // With precision 7, 1234.5 gives "1.234500e+03": digits "1234500" and point 3 + 1 = 4. The
    // precision must be at least 2, because the character after the first digit is skipped as the
    // decimal point.
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), precision - 1);
    const std::size_t exponent = scientific.find('e');
    const std::string digits = scientific.front() + scientific.substr(2, exponent - 2);
    const int point = ParseInt(scientific.substr(exponent + 1)) + 1;
    return WritePicture(Decimal::Of(value < 0, digits, point), PictureOf(pattern));
}

std::string FormatPlaces(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '{' && c != '}') {
            text += c;
        } else if (i + 1 < format.size() && format[i + 1] == c) {
            text += format[++i];
        } else {
            // The place ends at the first closing brace, so a pattern cannot contain one.
            const std::size_t end = format.find('}', i);
            if (c == '}' || end == npos) throw FormatError(fmt::format("Stray brace in the format \"{}\".", format));
            text += FormatPlace(format.substr(i + 1, end - i - 1), arguments);
            i = end;
        }
    }
    return text;
}

}  // namespace Runtime::Detail
