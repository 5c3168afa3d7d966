/*
 * Holds small aids for inspecting and building a scene: a dump of component fields to the log, a
 * switch between two objects, a pointer test, markers for child objects and a display of helper
 * meshes. The dump uses hasText and logField. InitMeshVisible uses the remaining helpers, and its
 * onDisable hides the meshes and screens that onEnable may have shown.
 */
#include "behaviours/tools/scene_probes.h"

#include "adventure/interface/screens/nav_control.h"
#include "engine/engine.h"
#include "engine/render/markers.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace {

/// Records and events have no text form, and count as empty.
bool hasText(const Kind& kind) {
    // A kind that wraps another is judged by its innermost one, so a list of lists of records
    // counts as having no text.
    if (kind.inner) return hasText(kind.inner());
    return kind.shape != Kind::Shape::Record && kind.shape != Kind::Shape::Other;
}

void logField(Component& component, const Field& field) {
    const Kind& kind = field.kind();
    const std::string value = hasText(kind) ? field.get(ownerOf(component)).toText() : "";
    logInfo("Component:  {}        Var Name:  {}         Type:  {}       Value:  {}\n", component.object().name,
            field.name, typeName(*kind.cppType), value);
}

void showTagged(std::string_view tag, bool shown) {
    for (MeshRenderer* mesh : findAll<MeshRenderer>(Search::All)) {
        // Just the renderer is switched; the object stays active and its other components carry
        // on.
        if (mesh->object().tag == tag) mesh->setEnabled(shown);
    }
}

void hideHelperMeshes() {
    showTagged("HotSpot", false);
    showTagged("PathFind", false);
}

/// Looked up in the scene, since the controller may not have woken yet.
ObjectList screens() {
    const Nav_Control* controller = findFirst<Nav_Control>();
    // Without a controller the list is empty, and the callers switch no screens.
    return controller ? controller->levels : ObjectList();
}

}  // namespace

void ScriptSetter::onStart() {
    for (Component* component : object().components()) {
        for (const Field& field : component->type().fields) {
            // The try sits inside the inner loop, so a field that cannot be read costs its own
            // line and the dump goes on with the next.
            try {
                logField(*component, field);
            } catch (const std::exception& problem) {
                logError("{}: cannot read {}: {}", object().path(), field.name, problem.what());
            }
        }
    }
}

void DebugTemp::onFrame() {
    if (input::pressed(Key::Alpha1)) {
        setShown(player1, true);
        setShown(monster2, false);
    }
    // If both keys go down in the same frame, this block has the last word and monster2 is shown.
    if (input::pressed(Key::Alpha2)) {
        setShown(player1, false);
        setShown(monster2, true);
    }
}

void DebugTemp::describe(Type<DebugTemp>& type) {
    using T = DebugTemp;
    type.members<&T::player1, &T::monster2>();
}

void BOSTA::onFrame() {
    if (hovered) logInfo("BOSTA: the pointer is over it");
}

void BOSTA::onPointerPress(PointerEvent&) {
    logInfo("BOSTA: pressed");
}

void GizmosChildEditor::onFrame() {
    for (const Object* child : object().children()) markSphere(child->position(), 1, markerRed);
}

void InitMeshVisible::onEnable() {
    if (allNavLevels) switchOn(screens());
    // Without makeVisible both tags are hidden, whatever hotSpot and pathFind say. With it, a tag
    // whose flag is off is left as it was.
    if (!makeVisible) return hideHelperMeshes();
    if (hotSpot) showTagged("HotSpot", true);
    if (pathFind) showTagged("PathFind", true);
}

void InitMeshVisible::onDisable() {
    hideHelperMeshes();
    if (!allNavLevels) return;
    switchOff(screens());
    // This has to follow switchOff, which would otherwise turn this screen off again if it is in
    // the list.
    setShown(currentEditLevel, true);
}

void InitMeshVisible::describe(Type<InitMeshVisible>& type) {
    using T = InitMeshVisible;
    type.members<&T::makeVisible, &T::hotSpot, &T::pathFind, &T::allNavLevels, &T::currentEditLevel>();
}
