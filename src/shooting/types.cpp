/*
 * Hands the component classes of the shooting part to the engine in one call, grouped by player,
 * weapons, ballistics, targets, instruction and courses. The headers above supply the full class
 * definitions that the lists name.
 */
#include "shooting/types.h"

#include "engine/engine.h"
#include "shooting/courses/course.h"
#include "shooting/courses/outdoor_intro.h"
#include "shooting/courses/swing_out_course.h"
#include "shooting/weapons/ballistics/bullet.h"
#include "shooting/weapons/ballistics/bullet_holes.h"
#include "shooting/weapons/ballistics/prop_reactions.h"
#include "shooting/weapons/ballistics/test_projectiles.h"
#include "shooting/weapons/display/wep_gui.h"
#include "shooting/weapons/firearm/weapon.h"
#include "shooting/weapons/firearm/weapon_dressing.h"
#include "shooting/weapons/firearm/weapon_props.h"
#include "shooting/weapons/player/first_person_controller.h"
#include "shooting/weapons/player/player_fps.h"
#include "shooting/weapons/targets/booths.h"
#include "shooting/weapons/targets/target_count.h"
#include "shooting/weapons/targets/target_plate.h"

// A new component of this part needs its header above and its name in one of these lists. The
// bases `Instruction` and `Course` are not listed themselves; the concrete classes name them
// through `base` in their `describe`.
void registerShootingTypes() {
    engine::registerTypes<Player_FPS, FirstPersonTamsik::FirstPersonController>();
    engine::registerTypes<Weapon, Muzzle, Capsule, Obj_Weapon, WeaponMotion, ScopeSight, WeaponRest, WepGUI>();
    engine::registerTypes<Bullet, BulletHolePool, BulletHole, BulletPass, HitSnd, TorqueBullet, Missile, BulletTest>();
    engine::registerTypes<TargetCount, TargetHit, TargetPlate, TargetViewTrigger, TargetClearTrig, TargetCAM>();
    engine::registerTypes<OutdoorIntro, SwingOutCourse>();
    // These classes share the code of `Course` and differ in plan and thresholds, yet each is
    // registered as a type of its own.
    engine::registerTypes<Course01, Course02, Course03, Course04, Course05, Course06, CourseTemplate>();
    engine::registerTypes<SMG01, SMG02, SMG03, SMG04, SMG05, SMG06>();
}
