/*
 * Finds objects by name and follows textual paths through the engine's type information to a value
 * or an operation. The public functions each set up one Walk, whose toWrite or toCallWith pointer
 * chooses between writing and calling; with neither it reads. The walk passes from entity to
 * record to value and back again, with `at` as the index of the next step, until the steps run
 * out. Every dead end throws an Error that names the step or type at fault.
 */
#include "support/driver/paths.h"

#include "engine/core/text.h"

using namespace engine;

namespace {

using Steps = std::vector<std::string>;
using Shape = Kind::Shape;

// The ending begins with a slash, so "/Red" fits "/Lane/Red" but not "/Lane/DarkRed". The search
// goes on below a match, because the caller must learn of duplicates.
void collectMatches(Object& object, const std::string& parentPath, const std::string& ending,
                    std::vector<Object*>& matches) {
    std::string path = parentPath + "/" + object.name;
    if (path.ends_with(ending)) matches.push_back(&object);
    for (Object* child : object.children()) collectMatches(*child, path, ending, matches);
}

/// "a.b[2].c" is a, b, 2, c.
Steps splitSteps(std::string text) {
    std::erase(text, ']');
    std::replace(text.begin(), text.end(), '[', '.');
    return split(text, '.');
}

/// Follows the steps of one path, and at its end reads, writes or calls.
class Walk {
public:
    // At most one of these two is set. They point at the caller's values, which must outlive the
    // walk.
    const Value* toWrite = nullptr;
    const std::vector<Value>* toCallWith = nullptr;
    Reading result;

    void follow(const std::string& path) {
        // Without a colon, npos + 1 wraps round to 0 and the whole path is split into steps.
        std::size_t colon = path.rfind(':');
        steps = splitSteps(path.substr(colon + 1));
        if (colon != path.npos) return enterEntity(objectNamed(path.substr(0, colon)), 0);

        std::size_t at = 0;
        // With no object to start from, the path must begin with a type, and only its static
        // members can be reached.
        const TypeInfo* type = takeType(at);
        if (!type) throw Error("there is no type '{}'", steps.front());
        enterRecord(*type, nullptr, at);
    }

private:
    /// A type's name may itself hold a dot.
    const TypeInfo* takeType(std::size_t& at) const {
        // The two-part name is tried first, or a type named by the first part alone would hide it.
        const TypeInfo* type = at + 1 < steps.size() ? findType(steps[at] + "." + steps[at + 1]) : nullptr;
        if (type) return at += 2, type;
        type = findType(steps[at]);
        // Moves on by one only if a type was found; otherwise the step is left to be read as a
        // member.
        at += type != nullptr;
        return type;
    }

    void enterEntity(Entity& entity, std::size_t at) {
        if (at == steps.size()) {
            if (toWrite || toCallWith) throw Error("the path ends before a field or an operation");
            result = {&entity};
            return;
        }
        auto* object = dynamic_cast<Object*>(&entity);
        // A type name after an object selects one of its components, ahead of a field with that
        // name. Any other step is a member of the object itself.
        const TypeInfo* wanted = object ? takeType(at) : nullptr;
        if (!wanted) return enterRecord(typeOfEntity(entity), ownerOf(entity), at);

        // "Red:Ring[1].x" takes the second Ring of Red; without an index it is the first.
        bool indexed = at < steps.size() && parseInt(steps[at]);
        long long skipped = indexed ? *parseInt(steps[at++]) : 0;
        for (Component* component : object->components()) {
            // The type must be the very same, not a derived one, and the count goes down only at
            // components that fit.
            if (&component->type() == wanted && skipped-- == 0) return enterEntity(*component, at);
        }
        throw Error("{} has no {}", object->path(), wanted->name);
    }

    void enterRecord(const TypeInfo& type, void* owner, std::size_t at) {
        if (at == steps.size()) throw Error("the path ends at the type {}", type.name);
        const std::string& name = steps[at];
        const bool last = at + 1 == steps.size();
        // A call passes over fields at the last step, so that an operation with the same name is
        // found.
        const Field* field = last && toCallWith ? nullptr : type.field(name);
        // Plain reading falls back on an operation without arguments if no field has the name;
        // writing never calls one.
        const Operation* operation =
            last && !field && !toWrite ? type.operation(name, toCallWith ? toCallWith->size() : 0) : nullptr;
        const Member* member = field ? static_cast<const Member*>(field) : operation;
        if (!member) throw Error("{} has no '{}'", type.name, name);
        if (!owner && !member->isStatic) throw Error("'{}' of {} is not static", name, type.name);

        if (operation) {
            result = {operation->call(owner, toCallWith ? *toCallWith : std::vector<Value>())};
            return;
        }
        // Writing through a reference leaves the reference itself alone.
        bool changes = toWrite && (last || field->kind().shape != Shape::Reference);
        // A record on the way does count as changed, since writing to its part alters the field
        // that holds it.
        field->visit(owner, changes, [&](void* place) { enterValue(field->kind(), place, at + 1); });
    }

