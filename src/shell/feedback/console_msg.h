#pragma once

#include <deque>

#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"
#include "shell/vocabulary.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The game's one channel of text to the player: a line at a time, replacing the last or waiting its turn.
class Console_Msg : public engine::Component {
public:
    static constexpr int narratorPortrait = 1;  ///< In `portraitsSprite`.

    static inline engine::Ref<Console_Msg> instance;
    static inline bool skip = false;    ///< The player has asked to skip.
    static inline int ticket_fila = 0;  ///< The ticket of the next queued line.
    static inline std::deque<int> console_msg_queue;

    engine::Ref<engine::Object> console_Panel;
    engine::Ref<engine::Text> console_msg;
    engine::Ref<engine::Image> leftPortrait, rightPortrait;  ///< Each is shown and hidden through its parent.
    engine::List<engine::SpriteRef> portraitsSprite;
    /// Behind the text. It takes `paperColor` for the narrators whose colour is too dark for its own.
    engine::Ref<engine::Image> backing;
    engine::Color paperColor;
    bool TypeSound = true;
    float typeInterval = 0.0575f;
    float typeVol = 1;
    engine::AudioClipRef TypeSound1, TypeSound2, showMsgSnd, showMsgSnd1, showMsgSnd2;
    float defaultShowTime = 3;
    float defaultSkipTime = 0.4f;
    float minSkipTime = 0.4f;  ///< Seconds for which a line cannot be skipped.

    bool isShowing = false;  ///< A line shows or waits.

    /// `tempo` is how long the complete line stays, 0 for the default; `enfileira` queues it; `typeMode` types it.
    void Show(const std::string& texto, float tempo, int narrador = 0, bool enfileira = false, bool typeMode = false,
              int corFlash = Flash::None);
    /// For three seconds.
    void Show(const std::string& texto, int narrador = 0, bool enfileira = false, bool typeMode = false,
              int corFlash = Flash::None);
    void Show();  ///< Clears the console.

    void setSkipTime(float timeSkip = -1) { minSkipTime = timeSkip < 0 ? defaultSkipTime : timeSkip; }
    void resetSkipTime() { setSkipTime(); }
    void Skip() { skip = true; }
    void SkipAll() { Show(); }
    void clearAll();
    void toggleTypeSound(bool sound) { TypeSound = sound; }
    void Msg_Debug();
    void Msg_Debug2();
    void Msg_Debug3();

    // These do nothing while there is no console. `Seq` queues the line, `type` types it.
    static void showMsg();
    static void showMsg(const std::string& txt, int narrator = 0, float time = 0, bool sequence = false,
                        int flashColor = Flash::None);
    static void showMsg(const std::string& txt, int narrator, bool sequence, bool typeMode, float time = 0,
                        int flashColor = Flash::None);
    static void showMsgSeq(const std::string& txt, int narrator = 0, float time = 0, int flashColor = Flash::None);
    static void typeMsgSeq(const std::string& txt, int narrator = 0, float time = 0, int flashColor = Flash::None);
    static void typeMsg(const std::string& txt, int narrator = 0, float time = 0, int flashColor = Flash::None);
    static bool isShowingMsg() { return instance && instance->isShowing; }
    /// Waits until every line has been read; ends at once when none shows.
    static engine::Routine untilRead();

    static void describe(engine::Type<Console_Msg>& type);

private:
    void onWake() override;
    void onFrame() override;

    engine::Routine Console_Msg_chamada(std::string texto, float tempo, int narrador, bool enfileira, int ticket,
                                        bool typeMode);
    /// Sets the colour and the portrait, plays the opening sound, and tells whether the line is to be typed.
    bool introduce(int narrator, bool typeMode);
    engine::Routine typeOut(std::string text);
    engine::Routine hold(float duration);
    void endLine(bool queued);
    void hidePortraits();
    void playMessageSound();

    engine::RoutineHandle routine_console_msg;  ///< The replacing line that runs.
    engine::Color slateColor;
};

/// A short way to the hub's console.
class ZIRO : public engine::Component {
public:
    static inline engine::Ref<ZIRO> instance;

    static void Show(const std::string& msg = "");
    static bool waitMsg();

    static void describe(engine::Type<ZIRO>& type);

private:
    void onWake() override;
};

/// A click on it clears the console.
class Skip : public engine::Component, public engine::ClickHandler {
public:
    void onPointerClick(engine::PointerEvent&) override;
};
