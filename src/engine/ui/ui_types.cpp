/*
 * Registers the interface's component types in one call: canvases and layouts, then graphics, then
 * widgets and the pointer module. A new type has to join one of these lists to be registered with
 * them.
 */
#include "engine/ui/ui_types.h"

#include "engine/scene/describe/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer/pointer_module.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/scroll.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"

namespace engine {

void registerUiTypes() {
    registerTypes<Canvas, CanvasGroup, Mask, UiRect, ColumnLayout, RowLayout, GridLayout>();
    registerTypes<Image, RawImage, Text>();
    registerTypes<Button, Tab, Toggle, Slider, Scrollbar, ScrollArea, Dropdown, PointerModule>();
}

}  // namespace engine
