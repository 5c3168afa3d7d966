/*
 * Runs a timed shooting drill as one routine: it locks the game, holds the player, explains the
 * field or just says to get ready, starts the clock, waits for the end and scores the result. The
 * hits and the open or closed state live in `targetCount`, the clock in `WepGUI`; this class polls
 * both. The normal end and `cancelScript` both pass through `giveBack`, which undoes the hold and
 * the lock.
 */
#include "shooting/courses/swing_out_course.h"

#include "adventure/interface/screens/nav_control.h"
#include "engine/engine.h"
#include "shell/actions_block.h"
#include "shell/feedback/console_msg.h"
#include "shell/feedback/flash_color.h"
#include "shooting/weapons/display/wep_gui.h"
#include "shooting/weapons/firearm/weapon.h"
#include "shooting/weapons/player/first_person_controller.h"
#include "shooting/weapons/player/player_fps.h"
#include "shooting/weapons/targets/target_count.h"

using namespace engine;

namespace {

// Seconds.
constexpr float lineTime = 7, bonusLineTime = 4, flashTime = 4;
constexpr float readyPause = 1.5f, resultPause = 2.5f;

// A share of the score: with the whole time left it would add 10 per cent.
constexpr float greatestTimeBonus = 0.1f;
constexpr float fullScore = 100;

constexpr InstructorLine getReady{{"Get Ready...", "Se prepare..."}, lineTime};
constexpr InstructorLine go{{"Go!", "VAI!"}, lineTime};
constexpr InstructorLine welcome{
    {"Welcome to the Swing Targets Drill!", "Bem Vindo ao Exercício de Tiro em Placas Metálicas!"}};
// The braces take `maxPoints`, but the 60 seconds are plain text. If the timer's length changes,
// both texts must follow.
constexpr Bilingual goal{
    "Your goal is to shoot a sequence of {} targets the fastest you can while maintaining the best possible precision "
    "within 60 seconds.",
    "Sua meta é atingir uma sequencia de {} placas mantendo a maior precisão possível em menos de 60 segundos."};
constexpr Bilingual timeBonus{"Time Bonus of {} seconds.", "Bonus de tempo por {} segundos."};
constexpr const char* finalScore = "Final Score = ";

// Holds a pointer to member, so the table can be constant while the object itself is looked up in
// the running drill.
struct Turn {
    Ref<Object> SwingOutCourse::*lookPoint;
    Bilingual line;
};

// Spoken in this order. The last entry turns the view back to the centre before the clock starts.
constexpr Turn turns[] = {
    {&SwingOutCourse::lookGongs,
     {"Here on the left, you have to deliver exactly 3 shots on each metal Gong...",
      "Começando pelo lado esquerdo: Atingir 3 vezes cada Gongo de Metal..."}},
    {&SwingOutCourse::lookSwingPlate,
     {"...then you proceed to the Swinging Plates hitting each metal plate just once...",
      "...na sequencia, atingir cada Disco de Metal uma vez..."}},
    {&SwingOutCourse::LookDuelingTree,
     {"...back at the center, we have the Dueling Tree. Just hit each plate once from up to down or in any order you "
      "prefer...",
      "...de volta ao centro, temos a Árvore de Duélo. Acerte cada Disco uma única vez na sequencia..."}},
    {&SwingOutCourse::lookDoReMi,
     {"...same thing here on the top right for the 'DoReMi' metal bars...",
      "...a mesma coisa para as Barras 'DoReMi' aqui em cima..."}},
    {&SwingOutCourse::lookRedPlate,
     {"...and to stop the time count and finish the drill, just hit the Red Plate over there. The drill will "
      "automatically stop if you run out of time.",
      "...e finalize a contagem de tempo do exercício acertando a Placa Vermelha alí em cima."}},
    {&SwingOutCourse::LookDuelingTree, {"Now, Get Ready...", "Agora se prepare..."}},
};

struct Verdict {
    float lowestScore;
    Bilingual text;
    int flash;
};

constexpr int goodFlash = 3, fairFlash = 4;

// Must stay sorted from the highest score down, since the first entry that the score reaches is
// taken: 92 misses 95 and gets the one from 90. The texts begin with the per cent sign because the
// number is put right before them.
constexpr Verdict verdicts[] = {
    {95, {"% - Perfect!", "% - Perfeito!"}, Flash::Passed},
    {90, {"% - Excellent!", "% - Excelente!"}, goodFlash},
    {70, {"% - Good!", "% - Muito Bem!"}, goodFlash},
    {50, {"% - You can do better next time!", "% - Você pode melhorar na próxima vez!"}, fairFlash},
    {0,
     {"% - Too low... you need some urgent training!", "% - Muito baixo... você necessita treinamento urgente!"},
     Flash::Failed},
};

const Verdict& verdictOn(float score) {
    for (const Verdict& verdict : verdicts) {
        if (score >= verdict.lowestScore) return verdict;
    }
    // Reached by a score below 0 or one that is not a number.
    return *std::rbegin(verdicts);
}

/// These patterns would write nothing at all for what rounds to zero.
std::string formatOrZero(float value, std::string_view pattern) {
    const std::string text = formatNumber(value, pattern);
    return text.empty() ? "0" : text;
}

}  // namespace

void SwingOutCourse::onEnable() {
    if (!runOnEnable) return;
    stopAllRoutines();
    // In a language without lines the drill does not start, and the game is not locked either.
    if (speaksTheLanguage()) start(StringDataBase::inPortuguese() ? "runScriptPortugues" : "runScript", runScript());
}

