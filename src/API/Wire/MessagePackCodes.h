#pragma once

// The first bytes of MessagePack values.

#include <cstdint>

namespace Zd::API::Code {

// clang-format off
enum : std::uint8_t {
    MaxFixInt = 0x7f, FixMap = 0x80, FixArray = 0x90, FixString = 0xa0,
    Nil = 0xc0, Unused, False, True,
    Bin8, Bin16, Bin32,
    Ext8, Ext16, Ext32,
    Float32, Float64,
    UInt8, UInt16, UInt32, UInt64,
    Int8, Int16, Int32, Int64,
    FixExt1, FixExt2, FixExt4, FixExt8, FixExt16,
    String8, String16, String32,
    Array16, Array32,
    Map16, Map32,
    MinNegativeFixInt,
};
// clang-format on

}  // namespace Zd::API::Code
