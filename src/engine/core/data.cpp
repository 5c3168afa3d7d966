/*
 * Turns YAML text into a tree of `Data` and checks what is asked of it. The parser's events drive
 * `Builder`, which keeps a stack of the lists and maps still open; each finished node goes through
 * `add` to the one above it, and the outermost becomes the root. The accessors test a node's shape
 * and report through `fail`, which puts the file and line in front.
 */
#include "engine/core/data.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/text.h"

namespace engine {
namespace {

constexpr std::size_t deepestNesting = 200;
constexpr std::size_t mostNodes = 2'000'000;  ///< Aliases of aliases could otherwise fill the memory.

std::size_t nodeCount(const Data& data) {
    std::size_t count = 1;
    for (const Data& item : data.items) count += nodeCount(item);
    return count;
}

/// Builds the tree from the parser's events, which is several times faster than going through its own nodes.
class Builder : public YAML::EventHandler {
public:
    explicit Builder(const std::string& fileName) : file(std::make_shared<const std::string>(fileName)) {
        // A text without a document raises no node event, and this null root is then the result,
        // still with a place to report.
        root.file = file;
        root.line = 1;
    }

    Data root;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { add(node(Data::Shape::Null, mark), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        auto found = anchors.find(anchor);
        if (found == anchors.end()) node(Data::Shape::Null, mark).fail("an alias cannot stand inside its own anchor");
        // An alias is a full copy, so its whole subtree is counted, and before it is copied. Lists
        // that each name the one before ten times grow tenfold per level.
        nodes += nodeCount(found->second);
        if (nodes > mostNodes) node(Data::Shape::Null, mark).fail("the aliases make this file too large");
        add(found->second, YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        Data scalar = node(Data::Shape::Scalar, mark);
        scalar.scalar = value;
        // yaml-cpp gives this tag to scalars that are not plain.
        scalar.quoted = tag == "!";
        add(std::move(scalar), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        begin(node(Data::Shape::List, mark), anchor);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        begin(node(Data::Shape::Map, mark), anchor);
    }
    void OnSequenceEnd() override { end(); }
    void OnMapEnd() override { end(); }

private:
    struct Open {
        Data data;
        YAML::anchor_t anchor;
        std::optional<Data> key;  ///< Waits for its value.
    };

    Data node(Data::Shape shape, const YAML::Mark& mark) const {
        Data data;
        data.shape = shape;
        data.file = file;
        // The parser counts lines from 0.
        data.line = mark.line + 1;
        return data;
    }

    void begin(Data data, YAML::anchor_t anchor) {
        if (open.size() >= deepestNesting) data.fail("this is nested too deeply");
        open.push_back({std::move(data), anchor, {}});
    }

    void end() {
        Open closed = std::move(open.back());
        // Off the stack before `add`, which takes the top as the parent. The merge comes first
        // too, so that an anchor on this map records the merged entries.
        open.pop_back();
        if (closed.data.isMap()) applyMerge(closed.data);
        add(std::move(closed.data), closed.anchor);
    }

    // The map's own entries win: `{<<: {a: 1, b: 2}, b: 3}` becomes b: 3, a: 1. A `<<` that holds
    // a list is refused by `entries`.
    static void applyMerge(Data& map) {
        const Data* merge = map.find("<<");
        if (!merge) return;
        // A copy, because the erase below destroys the entry that `merge` points to.
        std::vector<Data> offered = merge->entries();
        map.items.erase(map.items.begin() + (merge - map.items.data()));
        for (Data& entry : offered) {
            if (!map.find(entry.key)) map.items.push_back(std::move(entry));
        }
    }

    // Places a finished node as the root, a map's key, a map's value or a list's element. In a map
    // the calls alternate: for `size: 4`, the first parks `size` as the key, and the second names
    // the 4 after it and stores it.
    void add(Data data, YAML::anchor_t anchor) {
        // Recorded before the node gets its key, so an alias can take another one. A list or map
        // arrives here only once closed, which is why an alias inside its own anchor finds
        // nothing.
        if (anchor != YAML::NullAnchor) anchors[anchor] = data;
        if (open.empty()) {
            root = std::move(data);
            return;
        }
        Open& parent = open.back();
        if (parent.data.isMap() && !parent.key) {
            // `text` also refuses a key that is not a scalar.
            if (parent.data.find(data.text())) data.fail(fmt::format("the key '{}' is given twice", data.scalar));
            parent.key = std::move(data);
            return;
        }
        if (parent.key) {
            data.key = std::move(parent.key->scalar);
            // Errors about a value then point to its key, even if the value starts further down.
            data.line = parent.key->line;
            parent.key.reset();
        }
        parent.data.items.push_back(std::move(data));
    }

    std::shared_ptr<const std::string> file;
    std::vector<Open> open;
    std::map<YAML::anchor_t, Data> anchors;
    std::size_t nodes = 0;
};

}  // namespace

Data Data::parse(const std::string& text, const std::string& fileName) {
    std::istringstream stream(text);
    Builder builder(fileName);
    try {
        // Reads the first document only. A `DataError` from the builder is no `YAML::Exception`
        // and passes through as it is.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& problem) {
        throw DataError("{}:{}: {}", fileName, problem.mark.line + 1, problem.msg);
    }
    return std::move(builder.root);
}

Data Data::load(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw Error("{} cannot be read", path.string());
    std::ostringstream text;
    text << stream.rdbuf();
    return parse(text.str(), path.string());
}

Data Data::loadNonEmpty(const std::filesystem::path& path) {
    Data data = load(path);
    if (data.isNull()) throw DataError("{}:1: the file holds nothing", path.string());
    return data;
}

const std::string& Data::text() const {
    if (!isScalar()) fail("a single value is needed here");
    return scalar;
}

float Data::number() const {
    std::optional<double> value = parseNumber(text());
    // The bound lies just below the largest float, so the cast can't overflow.
    if (!value || std::abs(*value) > 3e38) fail(fmt::format("'{}' is not a number", scalar));
    return static_cast<float>(*value);
}

const std::vector<Data>& Data::list() const {
    if (!isList() && !isNull()) fail("a list is needed here");
    return items;
}

const std::vector<Data>& Data::entries() const {
    if (!isMap() && !isNull()) fail("a map is needed here");
    return items;
}

// Null has no entries and gives a null pointer; a scalar or list throws. The result points into
// `items` and lasts only until they change.
const Data* Data::find(std::string_view name) const {
    for (const Data& entry : entries()) {
        if (entry.key == name) return &entry;
    }
    return nullptr;
}

const Data& Data::at(std::string_view name) const {
    const Data* entry = find(name);
    if (!entry) fail(fmt::format("'{}' is missing", name));
    return *entry;
}

void Data::allowKeys(std::initializer_list<std::string_view> names) const {
    for (const Data& entry : entries()) {
        if (std::find(names.begin(), names.end(), entry.key) == names.end()) {
            // Raised on the entry, so that the message names the unknown key and its line.
            entry.fail(fmt::format("unknown key; known are {}", fmt::join(names, ", ")));
        }
    }
}

// Reads like `a.yaml:3: size: 'x' is not a number`; a node without a key leaves out the `size: `
// part.
void Data::fail(std::string_view problem) const {
    throw DataError("{}:{}: {}{}{}", file ? *file : "?", line, key, key.empty() ? "" : ": ", problem);
}

}  // namespace engine
