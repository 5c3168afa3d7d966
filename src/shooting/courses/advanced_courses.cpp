// The courses against the clock: full-automatic fire, precision and the falling plates.
#include "shooting/courses/course_plan.h"

namespace {

// Only the English is shared here. fullAutoAt10() and plates() pair it with Portuguese texts of
// their own, so a change reaches four courses: those two and, through twoWeaponsAgain, the 15 and
// 30 metre ones.
constexpr const char* twoWeapons = "You must achieve it with 2 different Weapons to proceed to the next Course.";
const CourseLine twoWeaponsAgain{
    twoWeapons, "Mais uma vez você precisará cumprir a meta com 2 armas diferentes para ser aprovado.", 4};

// All six plans in this file start from this one and overwrite single fields afterwards, so a text
// changed here reaches each course that does not replace it.
CoursePlan timedCourse(CoursePlan::Demand demand) {
    CoursePlan plan;
    plan.pace = CoursePlan::Pace::Brisk;
    // What judge() asks for on top of the precision. A series that misses it fails however well it
    // was aimed.
    plan.demand = demand;
    plan.weaponPrompt = {"Choose a Weapon over the table to continue...",
                         "Escolha uma Arma sobre o balcão para continuar..."};
    // Each series gets its own copy, so a plan can later change the Portuguese of one and leave
    // the other alone.
    plan.firstStart = plan.secondStart = {"...Go!", "...Vai!"};
    plan.firstRetry = {"Score too low... reload your Weapon by pressing 'R' and try again!",
                       "Pontuação muito baixa... recarregue sua arma e tente de novo!"};
    // The third value is the time for both languages, and the fourth replaces it when Portuguese
    // is spoken: 0 in English, 4 in Portuguese.
    plan.secondRetry = {plan.firstRetry.english,
                        "Pontuação muito baixa... recarregue ou escolha outra arma e tente de novo!", 0, 4};
    // Queued when the second series failed with the weapon that had already passed the first.
    plan.sameWeapon = {"Score too low... choose another Weapon and try again!",
                       "Pontuação muito baixa... escolha outra arma e tente de novo!", 4};
    // Ordered from the highest mark down, because the first mark that is reached wins: 99 is
    // "Perfect!", 90 is "Excellent!", and a pass with 80 falls through to "Good!".
    plan.grades = {{98, {"Perfect!", "Perfeito!"}}, {85, {"Excellent!", "Excelente!"}}, {0, {"Good!", "Muito Bem!"}}};
    plan.switchPrompt = {
        "Now wield down your weapon by pressing 'G' or 'Middle Mouse' and take a different Weapon to continue...",
        "Escolha uma arma diferente para continuar...", 7};
    // Replaces switchPrompt in the browser. It need not ask for the weapon to be put down, as
    // promptSwitch() calls Weapon::wieldWeapon(false) itself after queueing these lines.
    plan.browserSwitchPrompt = {
        {"Now take a different Weapon to continue...", "Agora escolha outra arma para continuarmos...", 4},
        {"If you want to change your Weapon you can wield it down/up anytime by pressing 'G' or 'SpaceBar'...", "", 7},
    };
    return plan;
}

// The shots fired are measured against the magazine of the weapon in hand, so a larger magazine
// demands more shots.
CoursePlan fullAutoCourse() {
    CoursePlan plan = timedCourse(CoursePlan::Demand::MostOfMagazine);
    // Changes the first series alone; the second keeps "...Vai!".
    plan.firstStart.portuguese = "...VAI!";
    // Takes the place of the retry line when too little of the magazine was fired. If enough was
    // fired but the precision was too low, the retry line is used.
    plan.tooFewShots = {
        "You must fire the whole magazine at once in Full Auto... reload your Weapon by pressing 'R' and try again!",
        "Você deve esvaziar toda a munição do carregador de uma vez em modo Automático... recarregue e tente de novo!"};
    return plan;
}

// The goal is the only text in which the two distances differ. It is copied into the intro, so a
// temporary may be passed.
CoursePlan precisionCourse(const CourseLine& goal) {
    CoursePlan plan = timedCourse(CoursePlan::Demand::EveryShot);
    plan.intro = {
        {"Welcome to the Precision Shooting Course!", "Bem Vindo ao Curso de Tiro de Precisão!"},
        goal,
        {"Just reload your Weapon to Reset the Target. You must achieve it with 2 different Weapons to proceed to the "
         "next Course.",
         "Você precisa realizar a meta com duas armas diferentes para ser aprovado.", 4},
    };
    plan.secondStart.portuguese = "...VAI!";
    // The 10 is plain text, while judge() compares the shots with the station's fixedShots.
    // Whoever changes one has to change the other.
    plan.tooFewShots = {"You must put 10 shots in the Target... reload your Weapon by pressing 'R' and try again!",
                        "Você precisar colocar 10 disparos no Alvo... recarregue para reiniciar o exercício."};
    // Relies on timedCourse() having filled the list, since front() of an empty one is undefined.
    // The English and the second line stay as they were.
    plan.browserSwitchPrompt.front().portuguese = "Agora escolha outra Arma para continuarmos...";
    plan.end = {{"End of Precision Shooting Course", "Fim do Curso de Tiro de Precisão"}};
    return plan;
}

}  // namespace

