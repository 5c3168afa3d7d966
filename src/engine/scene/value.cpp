/*
 * Holds one loosely typed value and converts it on request. Each conversion returns a directly
 * matching type at once; otherwise toInt goes through toNumber, and toNumber and toBool go through
 * toText, so toText decides how the remaining types are read. An empty text counts as false and 0,
 * which is also what none and a vanished target give.
 */
#include "engine/scene/value.h"

#include <cmath>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/scene/describe/type_info.h"

namespace engine {

Value::Value() = default;
Value::Value(bool value) : content(value) {}
Value::Value(int value) : content(static_cast<long long>(value)) {}
Value::Value(long long value) : content(value) {}
Value::Value(double value) : content(value) {}
// Without this constructor a string literal would convert to bool.
Value::Value(const char* text) : content(std::string(text)) {}
Value::Value(std::string text) : content(std::move(text)) {}
Value::Value(Items items) : content(std::move(items)) {}
Value::Value(Entity* target) : content(Ref<Entity>(target)) {}
Value::Value(const Value&) = default;
Value& Value::operator=(const Value&) = default;
Value::~Value() = default;

// A null or destroyed target still sits in the Ref alternative, so testing for monostate alone
// would miss it.
bool Value::isNone() const {
    const auto* target = std::get_if<Ref<Entity>>(&content);
    return target ? !*target : std::holds_alternative<std::monostate>(content);
}

bool Value::isNumber() const {
    return std::holds_alternative<long long>(content) || std::holds_alternative<double>(content);
}

bool Value::isText() const {
    return std::holds_alternative<std::string>(content);
}

const Value::Items* Value::items() const {
    return std::get_if<Items>(&content);
}

Entity* Value::entity() const {
    const auto* target = std::get_if<Ref<Entity>>(&content);
    return target ? target->get() : nullptr;
}

bool Value::toBool() const {
    if (const bool* truth = std::get_if<bool>(&content)) return *truth;
    // Numbers arrive here as their text, so 1 throws instead of reading as true.
    std::string text = toText();
    if (text != "true" && text != "false" && !text.empty()) throw Error("'{}' is neither true nor false", text);
    return text == "true";
}

long long Value::toInt() const {
    if (const long long* whole = std::get_if<long long>(&content)) return *whole;
    double number = toNumber();
    // The floor comparison also rejects NaN, and the limit rejects infinity. It lies just below
    // 2^53, up to which a double holds every whole number exactly. The text "12" gives 12, while
    // 1.5 throws.
    if (number != std::floor(number) || std::abs(number) > 9e15) throw Error("'{}' is not a whole number", toText());
    return static_cast<long long>(number);
}

double Value::toNumber() const {
    if (const double* number = std::get_if<double>(&content)) return *number;
    if (const long long* whole = std::get_if<long long>(&content)) return static_cast<double>(*whole);
    std::string text = toText();
    std::optional<double> number = text.empty() ? 0 : parseNumber(text);
    if (!number) throw Error("'{}' is not a number", text);
    return *number;
}

std::string Value::toText() const {
    if (const auto* text = std::get_if<std::string>(&content)) return *text;
    if (const bool* truth = std::get_if<bool>(&content)) return *truth ? "true" : "false";
    if (const long long* whole = std::get_if<long long>(&content)) return std::to_string(*whole);
    // Narrowed to float first, so digits beyond float precision do not appear in the text.
    if (const double* number = std::get_if<double>(&content)) return formatNumber(static_cast<float>(*number));
    if (const Items* list = items()) {
        std::vector<std::string> texts;
        // Nested lists recurse, giving for example "[1, [2, true]]"; an item that is none leaves
        // an empty place.
        for (const Value& item : *list) texts.push_back(item.toText());
        return fmt::format("[{}]", fmt::join(texts, ", "));
    }
    if (auto* component = dynamic_cast<Component*>(entity())) {
        return component->object().path() + ":" + component->type().name;
    }
    // What is alive and not a component must be an object, which the cast relies on.
    return entity() ? static_cast<Object*>(entity())->path() : "";
}

}  // namespace engine
