#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"

namespace engine {

/// An error whose text already starts with a file and a line.
class DataError : public Error {
public:
    using Error::Error;
};

/// A node of a YAML file that remembers where it stood. Asking it for what it does not hold throws a `DataError`.
struct Data {
    enum class Shape { Null, Scalar, List, Map };

    Shape shape = Shape::Null;
    std::string key;          ///< Its name in the map that holds it.
    std::string scalar;       ///< As written.
    bool quoted = false;      ///< Quotes make a scalar a text, whatever it looks like.
    std::vector<Data> items;  ///< A list's elements or a map's entries, in the file's order.
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// Duplicate keys are refused. Anchors, aliases and `<<` merges work.
    static Data parse(const std::string& text, const std::string& fileName);
    static Data load(const std::filesystem::path& path);
    /// The same, but refuses a file that holds nothing, as one cut to nothing: no asset that it reads is ever empty.
    static Data loadNonEmpty(const std::filesystem::path& path);

    bool isNull() const { return shape == Shape::Null; }
    bool isScalar() const { return shape == Shape::Scalar; }
    bool isList() const { return shape == Shape::List; }
    bool isMap() const { return shape == Shape::Map; }

    const std::string& text() const;
    float number() const;                      ///< Always finite.
    const std::vector<Data>& list() const;     ///< Empty for null.
    const std::vector<Data>& entries() const;  ///< Empty for null.
    const Data* find(std::string_view name) const;
    const Data& at(std::string_view name) const;
    /// Refuses a map with any other key.
    void allowKeys(std::initializer_list<std::string_view> names) const;

    [[noreturn]] void fail(std::string_view problem) const;
};

}  // namespace engine