// The distance, the 80% and the 10 seconds are written out in the text, so they do not follow a
// change of the values that judge the series.
CoursePlan Plans::fullAutoAt10() {
    CoursePlan plan = fullAutoCourse();
    plan.intro = {
        {"Welcome to the first Full-Auto shooting course!", "Bem Vindo ao primeiro Curso de Tiro Automático!"},
        {"Your goal is to put at least 80% of your shots inside the Target located at 10 meters in less than 10 "
         "seconds.",
         "Sua Meta é disparar de uma vez toda a munição no Alvo localizado a 10 metros, atingindo pelo menos 80% dos "
         "disparos em qualquer lugar do alvo em menos de 10 segundos.",
         4},
        {twoWeapons, "Você precisa cumprir a meta com 2 armas diferentes para ser aprovado.", 4},
    };
    plan.end = {{"End of Full-Auto Shooting Course 01", "Fim do primeiro Curso de Tiro Automático"}};
    return plan;
}

CoursePlan Plans::fullAutoAt15() {
    CoursePlan plan = fullAutoCourse();
    plan.intro = {
        {"Welcome to the Full Auto shooting Course 02!", "Bem Vindo ao segundo Curso de Tiro Automático!"},
        {"This time, your goal is a bit harder. You have to put at least 70% of your shots inside the Black Circle, "
         "with the Target located at 15 meters, in less than 10 seconds.",
         "Desta vez a meta exigirá um controle maior. Você precisa manter 70% dos disparos dentro do Círculo Preto "
         "localizado a 15m em menos de 10 segundos.",
         4},
        twoWeaponsAgain,
    };
    plan.end = {{"End of Full Auto shooting Course 02", "Fim do segundo Curso de Tiro Automático"}};
    return plan;
}

CoursePlan Plans::fullAutoAt30() {
    CoursePlan plan = fullAutoCourse();
    plan.intro = {
        {"Welcome to the last Full Auto shooting Course!", "Bem Vindo ao último Curso de Tiro Automático!"},
        {"Now the Target is located at 30 meters and your goal is to put at least 60% of your shots inside the Black "
         "Circle in less than 10 seconds.",
         "Agora o Alvo está mais longe a 30m e sua Meta é colocar 60% dos disparos dentro do Círculo Preto em menos de "
         "10 segundos.",
         4},
        twoWeaponsAgain,
    };
    plan.end = {{"End of the last Full Auto shooting Course!", "Fim do Curso de Tiro Automático!"}};
    return plan;
}

// The doubled use of {pass} lets one mark fill both languages: textOf() puts in the course's own
// percentage when the line is shown.
CoursePlan Plans::precisionAt50() {
    CoursePlan plan = precisionCourse(
        {"Your goal is to put 10 shots in the Target located at 50 meters and achieve at least {pass}% of precision. "
         "You have 30 seconds to do it.",
         "Sua meta é colocar 10 disparos no Alvo a 50 metros com Precisão mínima de {pass}% em menos de 30 segundos.",
         4});
    // Null makes textOf() fall back to the English, so the first series opens with "...Go!" in
    // both languages. The second still has its Portuguese.
    plan.firstStart.portuguese = nullptr;
    return plan;
}

CoursePlan Plans::precisionAt75() {
    return precisionCourse(
        {"Your goal is to put 10 shots in the Target located at 75 meters and achieve at least {pass}% of precision. "
         "You have 30 seconds to do it.",
         "Sua meta é colocar 10 disparos no Alvo a 75 metros com Precisão mínima de {pass}% em menos de 30 segundos.",
         4});
}

// Here the hits are counted as well as the precision. This plan gives no tooFewShots line, so a
// series with too few plates is answered with the ordinary retry line.
CoursePlan Plans::plates() {
    CoursePlan plan = timedCourse(CoursePlan::Demand::Hits);
    plan.intro = {
        {"Welcome to the Dynamic Plates Shooting Course!", "Bem Vindo ao Curso de Tiro Dinâmico!"},
        {"The Plates are displaced at different distances on the floor and on the ceiling. They will be randomly "
         "activated and will fall when you hit it.",
         "Os Alvos metálicos estão dispostos ao longo de 50 metros. Eles serão ativados aleatoriamente e cairão ao "
         "serem alvejados.",
         4},
        {"Your goal is to hit at least {hits} Plates with an {pass}% of Precision in less than 30 seconds.",
         "Sua meta é atingir pelo menos {hits} alvos com uma precisão mínima de {pass}% durante 30 segundos.", 4},
        {twoWeapons, "Novamente você precisará ser aprovado em 2 armas diferentes para prosseguir.", 4},
    };
    plan.weaponPrompt.portuguese = "Escolha uma arma do balcão antes de continuarmos...";
    plan.end = {{"End of Dynamic Plates Shooting Course", "Fim do Curso de Tiro Dinâmico"}};
    // Read by abort() when the course is triggered again while it runs. The other plans leave this
    // text alone.
    plan.aborted.portuguese = "Curso Abortado!";
    return plan;
}