    void enterValue(const Kind& kind, void* place, std::size_t at) {
        if (at == steps.size()) return arrive(kind, place);
        const std::string& step = steps[at];
        switch (kind.shape) {
            case Shape::Reference:
                // References and optionals use up no step: the same step is looked up again in
                // what they hold. Empty ones throw.
                if (Entity* target = kind.get(place).entity()) return enterEntity(*target, at);
                throw Error("'{}' is empty", steps[at - 1]);
            case Shape::Optional:
                if (kind.size(place) == 0) throw Error("'{}' is empty", steps[at - 1]);
                return enterValue(kind.inner(), kind.element(place, 0), at);
            case Shape::Record: return enterRecord(kind.record(), place, at);
            case Shape::List: return enterList(kind, place, at);
            case Shape::Numbers: return enterNumbers(kind, place, step);
            default:
                if (kind.shape != Shape::Text || step != "size") throw Error("'{}' has no '{}'", steps[at - 1], step);
                result = {letterCount(kind.get(place).toText())};
        }
    }

    void enterList(const Kind& kind, void* place, std::size_t at) {
        const auto size = static_cast<long long>(kind.size(place));
        if (steps[at] == "size") {
            result = {size};
            return;
        }
        long long index = Value(steps[at]).toInt();
        // Checked before the element is fetched; in a list of three, 0 to 2 are allowed.
        if (index < 0 || index >= size) throwOutOfRange(index, size);
        enterValue(kind.inner(), kind.element(place, index), at + 1);
    }

    void enterNumbers(const Kind& kind, void* place, const std::string& part) {
        int index = List<std::string>(kind.parts).indexOf(part);
        if (index < 0) throw Error("'{}' is none of {}", part, fmt::join(kind.parts, ", "));
        // Works on a copy that is stored back whole: writing 5 to the second part of (1, 2, 3)
        // stores (1, 5, 3).
        Value::Items numbers = *kind.get(place).items();
        result = {numbers[index]};
        if (!toWrite) return;
        numbers[index] = *toWrite;
        kind.set(place, numbers);
    }

    void arrive(const Kind& kind, void* place) {
        if (toCallWith) throw Error("the path does not end at an operation");
        if (toWrite) {
            // A text written to a reference names the object it shall point to; any other value is
            // stored as it is.
            bool namesObject = kind.shape == Shape::Reference && toWrite->isText();
            kind.set(place, namesObject ? Value(&objectNamed(toWrite->toText())) : *toWrite);
        }
        // Read after the writing, so it gives what was really stored. The kind goes along so that
        // an enumeration can later be compared by name.
        result = {kind.get(place), &kind};
    }

    Steps steps;
};

}  // namespace

// A leading slash asks for one exact path. Any other name may be the end of a path, such as
// "Lane/Red", but must fit a single object; if several fit, the error names two of them.
Object& objectNamed(const std::string& name) {
    if (name.starts_with('/')) {
        if (Object* object = findObject(name)) return *object;
        throw Error("there is no object '{}'", name);
    }
    std::vector<Object*> matches;
    for (Object* root : rootObjects()) collectMatches(*root, "", "/" + name, matches);
    if (matches.empty()) throw Error("there is no object '{}'", name);
    if (matches.size() > 1) throw Error("'{}' could be {} or {}", name, matches[0]->path(), matches[1]->path());
    return *matches.front();
}

Reading readPath(const std::string& path) {
    Walk walk;
    walk.follow(path);
    return walk.result;
}

void writePath(const std::string& path, const Value& value) {
    Walk walk;
    walk.toWrite = &value;
    walk.follow(path);
}

Value callPath(const std::string& path, const std::vector<Value>& arguments) {
    Walk walk;
    // Set even when there are no arguments, as the pointer itself is what marks the walk as a
    // call.
    walk.toCallWith = &arguments;
    walk.follow(path);
    return walk.result.value;
}
