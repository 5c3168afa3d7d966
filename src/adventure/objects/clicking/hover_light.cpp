/*
 * Recolours a mesh while its object is the hovered one and within reach, checking late in each
 * frame and writing the colour only when the state changes.
 */
#include "adventure/objects/clicking/hover_light.h"

#include "adventure/objects/clicking/cursor_obj.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

void HoverLight::onWake() {
    if (!mesh) mesh = object().require<MeshRenderer>();
    // Read once on waking: a colour given to the mesh later gives way to this one when the light
    // goes out.
    ownColor = mesh->color;
}

void HoverLight::onLateFrame() {
    const Cursor_Obj* hovered = Cursor_Obj::instance.get();
    light(hovered && &hovered->object() == &object() && Cursor_Obj::alcance);
}

void HoverLight::light(bool on) {
    if (on == lit || !mesh) return;
    lit = on;
    mesh->color = on ? litColor : ownColor;
}

void HoverLight::describe(Type<HoverLight>& type) {
    type.members<&HoverLight::litColor, &HoverLight::mesh, &HoverLight::lit>();
}
