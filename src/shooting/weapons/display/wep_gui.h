#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {
class Text;
}
class CustomInputModule;
class TargetCount;

/// The shooting display: ammunition, weapon name, aim point, score, target view and countdown.
class WepGUI : public engine::Component {
public:
    static inline engine::Ref<WepGUI> instance;

    bool useAimPoint = true;
    bool laserMode = false;  ///< The aim point's distance is measured instead of chosen.
    bool showTarget = false;
    bool showTime = false;
    bool useStingDataBase = false;  ///< Weapon and calibre names are texts of the string table.
    bool ammoPercentMode = false;
    engine::Ref<engine::Text> ammoUI, weaponUI, aimPointUI, aimDistanceUI, aimSightsUI, pointsUI, timeUI;
    engine::Ref<engine::Object> targetViewUI, finalUI;
    engine::AudioClipRef timerStartSnd, timerEndSnd;
    bool useCustomIM = false;  ///< The locked pointer follows the aim point.
    engine::Ref<CustomInputModule> inputModule;
    engine::Color normalColor{0, 0, 0, 0}, laserColor{0, 0, 0, 0};

    bool update = true;
    int aimDistance = 15;  ///< Metres.
    int step = 15;         ///< What the sight keys add or take.
    bool hideAimPoint = false;
    bool isTimerRunning = false;
    float currentTime = 180;  ///< Seconds left. The countdown runs only while a weapon is held.
    float timerTime = 180;
    /// The station whose score the points text shows, when a station wrote it. The score goes with its station, and so
    /// stays while the weapon is put away but not over another scene.
    engine::Ref<TargetCount> scoreStation;
    bool showsStationScore = false;

    /// Shows the held weapon, or clears the display when there is none.
    void startGUI();
    void clearGUI();
    void ammo();
    void weapon();

    void resetAimPoint(bool zeroSights);
    void stepAimPoint();
    void cycleAimMode();  ///< Off, aim point, laser.
    void aimPoint(bool activate);
    void laserAim(bool activate);
    void showTargetView(bool activate);

    void showFinal(bool show);
    void pointsTarget(float points, bool percentage);

    void showTimer(bool activate);
    void updateTimer();
    void pauseTimer(bool playSnd);
    void resumeTimer(bool playSnd);
    void setTimer(float seconds, bool startTimer, bool playSnd);
    void resetTimer(bool startTimer, bool playSnd);

    static void describe(engine::Type<WepGUI>& type);

private:
    void onWake() override;
    void onStart() override;
    void onFrame() override;

    engine::Routine updateGUI();
    bool hasAimPoint() const;
    void placeMarker();
    engine::Routine readSightKeys();
    engine::Routine stepSights(int distance);
    void measureRange();
    void countDown();
    /// Also notes the station that it comes from, the current one.
    void writePoints(std::string text);

    engine::LayerMask layerMask;  ///< What the laser meets.
};
