/*
 * Offers debugging keys, a line of on-screen text and a few interface sounds. DebugTools polls the
 * keys and reaches the other two through their statics, which forward to `current`, the instance
 * enabled last, and do nothing while there is none. A scene can therefore use the keys without a
 * text line or sounds, and the log still receives the reports.
 */
#include "behaviours/tools/debug_tools.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "shell/vocabulary.h"

using namespace engine;

namespace {

void report(const std::string& line, float time) {
    DisplayMsg::show(line, time);
    logInfo("{}", line);
}

void toggleCursor() {
    // Both settings follow from the lock alone, so the cursor ends up visible exactly when it is
    // free, whatever its visibility was before.
    const bool locked = !platform().cursorLocked();
    platform().setCursorLocked(locked);
    platform().setCursorVisible(!locked);
    logInfo("Cursor = {}", locked ? "Locked" : "None");
}

void stepFrameRate() {
    constexpr int unlimited = -1;
    const List<int> cycle = {60, 120, unlimited, 15, 30};
    int& target = platform().frameRateTarget;
    // From 60 the target goes to 120, -1, 15, 30 and back to 60. A target outside the list, such
    // as 90, stays as it is and is still reported.
    if (int index = cycle.indexOf(target); index >= 0) target = cycle[(index + 1) % cycle.count()];
    SndPlayer::playClick();
    report(fmt::format("FPS = {}", target), DisplayMsg::quickTime);
}

}  // namespace

void DebugTools::onWake() {
    if (isActive) platform().frameRateTarget = awakeFrameRate;
}

void DebugTools::onFrame() {
    // Once disabled, the component gets no more frames, so setting isActive later has no effect
    // until it is enabled again.
    if (!isActive) return setEnabled(false);
    if (input::pressed(Key::F1)) platform().quit();
    if (input::pressed(Key::F7)) loadScene(0);
    if (useTabCursor && input::pressed(Key::Tab)) toggleCursor();
    if (!input::held(Key::Delete)) return;
    if (input::pressed(Key::M)) stepFrameRate();
    // This is the rate of a single frame, not an average: 0.02 seconds gives 50.
    if (input::pressed(Key::N)) report("Current FPS = " + formatNumber(1 / realFrameTime()), 0);
}

void DebugTools::describe(Type<DebugTools>& type) {
    using T = DebugTools;
    type.members<&T::isActive, &T::useTabCursor, &T::awakeFrameRate>();
}

void DisplayMsg::displayMsg(const std::string& msg, float timed) {
    msgTxt->text = msg;
    if (!msg.empty()) msgTxt->object().setActive(true);
    // A message without a time limit leaves an earlier pending clear running. That clear compares
    // the text with lastTimedMsg and so spares a different message.
    if (!msg.empty() && timed <= 0) return;
    // The comparison cannot tell two equal messages apart. If the same text is shown for 5 seconds
    // and again 4 seconds later, the first clear would remove it after 1 second instead of 5.
    cancelCalls("timedClearMsg");
    lastTimedMsg = msg;
    if (!msg.empty()) callLater("timedClearMsg", timed);
}

void DisplayMsg::timedClearMsg() {
    if (msgTxt->text != lastTimedMsg) return;
    lastTimedMsg.clear();
    msgTxt->text.clear();
}

void DisplayMsg::show(const std::string& msg, float timed) {
    if (current) current->displayMsg(msg, timed);
}

void DisplayMsg::describe(Type<DisplayMsg>& type) {
    using T = DisplayMsg;
    type.members<&T::current, &T::msgTxt, &T::lastTimedMsg, &T::displayMsg, &T::displayQuickMsg, &T::timedClearMsg,
                 &T::show>();
}

void SndPlayer::onWake() {
    if (!som) som = object().component<AudioSource>();
}

void SndPlayer::playClip(const AudioClipRef& clip, float clipVolume) {
    if (!checkIsMute()) som->playOnce(clip, clipVolume);
}

void SndPlayer::playOwn(int index) {
    if (!checkIsMute()) playClip(sounds[index], volume);
}

void SndPlayer::enterGuiSnd() {
    playOwn(UiSound::Hover);
}

void SndPlayer::clickGuiSnd() {
    playOwn(UiSound::Click);
}

void SndPlayer::effectSnd() {
    playOwn(UiSound::Effect);
}

void SndPlayer::indexSnd(int index) {
    // The mute flag is this instance's own, while clip, volume and source come from `current`,
    // which must be set.
    if (!checkIsMute()) current->som->playOnce(current->sounds[index], current->volume);
}

void SndPlayer::play(const AudioClipRef& clip, float volume) {
    if (current) current->playClip(clip, volume);
}

void SndPlayer::play(int index) {
    if (current) current->indexSnd(index);
}

void SndPlayer::playHover() {
    if (current) current->enterGuiSnd();
}

void SndPlayer::playClick() {
    if (current) current->clickGuiSnd();
}

void SndPlayer::playEffect() {
    if (current) current->effectSnd();
}

void SndPlayer::describe(Type<SndPlayer>& type) {
    using T = SndPlayer;
    type.members<&T::current, &T::som, &T::mute, &T::volume, &T::sounds, &T::checkIsMute, &T::enterGuiSnd,
                 &T::clickGuiSnd, &T::effectSnd, &T::indexSnd, &T::playHover, &T::playClick, &T::playEffect>();
    // A member pointer carries no default arguments, so the default volume of 1 is repeated here.
    // The casts below pick one overload of play each.
    type.member<&T::playClip>("playClip", {1});
    type.member<static_cast<void (*)(int)>(&T::play)>("play");
    type.member<static_cast<void (*)(const AudioClipRef&, float)>(&T::play)>("play", {1});
}

void DebugValuesAmmo::describe(Type<DebugValuesAmmo>& type) {
    using T = DebugValuesAmmo;
    type.members<&T::instance, &T::angularRPS, &T::aCoef, &T::wCoef, &T::straightZone, &T::drift, &T::torqueMag,
                 &T::fcoef>();
}
