#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/scene/component.h"

/// Names and describes items that the object table leaves blank, for as long as its object is switched on.
class ItemTexts : public engine::Component {
public:
    /// The texts are "English/Portuguese" pairs.
    struct Entry {
        int number = 0;
        std::string label, look;

        static void describe(engine::Type<Entry>& type);
    };

    engine::List<Entry> items;

    static void describe(engine::Type<ItemTexts>& type);

private:
    void onEnable() override;
    void onDisable() override;
};
