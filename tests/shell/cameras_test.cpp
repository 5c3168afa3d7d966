/*
 * Loads small camera and follower setups, lets scripted time pass and compares positions with
 * tolerances, because the smooth motions approach their goals gradually. The main camera starts at
 * the room's Spot, which the first test returns to and the second switches off.
 */
#include "shell/shell_test.h"

using Cameras = ShellTest;

TEST_F(Cameras, ASmoothSpotActsOnceOnArrivalAndHandsBackWhenSwitchedOff) {
    // The camera goes from x 0 towards 2 and is about 0.6 of the way after half a second, with the
    // new field of view already in force. The lamp is toggled, so a second action on arrival would
    // turn it off again and fail the check.
    load(R"(
- {name: Lamp, active: false}
- name: Close-up
  position: [2, 1, 0]
  rotation: [0, 90, 0]
  components:
    - CameraPosition: {smoothLook: true, goBackOnDisable: true, runActionOnComplete: true, customSettings: true,
                       fovSize: 30, actions: {toggleObjs: [/Lamp]}})");
    play(R"(
seconds 0.5
expect "Main Camera:position.x" > 1.2
expect "Main Camera:position.x" < 1.35
expect "Main Camera:Camera.fieldOfView" == 30
expect /Lamp:active == false
seconds 5
expect /Lamp:active == true
set Close-up:active false
frames 1
expect Cam_Control.currentCameraPosition == /Spot
expect "Main Camera:position" near [0,1.7,0]
expect "Main Camera:Camera.fieldOfView" == 60)");
}

TEST_F(Cameras, FollowersKeepToTheirAxesAndLimits) {
    load(R"(
- {name: Runner, position: [30, 4, 6]}
- name: Flat
  components: [FollowObj: {followMe: /Runner, isFollowing: true, smoothLook: true, cameraOffSet: [1, 0, 0]}]
- name: Limited
  position: [0, 2, 3]
  components:
    - FollowGameObj: {followMe: /Runner, isFollowing: true, smoothLook: true, onlyX: true, limitX: true, max_X: 12}
- name: Whole
  position: [0, 0, 1]
  components: [FollowGameObj: {followMe: /Runner, isFollowing: true, smoothLook: true}]
- {name: Head, position: [5, 5, 5], components: [HeadCamera: {attachMainCamera: true}, EditorCamera]})");
    // Flat takes the offset in x but keeps its own z, and Limited stops near 12 although the
    // runner is at 30.
    play(R"(
set /Spot:active false
seconds 8
expect Flat:position near [31,4,0]
expect Limited:position.x > 11
expect Limited:position.x < 13
expect Limited:position.z == 3
expect Whole:position near [30,4,6]
expect "Main Camera:position" near [5,5,5])");
}
