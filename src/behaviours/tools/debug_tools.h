#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

/// F1 quits and F7 loads the start scene. With Delete held, M steps the frame-rate target and N shows the rate.
class DebugTools : public engine::Component {
public:
    bool isActive = true;
    bool useTabCursor = false;  ///< Tab locks and frees the cursor.
    int awakeFrameRate = 60;

    static void describe(engine::Type<DebugTools>& type);

private:
    void onWake() override;
    void onFrame() override;
};

/// The tools' own line of text, for scenes without the console.
class DisplayMsg : public engine::Component {
public:
    static constexpr float quickTime = 5;
    static inline engine::Ref<DisplayMsg> current;

    engine::Ref<engine::Text> msgTxt;
    std::string lastTimedMsg;  ///< What a pending clear will remove.

    /// For `timed` seconds of game time, or with 0 until it is replaced. An empty text clears the line.
    void displayMsg(const std::string& msg, float timed = 0);
    void displayQuickMsg(const std::string& msg) { displayMsg(msg, quickTime); }
    void timedClearMsg();
    static void show(const std::string& msg, float timed = 0);

    static void describe(engine::Type<DisplayMsg>& type);

private:
    void onEnable() override { current = this; }
};

/// The tools' own interface sounds. The statics do nothing while there is none.
class SndPlayer : public engine::Component {
public:
    static inline engine::Ref<SndPlayer> current;

    engine::Ref<engine::AudioSource> som;  ///< The object's own when empty.
    bool mute = false;
    float volume = 1;
    engine::List<engine::AudioClipRef> sounds;  ///< Hover, click, effect, and any others.

    bool checkIsMute() const { return mute; }
    void playClip(const engine::AudioClipRef& clip, float clipVolume = 1);
    void enterGuiSnd();
    void clickGuiSnd();
    void effectSnd();
    void indexSnd(int index);  ///< From the table of `current`, on its source.

    static void play(const engine::AudioClipRef& clip, float volume = 1);
    static void play(int index);
    static void playHover();
    static void playClick();
    static void playEffect();

    static void describe(engine::Type<SndPlayer>& type);

private:
    void onWake() override;
    void onEnable() override { current = this; }
    void playOwn(int index);
};

/// A place to jot down projectile values while tuning them. Nothing reads it.
class DebugValuesAmmo : public engine::Component {
public:
    static inline engine::Ref<DebugValuesAmmo> instance;

    float angularRPS = -10, aCoef = 1, wCoef = 0.5f, straightZone = 1;
    float drift = 0, torqueMag = 0, fcoef = 0;

    static void describe(engine::Type<DebugValuesAmmo>& type);

private:
    void onWake() override { instance = this; }
};
