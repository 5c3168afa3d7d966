/*
 * Plays a spoken tour of the range while the game is locked. `runScript` waits, locks, starts
 * `skipListener` beside it and then lets `showAround` queue lines and turn the view stage by
 * stage. The two routines share `isRunning`: the script clears it at its end so that the listener
 * leaves quietly, while on Escape the listener stops the script by name. Both ways lead through
 * `finish`, which gives the game back.
 */
#include "shooting/courses/outdoor_intro.h"

#include "adventure/interface/screens/nav_control.h"
#include "engine/engine.h"
#include "shell/feedback/console_msg.h"
#include "shell/game/control_0.h"
#include "shooting/weapons/player/player_fps.h"

using namespace engine;

namespace {

constexpr float lineTime = 7;

constexpr InstructorLine welcome{
    {"Welcome to the Outdoor Shooting Range!", "Bem Vindo ao Clube Livre de Tiro em céu aberto!"}};

constexpr InstructorLine playgroundLines[] = {
    {{"To the right, we have a Guns Playground with many different Metal Targets to shoot.",
      "A direita temos o Playground com diferentes alvos e placas metálicas para atirar."},
     lineTime},
    {{"Attention! Use only pistol caliber guns there, otherwise, you may permanently damage the targets and/or "
      "bullets may also ricochet back.",
      "Cuidado! Use somente calibre de pistola nesses alvos, pois os projéteis podem ricochetear ou danificar "
      "permanentemente alguns dos alvos."},
     lineTime},
};

constexpr InstructorLine longRangeLines[] = {
    {{"To the left, we have the Advanced Long Range Targets going up to 300 meters.",
      "A esquerda temos o campo avançado de tiro a longa distância, com alvos situados até 300 metros."},
     lineTime},
    {{"You can press those Red Buttons to switch Targets from General to Dynamic Plates or Long Range Precision Shot.",
      "Você pode apertar os Botões nas colunas para ativar os Alvos Genéricos, Silhuetas padrão OTAN ou Alvos de "
      "Precisão."},
     lineTime},
};

/// The English advice says this in the same line.
constexpr const char* warningInPortuguese =
    "Tiros a longa distância são extremamente complicados e recomendamos apenas para Atiradores Avançados que sabem "
    "como proceder.";

constexpr InstructorLine advice{
    {"Long Range Targets are for Advanced Shooters. We recommend practicing on the indoor range first.",
     "Recomendamos praticar primeiro no stand indoor."},
    lineTime};

constexpr InstructorLine closing{
    {"Now, choose a Gun from any table and Shoot at Will!", "Agora escolha uma Arma e atire a vontade!"}, lineTime};

}  // namespace

void OutdoorIntro::onEnable() {
    // `firstTime` is shared by all instances, so a tour that got past its welcome does not start
    // by itself again.
    if (runOnEnable && firstTime) triggerScript();
}

void OutdoorIntro::triggerScript() {
    // A second trigger restarts the tour; without this, two scripts would queue lines side by
    // side.
    stopAllRoutines();
    start("runScript", runScript());
}

Routine OutdoorIntro::runScript() {
    if (runOnEnable) co_await Nav_Control::untilGameIsFree();
    lockGame(true);
    // Started after the wait and the lock, so an Escape pressed while another screen holds the
    // game does not skip the tour.
    start("skipListener", skipListener());
    if (speaksTheLanguage()) co_await showAround();
    isRunning = false;
    finish();
}

Routine OutdoorIntro::showAround() {
    say(welcome);
    co_await Console_Msg::untilRead();
    // Cleared once the welcome has been read: a skip during it leaves the tour to play at the next
    // enabling.
    firstTime = false;

    player->setTargetLook(*lookBackRange);
    for (const InstructorLine& line : playgroundLines) say(line);
    co_await Console_Msg::untilRead();

    player->setTargetLook(*lookLongRange);
    for (const InstructorLine& line : longRangeLines) say(line);
    co_await Console_Msg::untilRead();

    player->setTargetLook(*LookForward);
    if (StringDataBase::inPortuguese()) say(warningInPortuguese, lineTime);
    say(advice);
    while (Console_Msg::isShowingMsg() || !Player_FPS::lookFinished) co_await nextFrame();
    // Nothing waits for this line, so the player can move and shoot while it is still shown.
    say(closing);
}

Routine OutdoorIntro::skipListener() {
    isRunning = true;
    while (isRunning && !input::pressed(Key::Escape)) co_await nextFrame();
    // The tour ended by itself and `runScript` does the tidying.
    if (!isRunning) co_return;

    // Comes first, so that the script cannot queue another line or finish a second time.
    stop("runScript");
    breakOff();
    // The view may be halfway through a turn. Making its present direction the target stops it
    // where it is.
    const Player_FPS& turning = *Player_FPS::selectedPlayer;
    player->setTargetLook(turning.object().rotation(), turning.cameraHead->euler().x);
    co_await nextFrame();
    finish();
}

void OutdoorIntro::finish() {
    unlockGame();
    player->lockPlayerMove(false);
    object().setActive(false);
}

void OutdoorIntro::describe(Type<OutdoorIntro>& type) {
    using T = OutdoorIntro;
    type.base<Instruction>();
    type.members<&T::firstTime, &T::lookBackRange, &T::lookLongRange, &T::LookForward, &T::isRunning,
                 &T::triggerScript>();
}
