/*
 * Builds the table of kinds for the basic types: truth values, numbers, text, vectors, rotations,
 * colours, rectangles and curves. Each kind pairs a getter that turns the memory of a value into a
 * general Value with a setter that checks a Value and stores it; curves have only the setter.
 * Types made of several numbers pass through a Vec4 both ways, by the spread and assign overloads.
 * A lookup by type hands out pointers into the table, which lives until the program ends.
 */
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/scene/describe/type.h"

namespace engine {
namespace {

// The getter and setter are plain function pointers, so lambdas given here cannot capture; what
// they need has to come in as template arguments.
template <class T>
Kind plainKind(Kind::Shape shape, Value (*getter)(const void*), void (*setter)(void*, const Value&)) {
    Kind kind;
    kind.shape = shape;
    kind.cppType = &typeid(T);
    kind.getter = getter;
    kind.setter = setter;
    return kind;
}

float toFloat(const Value& value) {
    if (value.isText() && value.toText() == ".inf") return infinity;
    double number = value.toNumber();
    // Infinity and NaN pass through, but a finite number such as 1e39 is refused, because
    // converting a double beyond the range of float is undefined.
    if (std::isfinite(number) && std::abs(number) > FLT_MAX) throw Error("{} is too large", number);
    return static_cast<float>(number);
}

template <class T>
Kind wholeKind() {
    return plainKind<T>(
        Kind::Shape::Int,
        [](const void* place) { return Value(static_cast<long long>(*static_cast<const T*>(place))); },
        [](void* place, const Value& value) {
            long long whole = value.toInt();
            // Converts there and back to see whether the number survived. With a 32-bit int,
            // 3000000000 comes back as -1294967296 and is refused.
            if (static_cast<long long>(static_cast<T>(whole)) != whole) throw Error("{} is out of range", whole);
            *static_cast<T*>(place) = static_cast<T>(whole);
        });
}

// std::invoke lets Convert be either a member function such as Value::toBool or a free one such as
// toFloat.
template <class T, auto Convert>
Kind scalarKind(Kind::Shape shape) {
    return plainKind<T>(
        shape, [](const void* place) { return Value(*static_cast<const T*>(place)); },
        [](void* place, const Value& value) { *static_cast<T*>(place) = std::invoke(Convert, value); });
}

/// Between `least` and `most` finite numbers; the rest keep what `rest` holds.
Vec4 readNumbers(const Value& value, std::size_t least, std::size_t most, Vec4 rest = {}) {
    const Value::Items* items = value.items();
    if (!items || items->size() < least || items->size() > most) {
        throw Error("a list of {} numbers is needed, not '{}'", most, value.toText());
    }
    // Entries beyond the list keep their value from `rest`: the colour [1, 0, 0] with a rest of
    // ones gets alpha 1.
    for (std::size_t i = 0; i < items->size(); ++i) rest[static_cast<int>(i)] = toFloat((*items)[i]);
    // toFloat lets ".inf" through for single floats, so infinity has to be refused here. Unused
    // places are tested too, which means `rest` must be finite.
    if (!isFinite(Vec3(rest)) || !std::isfinite(rest.w)) throw Error("the numbers must be finite");
    return rest;
}

Color colorFromHex(const std::string& text) {
    unsigned long bits = 0;
    const char* end = text.data() + text.size();
    // The lengths count the '#': six digits without alpha, or eight with it. The length is tested
    // first, so an empty text is not indexed.
    bool fits = (text.size() == 7 || text.size() == 9) && text[0] == '#';
    // Parsing must reach the end of the text: "#12g456" stops at the g and is refused.
    if (!fits || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) throw Error("'{}' is not a colour", text);
    // Makes room for an opaque alpha, so that both forms have red in the top byte: "#ff8000"
    // becomes 0xFF8000FF, which is split into 255, 128, 0 and 255.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    return Color::bytes(bits >> 24 & 0xFF, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

// The spread overloads fill unused places with 0; numbersKind then hands out only the first Count
// of them.
Vec4 spread(Vec2 v) {
    return {v, 0, 0};
}
Vec4 spread(Vec2i v) {
    return {v, 0, 0};
}
Vec4 spread(Vec3 v) {
    return {v, 0};
}
Vec4 spread(Vec4 v) {
    return v;
}
// Rotations are shown and set as three Euler angles, not as the four parts of the quaternion; the
// matching assign converts back.
Vec4 spread(Quat q) {
    return {toEuler(q), 0};
}
Vec4 spread(Color c) {
    return c.vec();
}
Vec4 spread(Rect r) {
    return {r.x, r.y, r.width, r.height};
}

void assign(Vec2& v, const Value& value) {
    v = readNumbers(value, 2, 2);
}
void assign(Vec3& v, const Value& value) {
    v = readNumbers(value, 3, 3);
}
void assign(Vec4& v, const Value& value) {
    v = readNumbers(value, 4, 4);
}
void assign(Quat& q, const Value& value) {
    q = fromEuler(Vec3(readNumbers(value, 3, 3)));
}

void assign(Vec2i& v, const Value& value) {
    // Fractions are rounded and not refused, so [2.6, 1] gives 3 and 1.
    Vec4 n = readNumbers(value, 2, 2);
    v = {roundToInt(n.x), roundToInt(n.y)};
}

void assign(Rect& r, const Value& value) {
    Vec4 n = readNumbers(value, 4, 4);
    r = {n.x, n.y, n.z, n.w};
}

void assign(Color& c, const Value& value) {
    // A text is taken as hex digits, anything else as a list of three or four numbers.
    Vec4 n = value.isText() ? colorFromHex(value.toText()).vec() : readNumbers(value, 3, 4, Vec4(1));
    c = {n.r, n.g, n.b, n.a};
}

template <class T, int Count>
Kind numbersKind(std::vector<std::string> parts) {
    Kind kind = plainKind<T>(
        Kind::Shape::Numbers,
        [](const void* place) {
            Vec4 numbers = spread(*static_cast<const T*>(place));
            // Copies from x onwards as an array, which relies on the four floats of Vec4 lying
            // next to each other in order.
            return Value(Value::Items(&numbers.x, &numbers.x + Count));
        },
        [](void* place, const Value& value) { assign(*static_cast<T*>(place), value); });
    kind.parts = std::move(parts);
    return kind;
}

// Without a getter, Kind::get falls back to the type's name in angle brackets.
Kind curveKind() {
    return plainKind<Curve>(Kind::Shape::Other, nullptr, [](void* place, const Value& value) {
        if (!value.items()) throw Error("a curve is a list of keys");
        // Keys are gathered in a local curve, so a bad key leaves the old curve as it was.
        Curve curve;
        for (const Value& key : *value.items()) {
            // A key needs its first two numbers; the last two are 0 when left out.
            Vec4 n = readNumbers(key, 2, 4);
            // Only a step back in time is refused, so two keys may share one time.
            if (!curve.keys.empty() && n.x < curve.duration()) throw Error("a curve's keys must be in order of time");
            curve.keys.push_back({n.x, n.y, n.z, n.w});
        }
        *static_cast<Curve*>(place) = std::move(curve);
    });
}

}  // namespace

const Kind* detail::builtInKind(const std::type_info& type) {
    // Built on the first call. Each kindOf keeps its own copy of what it finds, so the linear
    // search runs about once for each type.
    static const Kind kinds[] = {
        scalarKind<bool, &Value::toBool>(Kind::Shape::Bool),
        scalarKind<float, &toFloat>(Kind::Shape::Float),
        scalarKind<double, &Value::toNumber>(Kind::Shape::Float),
        scalarKind<std::string, &Value::toText>(Kind::Shape::Text),
        wholeKind<int>(),
        wholeKind<unsigned>(),
        wholeKind<long>(),
        wholeKind<unsigned long>(),
        wholeKind<long long>(),
        numbersKind<Vec2, 2>({"x", "y"}),
        numbersKind<Vec2i, 2>({"x", "y"}),
        numbersKind<Vec3, 3>({"x", "y", "z"}),
        numbersKind<Vec4, 4>({"x", "y", "z", "w"}),
        numbersKind<Quat, 3>({"x", "y", "z"}),
        numbersKind<Color, 4>({"r", "g", "b", "a"}),
        numbersKind<Rect, 4>({"x", "y", "width", "height"}),
        curveKind(),
    };
    for (const Kind& kind : kinds) {
        if (*kind.cppType == type) return &kind;
    }
    // Null tells makeKind to work the kind out from the structure of the type instead.
    return nullptr;
}

// These match the extern template lines in kind.h, which keep other sources from instantiating
// them again. A type added to one list must be added to the other.
template const Kind& kindOf<bool>();
template const Kind& kindOf<int>();
template const Kind& kindOf<float>();
template const Kind& kindOf<std::string>();
template const Kind& kindOf<Vec2>();
template const Kind& kindOf<Vec3>();
template const Kind& kindOf<Color>();
template const Kind& kindOf<Ref<Object>>();
template const Kind& kindOf<List<Ref<Object>>>();
template const Kind& kindOf<List<std::string>>();
template const Kind& kindOf<List<int>>();

}  // namespace engine