void SwingOutCourse::onDisable() {
    // The drill may be switched off while `showResult` still has its own skip time set.
    if (Console_Msg::instance) Console_Msg::instance->resetSkipTime();
}

void SwingOutCourse::cancelScript() {
    // Comes before `giveBack`, or the script could go on and lock the game again.
    stopAllRoutines();
    giveBack();
}

Routine SwingOutCourse::runScript() {
    co_await Nav_Control::untilGameIsFree();
    lockGame(true);
    Weapon::wieldWeapon(false);
    TargetCount::resetTarget(false);
    holdPlayer(true);

    // Reads and clears the flag in one step, so an explanation that is skipped counts as given.
    if (std::exchange(firstTime, false)) {
        co_await explainField();
    } else {
        say(getReady);
        co_await seconds(readyPause);
    }
    co_await startClock();
    co_await untilShootingEnds();
    co_await showResult();

    // Waits until `showResult` is done, as that still reads the station's counts.
    targetCount->clearCurrentTarget();
    giveBack();
}

Routine SwingOutCourse::explainField() {
    skipped = false;
    say(welcome);
    say(fmt::format(fmt::runtime(goal.text()), maxPoints), lineTime);
    for (const Turn& turn : turns) {
        // Waiting at the top of the loop lets the welcome and the goal be read before the first
        // turn, and each line before the view moves on.
        co_await untilReadOrSkipped();
        // Escape cuts the talk, not the drill: `runScript` goes on to start the clock.
        if (skipped) co_return;
        player->setTargetLook(*(this->*turn.lookPoint));
        say(turn.line.text(), lineTime);
    }
    co_await untilReadOrSkipped();
}

Routine SwingOutCourse::untilReadOrSkipped() {
    // The key is tested before the console, so Escape in the very frame in which the last line
    // ends still counts as a skip.
    while (!input::pressed(Key::Escape)) {
        if (!Console_Msg::isShowingMsg()) co_return;
        co_await nextFrame();
    }
    skipped = true;
    breakOff();
    co_await nextFrame();
}

// Weapons are given back last, after the station has been made current and its points reset, with
// a frame after each step. No shot can therefore fall before the count is ready.
Routine SwingOutCourse::startClock() {
    targetCount->setCurrentTarget();
    co_await nextFrame();
    targetCount->resetPoints(true);
    co_await nextFrame();
    unlockGame();
    say(go);
}

/// The station closes by itself when its time is up.
Routine SwingOutCourse::untilShootingEnds() {
    while (targetCount->active) {
        // Ends the drill early, either on a full count or when the red plate has gone inactive,
        // even if other targets are left.
        if (allHit() || !lastTargetHit->active) {
            // Stops the clock so that `showResult` finds the time that was left.
            if (WepGUI::instance->isTimerRunning) WepGUI::instance->pauseTimer(false);
            targetCount->active = false;
        }
        co_await nextFrame();
    }
}

Routine SwingOutCourse::showResult() {
    lockGame(true);
    Console_Msg::instance->setSkipTime(resultPause);
    targetCount->showFinalScore();
    co_await seconds(resultPause);

    float bonusFactor = 1;
    // Needs the full count. Hitting the red plate early saves time but earns no bonus.
    if (allHit()) {
        const float timeLeft = WepGUI::instance->currentTime;
        say(fmt::format(fmt::runtime(timeBonus.text()), formatOrZero(timeLeft, "##.#")), bonusLineTime);
        // With 30 of 60 seconds left the factor is 1 + 0.1 * 30 / 60 = 1.05.
        bonusFactor += greatestTimeBonus * timeLeft / WepGUI::instance->timerTime;
        co_await Console_Msg::untilRead();
    }

    const float ratio = targetCount->rawPoints / maxPoints;
    // The mean of the share of hits and the precision, with the precision weighted by that share,
    // so a few accurate hits cannot score high. All 25 hits at a precision of 80 give (100 + 80) *
    // 0.5 = 90; a factor of 1.05 makes it 94.5, which is still "Excellent".
    const float score = bonusFactor * (ratio * fullScore + targetCount->points * ratio) * 0.5f;
    const Verdict& verdict = verdictOn(score);
    Flash_Color::flash(verdict.flash, flashTime);
    // The bonus can lift the score above 100, so the number shown is capped.
    say(finalScore + formatOrZero(std::min(score, fullScore), "##.") + verdict.text.text(), lineTime);
    co_await Console_Msg::untilRead();
    Console_Msg::instance->resetSkipTime();
}

/// A held player stays on the spot and cannot turn away from the field.
void SwingOutCourse::holdPlayer(bool held) {
    player->lockPlayerMove(held);
    player->agent->m_MouseLook.clampHorizontalRotation = held;
}

void SwingOutCourse::giveBack() {
    holdPlayer(false);
    unlockGame();
    // Comes last, when the player is already free and the game unlocked.
    triggerEach({triggerBackToButton});
}

bool SwingOutCourse::allHit() const {
    // Hits beyond the maximum still count as a full run.
    return targetCount->rawPoints >= maxPoints;
}

void SwingOutCourse::describe(Type<SwingOutCourse>& type) {
    using T = SwingOutCourse;
    type.base<Instruction>();
    type.members<&T::firstTime, &T::targetCount, &T::maxPoints, &T::lastTargetHit, &T::lookGongs, &T::lookSwingPlate,
                 &T::LookDuelingTree, &T::lookDoReMi, &T::lookRedPlate, &T::triggerBackToButton, &T::cancelScript>();
}
