/*
 * Holds the numeric codes and fixed names of the stream format, for the code that reads or writes
 * it. The enumerators are cast straight from and to bytes, so their values must not shift.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/describe/kind.h"

// The numbers and names that the format lays down.
namespace engine::nrbf {

enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    ShortNullRun = 13,
    LongNullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

// Counted from 0 without gaps, so inserting or reordering entries changes what a stream means.
enum class MemberType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

// Runs on from each given number: Double is 6 and UInt64 is 16. The value 4 is unused.
enum class Primitive : std::uint8_t {
    Boolean = 1,
    Byte,
    Char,
    Decimal = 5,
    Double,
    Int16,
    Int32,
    Int64,
    SByte,
    Single,
    TimeSpan,
    DateTime,
    UInt16,
    UInt32,
    UInt64,
};

// The shapes with explicit lower bounds come last, so one comparison with SingleOffset finds them.
enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

inline constexpr int majorVersion = 1, minorVersion = 0;
inline constexpr std::string_view listClass = "System.Collections.Generic.List`1";
inline constexpr std::string_view listItems = "_items", listSize = "_size", listVersion = "_version";
inline constexpr std::string_view enumValue = "value__";

/// The format joins a nested type to its owner with a plus sign.
inline std::string enumClassName(const Kind& kind) {
    std::string name = typeName(*kind.cppType);
    // Only the last dot changes: `Game.Slot.Mode` becomes `Game.Slot+Mode`. A name without a dot
    // stays as it is.
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name[dot] = '+';
    return name;
}

}  // namespace engine::nrbf
