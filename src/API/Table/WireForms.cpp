/*
 * Turns the dates and enum names of an answer into values of the program, one value of the reader
 * per call. The enum readers return a plain int, which the templates of the header cast to the
 * enum.
 */
#include "API/Table/WireForms.h"

#include <cctype>

#include "Common/DateTimeUtil.h"
#include "Runtime/Strings.h"

namespace Zd::API::Wire {
namespace {

// An underscore goes before a capital unless it comes first, so "RankUp" gives "rank_up" and
// "HPMax" gives "h_p_max". Digits get none.
std::string ToSnakeCase(std::string_view name) {
    std::string snake;
    for (const unsigned char letter : name) {
        if (std::isupper(letter) && !snake.empty()) snake += '_';
        snake += static_cast<char>(std::tolower(letter));
    }
    return snake;
}

}  // namespace

Runtime::DateTime DateAndTime::Read(Reader& reader) {
    return DateTimeUtil::LongDateTime2DateTime(reader.ReadLong());
}

Runtime::DateTime DateOnly::Read(Reader& reader) {
    return DateTimeUtil::IntDate2DateTime(reader.ReadInt());
}

int ReadMember(Reader& reader, const Runtime::EnumNames& names) {
    const std::optional<std::string> text = reader.ReadString();
    // A nil text equals no name, so it ends at the 0 below.
    for (const auto& member : names.Members()) {
        if (text == ToSnakeCase(member.name)) return member.value;
    }
    return 0;
}

int ReadStrictMember(Reader& reader, const Runtime::EnumNames& names) {
    const std::string text = reader.ReadString().value_or("");
    // Digits are tried first, and their number is returned even if no member has it.
    const std::optional<int> number = Runtime::TryParseInt(text);
    return number ? *number : names.Parse(text);
}

}  // namespace Zd::API::Wire
