/*
 * Turns input into the walk, the jumps and the head motion of a first-person body. Each frame
 * reads the keys or the touch controls, turns the view and notices a landing; each physics step
 * moves the capsule by the eased input, counts the stride for the footsteps and works out where
 * the head goes next. The two halves meet in a few fields: moveInput, speed and m_Jump go from
 * frame to step, while headBefore and headAfter come back for onFrame() to blend.
 */
#include "shooting/weapons/player/first_person_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "shell/game/control_0.h"
#include "shell/game/gui_control.h"
#include "shell/settings/inputs.h"
#include "shell/touch/input_android.h"
#include "shooting/weapons/player/player_fps.h"

using namespace engine;

namespace FirstPersonTamsik {
namespace {

constexpr float inputEaseTime = 0.1f;  // In steps of 1, at a top speed of 1: a tenth of the way in each frame.
constexpr float keptOnReversal = 0.25f;
constexpr float quietArrivalTime = 1;  // Seconds after arriving in which settling on the floor makes no sound.
constexpr float stepAfterLanding = 0.5f;
constexpr float loweringEase = 0.1f;  // Of the remaining way, in each physics step.
constexpr float shove = 0.1f;         // Newton seconds for each metre a second.

bool eitherHeld(Key one, Key other) {
    return input::held(one) || input::held(other);
}

Vec2 rawMovement() {
    if (InputAndroid::inputMove != Vec2(0)) return InputAndroid::inputMove;
    // Opposite keys cancel out to 0. Two keys at once give a length of 1.41, which easeMovement()
    // cuts back to 1.
    return {eitherHeld(Inputs::D, Inputs::RightArrow) - eitherHeld(Inputs::A, Inputs::LeftArrow),
            eitherHeld(Inputs::W, Inputs::UpArrow) - eitherHeld(Inputs::S, Inputs::DownArrow)};
}

}  // namespace

void FirstPersonController::onStart() {
    // MouseLook lifts the movement lock through this pointer when a scripted turn ends, and does
    // so without a check.
    m_MouseLook.FPSController = this;
    m_CharacterController = object().require<CharacterCapsule>();
    m_AudioSource = object().require<AudioSource>();
    m_Camera_camera = mainCamera();
    m_OriginalCameraPosition = headBefore = headAfter = m_Camera->localPosition();
    m_HeadBob.Setup(*m_Camera, m_StepInterval);
    // A turn that was asked for as the scene began keeps its targets.
    if (!m_MouseLook.targetOverride) m_MouseLook.Init(object(), *m_Camera);
    isAiming = false;
    startTime = gameTime();
    m_FovKick.Setup(m_Camera_camera);
}

bool FirstPersonController::mayMove() const {
    return Control_0::gameMode == Mode::Play && !Lock_Move;
}

bool FirstPersonController::bodyMoves() const {
    constexpr float creep = 0.01f;  // Metres a second; settling on the floor is no motion.
    return glm::length(m_CharacterController->velocity()) > creep;
}

void FirstPersonController::onFrame() {
    GetInput();
    m_MouseLook.LookRotation(object(), *m_Camera);
    m_Camera->setLocalPosition(lerp(headBefore, headAfter, physicsStepFraction()));
    if (Gui_Control::instance) m_AudioSource->mute = Gui_Control::instance->Mute_Sound;
    // A press is kept until a physics step uses it, since a frame may pass without one.
    if (allowJump && !m_Jump && mayMove()) m_Jump = input::pressed(Inputs::Space) || InputAndroid::Jump;

    const bool grounded = m_CharacterController->grounded();
    if (grounded && !m_PreviouslyGrounded) land();
    // Walking off an edge: the fall starts from rest instead of from the speed that pressed the
    // body to the floor. A jump keeps its upward speed.
    if (!grounded && !m_Jumping && m_PreviouslyGrounded) m_MoveDir.y = 0;
    m_PreviouslyGrounded = grounded;
}

void FirstPersonController::GetInput() {
    if (mayMove()) {
        moveTarget = rawMovement();
        easeMovement();
    } else {
        moveTarget = moveInput = Vec2(0);
    }

    isCrouching = eitherHeld(Inputs::LeftControl, Inputs::RightControl) || InputAndroid::Crouch;
    m_IsSlow = isCrouching || isAiming;

    const bool wasWalking = m_IsWalking;
    m_IsWalking = !eitherHeld(Inputs::LeftShift, Inputs::RightShift) && !InputAndroid::Run;
    speed = (m_IsWalking ? m_WalkSpeed : m_RunSpeed) * (m_IsSlow ? m_SlowFactor : 1);

    // Only a change of gait on the move starts the effect, and the one still running is stopped
    // first so that the two do not overlap.
    if (m_IsWalking != wasWalking && m_UseFovKick && bodyMoves()) {
        stop("fovKick");
        start("fovKick", m_IsWalking ? m_FovKick.kickDown() : m_FovKick.kickUp());
    }
}

void FirstPersonController::easeMovement() {
    for (int axis = 0; axis < 2; ++axis) {
        // A change of direction brakes hard: at 0.8 towards -1 the input falls to 0.2 before the
        // easing takes its step.
        if (moveTarget[axis] * moveInput[axis] < 0) moveInput[axis] *= keptOnReversal;
        moveInput[axis] = smoothDamp(moveInput[axis], moveTarget[axis], moveVel[axis], inputEaseTime, 1, 1);
    }
    // Only too long an input is cut, so a half-pushed stick still walks slowly.
    if (glm::length(moveInput) > 1) moveInput = normalized(moveInput);
}

void FirstPersonController::land() {
    start(m_JumpBob.dip());
    const Ref<Player_FPS> player = Player_FPS::selectedPlayer;
    const double arrival = std::max(startTime, player ? player->timeLastEnable : 0);
    if (gameTime() - arrival > quietArrivalTime) {
        m_AudioSource->playOnce(m_LandSound);
        m_NextStep = m_StepCycle + stepAfterLanding;
    }
    // Done for a silent landing too. A jump asked for in the air is dropped here.
    m_MoveDir.y = 0;
    m_Jumping = m_Jump = false;
}

void FirstPersonController::onPhysicsStep() {
    const Vec3 stride = directionOnGround() * speed * glm::length(moveInput);
    // Only x and z are replaced; the vertical speed carries over from step to step and belongs to
    // jumpOrFall(). The step cycle and the head come after the move because they go by the
    // velocity it leaves.
    m_MoveDir.x = stride.x;
    m_MoveDir.z = stride.z;
    jumpOrFall();
    m_CollisionFlags = m_CharacterController->move(m_MoveDir * physicsStepTime);
    advanceStepCycle();
    placeHead();
}

Vec3 FirstPersonController::directionOnGround() const {
    const CharacterCapsule& capsule = *m_CharacterController;
    Vec3 direction = object().forward() * moveInput.y + object().right() * moveInput.x;
    const Ray down{object().pointToWorld(capsule.centre), -worldUp};
    if (const auto ground = castSphere(down, capsule.radius, capsule.height / 2, LayerMask::all(), Triggers::Ignore)) {
        // Following a slope shortens the direction, so it is normalized again below; straight up a
        // slope of 30 degrees its horizontal part is then 0.87. With no ground in reach it stays
        // as it is.
        direction = projectOnPlane(direction, ground->normal);
    }
    return normalized(direction);
}

void FirstPersonController::jumpOrFall() {
    if (!m_CharacterController->grounded()) {
        m_MoveDir += gravity * m_GravityMultiplier * physicsStepTime;
    } else if (m_Jump) {
        m_MoveDir.y = m_JumpSpeed;
        m_AudioSource->playOnce(m_JumpSound);
        m_Jump = false;
        m_Jumping = true;
    } else {
        m_MoveDir.y = -m_StickToGroundForce;
    }
}

/// Drives both the footsteps and the head bob, which keeps them in time.
float FirstPersonController::strideRate() const {
    // At a walk of 5 metres a second this is 10, so a step interval of 5 gives a footstep every
    // half second, or every 2.5 metres.
    return glm::length(m_CharacterController->velocity()) + speed * (m_IsWalking ? 1 : m_RunstepLenghten);
}

void FirstPersonController::advanceStepCycle() {
    if (bodyMoves() && moveInput != Vec2(0)) m_StepCycle += strideRate() * physicsStepTime;
    if (m_StepCycle <= m_NextStep) return;
    // The next step is set in the air too; only its sound is left out there.
    m_NextStep = m_StepCycle + m_StepInterval;
    if (m_CharacterController->grounded()) playFootstep();
}

void FirstPersonController::playFootstep() {
    List<AudioClipRef>& clips = m_FootstepSounds;
    if (clips.empty()) return;
    // The first is the one that played last, and is not drawn.
    if (clips.count() > 1) std::swap(clips[0], clips[randomInt(1, clips.count())]);
    m_AudioSource->playOnce(clips[0]);
}

// With the default factors and a crouchOffSet of 0, the head goes down by 0 standing, 0.25 aiming,
// 0.75 crouched, and 0.5 crouched and aiming.
float FirstPersonController::headLowering() const {
    if (!m_CharacterController->grounded()) return 0;
    // Crouched, the shooter has to rise to the sights instead of leaning into them.
    if (isCrouching) return crouchOffSet + crouchFactor - (isAiming ? aimFactor : 0);
    return crouchOffSet + (isAiming ? aimFactor : 0);
}

void FirstPersonController::placeHead() {
    headBefore = headAfter;
    if (m_UseHeadBob && bodyMoves() && m_CharacterController->grounded()) {
        headAfter = m_HeadBob.DoHeadBob(strideRate());
    } else {
        headAfter.y = m_OriginalCameraPosition.y;
    }
    Slow_y = lerp(Slow_y, headLowering(), loweringEase);
    // Both lowerings are taken from a height set anew above, so they do not add up over the steps.
    headAfter.y -= m_JumpBob.m_Offset + Slow_y;
}

void FirstPersonController::onCapsuleHit(const CapsuleHit& hit) {
    if (!hit.body || m_CollisionFlags.onlyBelow()) return;
    // At 5 metres a second the push is 0.5 newton seconds, which gives a loose body of 1 kilogram
    // half a metre a second.
    hit.body->addForceAt(m_CharacterController->velocity() * shove, hit.point, Push::Impulse);
}

void FirstPersonController::describe(Type<FirstPersonController>& type) {
    using T = FirstPersonController;
    type.members<&T::m_WalkSpeed, &T::m_RunSpeed, &T::m_SlowFactor, &T::m_JumpSpeed, &T::m_StickToGroundForce,
                 &T::m_GravityMultiplier, &T::crouchOffSet, &T::crouchFactor, &T::aimFactor, &T::m_Camera,
                 &T::m_MouseLook, &T::m_UseFovKick, &T::m_FovKick, &T::m_UseHeadBob, &T::m_HeadBob, &T::m_JumpBob,
                 &T::m_StepInterval, &T::m_RunstepLenghten, &T::m_FootstepSounds, &T::m_JumpSound, &T::m_LandSound>();
    type.members<&T::Lock_Move, &T::allowJump, &T::isCrouching, &T::isAiming, &T::moveInput, &T::m_IsWalking,
                 &T::m_IsSlow, &T::m_Jump, &T::m_Jumping, &T::speed, &T::m_MoveDir, &T::Slow_y>();
}

}  // namespace FirstPersonTamsik
