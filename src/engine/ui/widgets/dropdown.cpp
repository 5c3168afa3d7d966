/*
 * Shows the chosen option and, while open, a list built from two templates. `open` creates the
 * list as a child, adds one toggle for each option, places the panel and scrolls to the chosen
 * item. Picking an item closes the list and goes through `setValue`, which raises `onChange`. The
 * reference to the list is the only record of whether it is open.
 */
#include "engine/ui/widgets/dropdown.h"

#include <algorithm>

#include "engine/scene/describe/type.h"
#include "engine/scene/template.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll.h"
#include "engine/ui/widgets/toggle.h"

namespace engine {
namespace {

constexpr float listBorder = 1.5f;  ///< Canvas units above and below the items.

}  // namespace

namespace {

constexpr float listGap = 4;  // Canvas units between the box and its list.

// Looks through inactive objects too, and throws an error naming the template and the part it
// lacks.
template <class T>
T& partOf(const Object& copy) {
    T* part = copy.componentBelow<T>(Search::All);
    if (!part) throw Error("the drop-down's template {} has no {}", copy.name, typeName(typeid(T)));
    return *part;
}

}  // namespace

int Dropdown::limited(int index) const {
    // The inner `max` keeps the bounds in order without options, when the result is 0 although no
    // such option exists. Code that reads `options` with it has to check for that first.
    return std::clamp(index, 0, std::max(0, options.count() - 1));
}

int Dropdown::value() const {
    return limited(chosen);
}

void Dropdown::setValue(int index) {
    // Compares limited values: a stored 7 with three options already reads as 2, so setting 2
    // raises nothing.
    const int before = value();
    chosen = limited(index);
    if (chosen != before) onChange.raise(chosen);
}

void Dropdown::open() {
    if (isOpen() || options.empty()) return;
    list = listTemplate->instantiate(&object());
    list->name = listName;
    partOf<Button>(*list).onClick.listen(*this, [this](const Value&) { close(); });

    ScrollArea& area = partOf<ScrollArea>(*list);
    Object& items = area.content->object();
    for (int index = 0; index < options.count(); ++index) addItem(index, items);
    // The height is read once the items are in, as the content may take its size from them.
    placeList(area.object().require<UiRect>(), area.content->rect().height + 2 * listBorder);
    // The items need their places before `centreOn` can measure them. `child(value())` also relies
    // on the items being the content's first children, in the order of the options.
    layOut(*list);
    area.centreOn(items.child(value()));
}

void Dropdown::addItem(int index, Object& parent) {
    const Ref<Object> item = itemTemplate->instantiate(&parent);
    item->name = options[index];
    partOf<Text>(*item).text = options[index];
    Toggle& toggle = partOf<Toggle>(*item);
    // Set before listening, or marking the chosen item would close the list while it is being
    // filled.
    toggle.setValue(index == value());
    toggle.onChange.listen(*this, [this, index](const Value&) {
        // Closed first, so listeners to `onChange` find the list gone. Picking the chosen item
        // again switches its toggle off, which still closes the list but changes no value.
        close();
        setValue(index);
    });
}

/// Under the box, or over it when that side has more room for a list that does not fit.
void Dropdown::placeList(UiRect& panel, float height) const {
    const Rect screen = rectOf(*list), box = screenRectOf(object());
    const Vec2 low = screenToElement(*list, box.min()), high = screenToElement(*list, box.max());
    // One gap lies next to the box and one at the screen's edge. With the box from 200 to 240 on a
    // screen from 0 to 720, `below` is 192 and `above` 472, so a list of 264 opens upwards.
    const float below = low.y - screen.y - 2 * listGap, above = screen.max().y - high.y - 2 * listGap;
    height = std::min(height, tallestList);
    const bool upwards = height > below && above > below;

    panel.anchor = {};
    // The pivot is the left corner next to the box, so the panel grows away from it.
    panel.pivot = Vec2(0, upwards ? 0 : 1);
    panel.size = {high.x - low.x, std::min(height, upwards ? above : below)};
    panel.setAt({low.x, upwards ? high.y + listGap : low.y - listGap});
}

void Dropdown::close() {
    if (isOpen()) list->destroy();
}

void Dropdown::onPointerClick(PointerEvent& event) {
    if (accepts(event)) open();
}

void Dropdown::presetValue(int value) {
    if (awake()) return setValue(value);
    chosen = value;
}

void Dropdown::showValue() {
    if (label) label->text = options.empty() ? std::string() : options[value()];
}

void Dropdown::onDisable() {
    Widget::onDisable();
    close();
}

void Dropdown::describe(Type<Dropdown>& type) {
    type.base<Widget>();
    type.members<&Dropdown::options, &Dropdown::label, &Dropdown::listTemplate, &Dropdown::itemTemplate,
                 &Dropdown::tallestList, &Dropdown::onChange, &Dropdown::setValue, &Dropdown::open, &Dropdown::close>();
    type.property<&Dropdown::value, &Dropdown::presetValue>().property<&Dropdown::isOpen>();
}

}  // namespace engine
