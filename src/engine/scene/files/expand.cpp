/*
 * Turns an object's data into data without template references, by laying the object's entries
 * over a copy of its template. Components are matched by type and children by name, while other
 * entries are replaced whole. Objects without a template take the same path over an empty base, so
 * nested children are expanded and components get one uniform shape.
 */
#include <algorithm>
#include <map>

#include "engine/scene/files/scene_file.h"

namespace engine {
namespace {

/// A template as data alone. Being an asset, it is read once, and one that includes itself is noticed.
struct TemplateSource {
    static constexpr AssetFormat format = Template::format;
    static std::shared_ptr<TemplateSource> load(const std::filesystem::path& file) {
        // Expanded before it is stored, so templates inside this one are already resolved for
        // whoever loads it.
        return std::make_shared<TemplateSource>(TemplateSource{expandTemplates(Data::loadNonEmpty(file))});
    }

    Data object;
};

Data* findEntry(Data& map, std::string_view key) {
    return const_cast<Data*>(map.find(key));
}

void setEntry(Data& map, const Data& entry) {
    // The target may not be a map yet: a component written as a bare type has null fields until an
    // override adds one.
    map.shape = Data::Shape::Map;
    if (Data* old = findEntry(map, entry.key)) {
        *old = entry;
    } else {
        map.items.push_back(entry);
    }
}

/// The base's list of that key, which is added if it has none.
Data& listToOverride(Data& base, const Data& overrides) {
    // The copy keeps the key of the overriding entry but drops its items, which the caller then
    // merges one by one.
    if (!base.find(overrides.key)) {
        Data empty = overrides;
        empty.items.clear();
        setEntry(base, empty);
    }
    Data& list = *findEntry(base, overrides.key);
    list.shape = Data::Shape::List;
    return list;
}

/// `Type: {fields}`, also for an entry that was written as the bare type.
Data normalComponent(const Data& written) {
    // A bare `Light` becomes a map with one entry, whose key is `Light` and whose value is null.
    // The matching below relies on this shape when it takes items.front().
    if (written.isMap() && written.items.size() == 1) return written;
    if (!written.isScalar()) written.fail("a component is written as 'Type' or 'Type: {fields}'");
    Data fields = written, component = written;
    fields.shape = Data::Shape::Null;
    fields.key = written.scalar;
    component.shape = Data::Shape::Map;
    component.items = {fields};
    return component;
}

/// The place of the match after `skipped` others among the first `count` items; null when there is none.
template <class Matches>
Data* findMatch(Data& list, std::size_t count, int skipped, const Matches& matches) {
    for (std::size_t i = 0; i < count; ++i) {
        // `skipped` drops only on a match. With skipped = 1, the first match lowers it to 0 and
        // the second is returned.
        if (matches(list.items[i]) && skipped-- == 0) return &list.items[i];
    }
    return nullptr;
}

// The nth entry of a type overrides the nth inherited one. If the template has one `Light` and the
// object lists two, the first merges field by field and the second is appended.
void overrideComponents(Data& components, const Data& overrides) {
    const std::size_t inherited = components.items.size();
    std::map<std::string, int> seen;
    for (const Data& written : overrides.list()) {
        Data component = normalComponent(written);
        const Data& fields = component.items.front();
        auto sameType = [&](const Data& other) { return other.items.front().key == fields.key; };
        if (Data* base = findMatch(components, inherited, seen[fields.key]++, sameType)) {
            for (const Data& field : fields.entries()) setEntry(base->items.front(), field);
        } else {
            fields.entries();
            components.items.push_back(std::move(component));
        }
    }
}

void overrideObject(Data& base, const Data& overrides);

void overrideChildren(Data& children, const Data& overrides) {
    // Limits matching to inherited children, so one appended here, whose name may come from its
    // own template, is not overridden by a later entry.
    const std::size_t inherited = children.items.size();
    std::map<std::string, int> seen;
    for (const Data& child : overrides.list()) {
        const Data* name = child.find("name");
        auto sameName = [&](const Data& other) {
            return other.find("name") && other.at("name").text() == name->text();
        };
        // A child without a name is always added as new. A match that brings its own template
        // replaces the inherited child in place, keeping nothing of it; other matches are merged
        // recursively.
        Data* base = name ? findMatch(children, inherited, seen[name->text()]++, sameName) : nullptr;
        if (!base) {
            children.items.push_back(expandTemplates(child));
        } else if (child.find("template")) {
            *base = expandTemplates(child);
        } else {
            overrideObject(*base, child);
        }
    }
}

void overrideObject(Data& base, const Data& overrides) {
    overrides.allowKeys(
        {"name", "template", "position", "rotation", "scale", "active", "tag", "layer", "components", "children"});
    for (const Data& entry : overrides.entries()) {
        if (entry.key == "components") {
            overrideComponents(listToOverride(base, entry), entry);
        } else if (entry.key == "children") {
            overrideChildren(listToOverride(base, entry), entry);
        } else if (entry.key != "template") {
            setEntry(base, entry);
        }
    }
}

Data loadTemplateSource(const Data& name) {
    try {
        return AssetRef<TemplateSource>::load(name.text())->object;
    } catch (const DataError&) {
        // Passed on unchanged, while other errors are reported at the entry that names the
        // template.
        throw;
    } catch (const Error& problem) {
        name.fail(problem.what());
    }
}

}  // namespace

Data expandTemplates(const Data& object) {
    const Data* name = object.find("template");
    Data expanded = name ? loadTemplateSource(*name) : Data();
    // The result takes its place from the including object, not from the template's file.
    expanded.file = object.file;
    expanded.line = object.line;
    overrideObject(expanded, object);
    return expanded;
}

}  // namespace engine
