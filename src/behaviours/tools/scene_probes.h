#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"

/// The colour of the spheres that mark places for someone who builds a scene.
inline constexpr engine::Color markerRed{0.9f, 0, 0, 0.3f};

/// Logs every field of every component on its object when it starts.
class ScriptSetter : public engine::Component {
private:
    void onStart() override;
};

/// The keys 1 and 2 switch between two objects.
class DebugTemp : public engine::Component {
public:
    engine::Ref<engine::Object> player1, monster2;

    static void describe(engine::Type<DebugTemp>& type);

private:
    void onFrame() override;
};

/// Logs whether the pointer reaches its collider.
class BOSTA : public engine::Component, public engine::HoverHandler, public engine::PressHandler {
public:
    void onPointerEnter(engine::PointerEvent&) override { hovered = true; }
    void onPointerExit(engine::PointerEvent&) override { hovered = false; }
    void onPointerPress(engine::PointerEvent&) override;

private:
    void onFrame() override;
    void onDisable() override { hovered = false; }

    bool hovered = false;
};

/// Marks its object's children, with --authoring.
class GizmosChildEditor : public engine::Component {
private:
    void onFrame() override;
};

/// Shows the meshes tagged "HotSpot" and "PathFind" while it is enabled.
class InitMeshVisible : public engine::Component {
public:
    bool makeVisible = false;
    bool hotSpot = false, pathFind = false;
    bool allNavLevels = false;                     ///< Switches every screen on meanwhile.
    engine::Ref<engine::Object> currentEditLevel;  ///< The screen that is left on afterwards.

    static void describe(engine::Type<InitMeshVisible>& type);

private:
    void onEnable() override;
    void onDisable() override;
};
