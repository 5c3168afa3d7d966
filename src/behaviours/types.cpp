/*
 * Registers the behaviour components with the engine, a group at a time, in a single function. The
 * includes supply the class definitions that the template arguments name. A component added to one
 * of these headers also needs a place in a list below, since nothing here finds it by itself.
 */
#include "behaviours/types.h"

#include "behaviours/adverts/ad_schedulers.h"
#include "behaviours/adverts/ads_control.h"
#include "behaviours/adverts/test_adverts.h"
#include "behaviours/interface/buttons.h"
#include "behaviours/interface/gauges.h"
#include "behaviours/interface/widgets.h"
#include "behaviours/looks/looks.h"
#include "behaviours/looks/sky_light.h"
#include "behaviours/motion/clamps.h"
#include "behaviours/motion/movers.h"
#include "behaviours/motion/pushes.h"
#include "behaviours/motion/steady_motion.h"
#include "behaviours/props/flashlight.h"
#include "behaviours/props/monster_control.h"
#include "behaviours/props/physics_toys.h"
#include "behaviours/showcase/displays.h"
#include "behaviours/showcase/free_cameras.h"
#include "behaviours/tools/debug_tools.h"
#include "behaviours/tools/scene_probes.h"
#include "behaviours/tools/temp_cam.h"
#include "behaviours/wiring/listeners.h"
#include "behaviours/wiring/script_template.h"
#include "behaviours/wiring/switches.h"
#include "engine/scene/describe/type.h"

void registerBehaviourTypes() {
    engine::registerTypes<TestAdverts, AdsControl, AdsProvider, AdEnable, AdsTimeMonitor, ShotsMonitor>();
    // ActionRunner and PressWatch are not in the list: ActionEvents, KeyListener and
    // KeyListenerTrigger name the ones they build on as bases in their own describe.
    engine::registerTypes<ActionEvents, KeyListener, KeyListenerTrigger, AnimListener, ScriptTemplate>();
    engine::registerTypes<EnableDisableToggle, AutoDisable, IfSettings, GameMode, CursorLock, EnableFinalPanel>();
    engine::registerTypes<MoveObj, MoveObject, Spinning, AnimSync, PingPongZ, MoveAjust, PositionAjust>();
    engine::registerTypes<ClampSprite, ClampTransform, InitForce, InitTransform, SelfDestructParticle>();
    engine::registerTypes<SkyLight, SetSkyLight, LightEffect, MeshMaterial, Fundamentals::PositionNoise, Scale2D,
                          SpriteMirror>();
    engine::registerTypes<ArrowIndicator, CompassBar, NeedleIndicator, PointerIndicator, RollDigitIndicator>();
    engine::registerTypes<ButtonSprite, ButtonWebLink, closedemo, Misc, ResizeGrid, UpdateString, ToogleImg>();
    engine::registerTypes<Monster_Control, Mouse_Clik, Mouse_Poke, Flashlight>();
    engine::registerTypes<DebugTools, DisplayMsg, SndPlayer, DebugValuesAmmo, TempCam>();
    // ScriptSetter, BOSTA and GizmosChildEditor have no describe of their own, as they have no
    // public fields to offer, but they are registered like the others. The same goes for Disabler
    // below.
    engine::registerTypes<ScriptSetter, DebugTemp, BOSTA, GizmosChildEditor, InitMeshVisible>();
    engine::registerTypes<Control, CameraMode, Disabler, RevolverController, FreeFly, WalkingCameraDemo>();
}
