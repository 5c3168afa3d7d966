#pragma once

#include "engine/ui/text.h"
#include "engine/ui/widgets/widget.h"

namespace engine {

/// Picks one of several texts from a list that opens over everything else.
class Dropdown : public Widget, public ClickHandler {
public:
    static constexpr const char* listName = "Dropdown List";  ///< The child that exists while the list is open.

    List<std::string> options;
    Ref<Text> label;
    TemplateRef listTemplate;  ///< A canvas with a button that closes it and a scroll area for the items.
    TemplateRef itemTemplate;  ///< A toggle with a text, named after its option.
    float tallestList = 264;   ///< Canvas units; longer lists scroll.
    Event onChange;            ///< With the new index, whether the player or the game changed it.

    int value() const;
    void setValue(int index);  ///< Held within the options.

    bool isOpen() const { return list && !list->doomed(); }
    void open();
    void close();

    void onPointerClick(PointerEvent& event) override;

    static void describe(Type<Dropdown>& type);

private:
    void showValue() override;
    void presetValue(int value);  ///< What a scene file sets is no change.
    void onDisable() override;
    int limited(int index) const;
    void addItem(int index, Object& parent);
    void placeList(UiRect& panel, float height) const;

    int chosen = 0;  ///< Limited when read, since it may be set before the options.
    Ref<Object> list;
};

}  // namespace engine
