/*
 * Turns accepted clicks into `onClick`, or for a tab with nothing bound there, into a switch of
 * pages.
 */
#include "engine/ui/widgets/button.h"

#include "engine/scene/describe/type.h"

namespace engine {

void Button::onPointerClick(PointerEvent& event) {
    if (accepts(event)) onClick.raise();
}

void Button::describe(Type<Button>& type) {
    type.base<Widget>().members<&Button::onClick>();
}

void Tab::onPointerClick(PointerEvent& event) {
    if (!onClick.empty()) return Button::onPointerClick(event);
    if (!accepts(event) || !object().parent()) return;
    // Includes inactive tabs, so their pages are hidden too. Pages are compared rather than tabs,
    // so two tabs that share a page both keep it shown.
    for (const Ref<Tab> tab : object().parent()->componentsBelow<Tab>(Search::All)) {
        if (tab && tab->page) tab->page->setActive(tab->page == page);
    }
}

void Tab::showValue() {
    if (mark) mark->setActive(page && page->active());
}

void Tab::describe(Type<Tab>& type) {
    type.base<Button>().members<&Tab::page, &Tab::mark>();
}

}  // namespace engine
