#pragma once

#include <string>
#include <vector>

#include "engine/scene/describe/type_info.h"

// How scripts name things. An OBJECT is a path from the root, or a name (or the end of a path) that only one object
// has. A PATH starts at `Type.static`, `OBJECT:Type.field` or `OBJECT:field`, and goes on through references, records,
// `[index]` and `.size`. Everything here throws when a name leads nowhere.

engine::Object& objectNamed(const std::string& name);

struct Reading {
    engine::Value value;
    const engine::Kind* kind = nullptr;  ///< Null for what is not a field, such as a size.

    std::string text() const { return value.isNone() ? "none" : value.toText(); }
};

Reading readPath(const std::string& path);
/// `value` as a script writes it; where a reference is needed it names an object.
void writePath(const std::string& path, const engine::Value& value);
engine::Value callPath(const std::string& path, const std::vector<engine::Value>& arguments);
