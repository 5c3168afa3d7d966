#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/character_capsule.h"
#include "engine/physics/listeners.h"
#include "shooting/weapons/player/mouse_look.h"
#include "shooting/weapons/player/view_motion.h"

namespace engine {
class AudioSource;
}

namespace FirstPersonTamsik {

/// Walks, runs, crouches and jumps. Its object also has a `CharacterCapsule` and an `AudioSource`.
class FirstPersonController : public engine::Component, public engine::CapsuleListener {
public:
    float m_WalkSpeed = 0, m_RunSpeed = 0;  ///< Metres a second.
    float m_SlowFactor = 0;                 ///< On the speed, while crouching or aiming.
    float m_JumpSpeed = 0;
    float m_StickToGroundForce = 0;  ///< The downward speed while on the ground.
    float m_GravityMultiplier = 0;

    // Metres by which the head is lowered on the ground: always, and on top of that when crouching or aiming.
    float crouchOffSet = 0;
    float crouchFactor = 0.75f;
    float aimFactor = 0.25f;

    engine::Ref<engine::Object> m_Camera;  ///< The head.
    MouseLook m_MouseLook;
    bool m_UseFovKick = false;
    FOVKick m_FovKick;
    bool m_UseHeadBob = false;
    CurveControlledBob m_HeadBob;
    LerpControlledBob m_JumpBob;

    float m_StepInterval = 0;     ///< Twice the length of a stride, at a walk.
    float m_RunstepLenghten = 0;  ///< Below 1, strides are longer at a run.
    engine::List<engine::AudioClipRef> m_FootstepSounds;
    engine::AudioClipRef m_JumpSound, m_LandSound;

    bool Lock_Move = false;
    bool allowJump = true;
    bool isCrouching = false, isAiming = false;
    engine::Vec2 moveInput;  ///< Eased; x is sideways and y forward.

    void onCapsuleHit(const engine::CapsuleHit& hit) override;
    static void describe(engine::Type<FirstPersonController>& type);

private:
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;

    bool mayMove() const;
    bool bodyMoves() const;
    void GetInput();
    void easeMovement();
    void land();

    engine::Vec3 directionOnGround() const;
    void jumpOrFall();
    float strideRate() const;
    void advanceStepCycle();
    void playFootstep();
    float headLowering() const;
    void placeHead();

    engine::Ref<engine::Camera> m_Camera_camera;
    engine::Ref<engine::CharacterCapsule> m_CharacterController;
    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Vec3 m_OriginalCameraPosition;

    bool m_IsWalking = false, m_IsSlow = false;
    bool m_Jump = false;  ///< A jump is asked for.
    bool m_Jumping = false;
    bool m_PreviouslyGrounded = false;
    engine::Vec2 moveTarget, moveVel;
    float speed = 0;
    engine::Vec3 m_MoveDir;  ///< Metres a second.
    engine::CapsuleTouches m_CollisionFlags;
    float m_StepCycle = 0, m_NextStep = 0;
    float Slow_y = 0;                    ///< The head's eased lowering.
    engine::Vec3 headBefore, headAfter;  ///< Around the last physics step; frames show it in between.
    double startTime = 0;
};

}  // namespace FirstPersonTamsik
