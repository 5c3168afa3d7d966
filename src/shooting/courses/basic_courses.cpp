// The six basic courses, and the pattern for a new one.
#include "shooting/courses/course_plan.h"

namespace {

// Has the 80% written out, so it fits only courses with that mark. The 50 metre pistol course uses
// {pass} instead.
const CourseLine twoPistolsAt80{
    "To be approved you need to achieve a minimum of 80% precision with 2 different Pistols.",
    "Para ser aprovado você precisa obter pelo menos 80% de Precisão utilizando 2 Pistolas diferentes.", 6};
// The second and third courses take the whole line; the first takes just the English and adds a
// longer Portuguese text.
const CourseLine insideTheBlack{"This is roughly achieved by maintaining all your hits inside the black circle.",
                                "Você conseguirá essa pontuação se manter todos os disparos dentro do círculo preto.",
                                6};
// Shared by the weapon prompts of the third and fourth courses, whose English texts differ.
constexpr const char* escolhaUmaDasPistolas = "Escolha uma das Pistolas para continuarmos...";

// The root of every plan in this file. It sets neither pace nor demand, which leaves both at the
// defaults of CoursePlan, and fills only what all the courses need: the first retry line and the
// grades.
CoursePlan basicCourse() {
    CoursePlan plan;
    plan.firstRetry = {"Score too low... reload your weapon by pressing 'R' and try again!",
                       "Pontuação muito baixa... recarregue sua arma e tente de novo!"};
    // Two grades are enough here: a pass with 93 is "Excellent!", and one with 85 fails the first
    // test and takes the last entry. That last entry is used without being tested, so the list
    // must never be empty.
    plan.grades = {{90, {"Excellent!", "Excelente!"}}, {0, {"Good!", "Muito Bem!"}}};
    return plan;
}

/// What the courses from the second on have in common.
CoursePlan laterCourse() {
    // Works on a copy, so each course can change its plan without touching the others.
    CoursePlan plan = basicCourse();
    plan.firstStart = {"Start shooting when you are ready.", "Começe os dispáros quando estiver pronto.", 4};
    plan.secondStart = {"Start shooting when you are ready.", "Começe os disparos quando estiver pronto.", 4};
    // For a failed second series in which the other weapon is already in hand. That weapon is good
    // enough for the next try, so the player may reload it or take another.
    plan.secondRetry = {"Score too low... reload or choose another weapon and try again!",
                        "Pontuação muito baixa... recarregue ou escolha outra arma e tente de novo!", 4};
    // For a failed second series shot with the first weapon again. Reloading would not help,
    // because the second pass has to come from a weapon with another name.
    plan.sameWeapon = {"Score too low... choose another weapon and try again!",
                       "Pontuação muito baixa... escolha outra arma e tente de novo!", 4};
    plan.switchPrompt = {
        "Now wield down your weapon by pressing 'G' or 'Middle Mouse' and take a different Pistol to continue...",
        "Escolha uma Pistola diferente para continuar...", 7};
    // A list, unlike switchPrompt, so that a course can add lines to it, as lightPistols() does.
    plan.browserSwitchPrompt = {
        {"Now take a different Pistol to continue...", "Agora escolha uma Pistola diferente para continuarmos...", 7}};
    return plan;
}

/// From 50 metres on the player is taken to know the keys.
CoursePlan longRangeCourse() {
    CoursePlan plan = laterCourse();
    // The Portuguese text is taken from the old value before the new line is assigned, so it
    // survives. The times differ: 0 in English and 7 in Portuguese. The browser's prompt is left
    // as laterCourse() made it.
    plan.switchPrompt = {"Now wield down your weapon and choose another one to continue...",
                         plan.switchPrompt.portuguese, 0, 7};
    return plan;
}

}  // namespace

// Builds straight on basicCourse(), so the start, retry and switch lines that laterCourse() would
// supply have to be given here. pattern() starts from this plan and inherits any change.
CoursePlan Plans::revolvers() {
    CoursePlan plan = basicCourse();
    plan.intro = {
        {"Welcome to your first basic shooting course!", "Bem Vindo ao primeiro curso básico de Tiro!"},
        {"We'll start shooting small revolvers at a very close range.",
         "Vamos começar atirando com Revólver a distância bem curta.", 4},
        {"Current Target distance is 10 meters.", "O alvo atual está a 10 metros.", 4},
        {"As you pass the tests we can increase distance and allow you more powerful weapons.",
         "Conforme você progredir no curso iremos aumentar a distância e lhe fornecer armas mais potêntes.", 5},
        {"To Shoot press 'Left Mouse' button and 'Right Mouse' to toggle Aim Mode for better precision.",
         "Use a mira para obter maior precisão. Você também pode controlar a respiração para não oscilar demais.", 6},
    };
    // Queued when the player has been turned to the table; the course then waits until a weapon is
    // raised.
    plan.weaponPrompt = {"Choose a Weapon over the table to continue the instructions...",
                         "Escolha uma arma sobre a mesa antes de continuarmos as instruções..."};
    // Comes after a weapon has been raised and before the first series, and the course waits until
    // it has been read. The points for each ring are text only; the score itself comes from the
    // station.
    plan.briefing = {
        {"Good choice! Now, before you start, let me explain how it works:",
         "Boa Escolha! Antes de começar vou explicar como funciona a pontuação:"},
        {"Each shot will give you precision points.", "Para cada disparo você vai receber uma Pontuação.", 3},
        {"Hitting the Red Circle you receive a 100% precision.",
         "Acertando o círculo Vermelho receberá 100% de precisão.", 5},
        {"Yellow - 90%, Black - 80% and anywhere else in the target will give you only 25%.",
         "Amarelo - 90%, Preto - 80% e em outros locais do alvo você receberá apenas 25%.", 6},
        {"If you miss the Target you receive no points for that shot.",
         "Se você errar completamente o alvo não receberá nenhum ponto pelo disparo.", 5},
        {"To be approved you need to achieve a minimum of 80% precision.",
         "Para ser aprovado você precisará obter pelo menos 80%  de precição.", 6},
        {insideTheBlack.english,
         "De forma simplificada, você obterá essa pontuação se conseguir manter todos os disparos dentro do círculo "
         "preto.",
         6},
    };
    plan.firstStart = {"Now take your time, a deep breath and start shooting when you are ready.",
                       "Agora se prepare, respire fundo e inicie os disparos quando estiver pronto.", 4};
    // Leaves out the "Now" of the first start line, since by then the player has been through a
    // series.
    plan.secondStart = {"Take your time, a deep breath and start shooting when you are ready.",
                        "Respire fundo e inicie os disparos quando estiver pronto.", 4};
    // Repeats the texts of the first retry with a time of 4, so firstRetry has to be set before
    // this line. basicCourse() has done that.
    plan.secondRetry = {plan.firstRetry.english, plan.firstRetry.portuguese, 4};
    // Speaks of the other weapon in Portuguese, as this course's switch prompt does.
    plan.sameWeapon = {"Score too low... choose another weapon and try again!",
                       "Pontuação muito baixa... pegue a outra arma e tente de novo!", 4};
    plan.switchPrompt = {
        "Now wield down your weapon by pressing 'G' or 'Middle Mouse' and take the other Revolver to continue...",
        "Pegue o outro Revólver para continuar...", 7};
    // With readOut set, promptSwitch() waits until this line has been read before it queues the
    // next one. The named fields leave out the separate Portuguese time, so 7 holds for both
    // languages.
    plan.browserSwitchPrompt = {
        {.english = "You can wield down your weapon anytime by pressing 'G' or 'SpaceBar'...",
         .portuguese = "",
         .seconds = 7,
         .readOut = true},
        {"Now take the other Revolver to continue...", "Agora pegue o outro Revólver para continuar...", 7},
    };
    plan.end = {{"End of Course 01", "Fim do Curso Básico de Tiro."}};
    return plan;
}

// The first plan made from laterCourse(). What is left to set is the welcome, the weapon prompt, a
// short briefing, one more browser line and the end.
CoursePlan Plans::lightPistols() {
    CoursePlan plan = laterCourse();
    plan.intro = {
        {"Welcome to basic shooting course number 2!", "Bem Vindo ao segundo Curso Básico de Tiro!"},
        {"This time you'll be shooting light Pistols at a short distance of 15 meters.",
         "Desta vez utilizaremos Pistolas leves e de baixo calibre a uma distância de 15 metros.", 4},
        twoPistolsAt80,
        insideTheBlack,
    };
    plan.weaponPrompt = {"Choose a Pistol over the table to continue...", "Escolha uma Pistola para continuar..."};
    plan.briefing = {{"Good choice!", "Boa Escolha!"}};
    // Follows the line from laterCourse(). Neither sets readOut, so both are queued one after the
    // other without waiting in between.
    plan.browserSwitchPrompt.push_back(
        {"If you want to change your weapon you can wield it down/up anytime by pressing 'G' or 'SpaceBar'...", "", 7});
    plan.end = {{"End of Course 02", "Fim do segundo Curso Básico de Tiro"}};
    return plan;
}

// Sets no briefing, so with an empty one the course goes from the raised weapon straight to the
// first series.
CoursePlan Plans::servicePistols() {
    CoursePlan plan = laterCourse();
    plan.intro = {
        {"Welcome to basic shooting course number 3!", "Bem Vindo ao Terceiro Curso Básico de Tiro!"},
        {"This time you'll be shooting Pistols at their Effective Range of 30 meters.",
         "Desta vez temos Pistolas em calibres maiores e com Alvos a uma distância de 30 metros.", 4},
        twoPistolsAt80,
        insideTheBlack,
    };
    plan.weaponPrompt = {"Choose a Pistol over the table to continue...", escolhaUmaDasPistolas};
    plan.end = {{"End of Course 03", "Fim do Terceiro Curso Básico de Tiro"}};
    return plan;
}

// The only course here whose intro names its mark through {pass}; textOf() fills it in for both
// languages, so the text follows the mark.
CoursePlan Plans::longRangePistols() {
    CoursePlan plan = longRangeCourse();
    plan.intro = {
        {"Welcome to basic shooting course number 4!", "Bem Vindo ao Curso Básico de Tiro número 04!"},
        {"This time you'll be shooting at a longer range of 50 meters.",
         "Desta vez efetuaremos disparos a uma distância maior correspondente a 50 metros.", 4},
        {"You will start to feel the effects of Bullet Drop and also some bigger Dispersion.",
         "Dependendo do calibre Você irá começar a sentir os efeitos de BulletDrop (gravidade) assim como uma maior "
         "Disperção.",
         5},
        {"These effects will vary depending on the weapon's caliber, muzzle velocity, bullet weight and so on...",
         "A intensidade destes efeitos variam dependendo do Calibre, Velocidade do Projétil, Comprimento do Cano, "
         "Massa do Projétil, dentre outros...",
         6},
        {"These details will be better explained on the Advanced Shooting Course.",
         "Estes detalhes serão explicados futuramente no Curso de Tiro Avançado.", 5},
        {"To be approved you need to achieve a minimum of {pass}% precision with 2 different Pistols.",
         "Para ser aprovado você precisa obter pelo menos {pass}% de Precisão utilizando 2 Pistolas diferentes.", 6},
    };
    plan.weaponPrompt = {"Choose a Weapon over the table to continue...", escolhaUmaDasPistolas};
    // Replaces the Portuguese of both start lines. The English texts, and the time of 4 from
    // laterCourse(), stay.
    plan.firstStart.portuguese = plan.secondStart.portuguese = "...Vai!";
    // Makes shootSeries() show the Portuguese start line directly instead of queueing it, so the
    // line's time plays no part. In English the line is still queued.
    plan.portugueseStartsAtOnce = true;
    plan.end = {{"End of Course 04", "Fim do Curso Básico de Tiro número 04"}};
    return plan;
}

// Gives its own lines in English alone. A null Portuguese text makes textOf() use the English, so
// nothing is left out in the other language.
CoursePlan Plans::heavyPistol() {
    CoursePlan plan = longRangeCourse();
    // Any value but EnglishOnly lets triggerScript() work out inPortuguese, and abort() picks its
    // line by that. So the abort line can be Portuguese while the intro is English.
    plan.language = CoursePlan::Language::AbortLineOnly;
    // The intro below has the 70 written out and not as {pass}, so a new mark needs a new text
    // too.
    plan.passMark = 70;
    plan.intro = {
        {"Welcome to basic shooting course number 5!"},
        {"Again you'll be shooting at a longer range of 50 meters.", nullptr, 4},
        {"But this time you have access to a very porwefull pistol: The Desert Eagle .50!", nullptr, 5},
        {"You will notice that the Bullet Drop and Dispersion is minimized with such a powerfull cartridge.", nullptr,
         6},
        {"But you will also notice the heavy Recoil and a harder time to maintain a Steady Aim with such a big pistol.",
         nullptr, 6},
        {"To be approved you need to achieve a minimum of 70% precision with 2 different Pistols.", nullptr, 6},
    };
    plan.weaponPrompt = {"Choose any Weapon you want from the table to continue..."};
    plan.end = {{"End of Course 05"}};
    return plan;
}

// The last basic course differs in its flow as well as its texts: it speaks at the table, loads a
// fixed number of cartridges and does not lead on to another course.
CoursePlan Plans::assaultRifles() {
    CoursePlan plan = longRangeCourse();
    // Keeps inPortuguese false whatever the language of the game, and skips the language check in
    // triggerScript().
    plan.language = CoursePlan::Language::EnglishOnly;
    plan.passMark = 70;
    // loadCartridges() writes 5 into the weapon's ammo once it has been raised and again before
    // each series, however large the magazine is. At 0 it would leave the ammo alone. The briefing
    // names the same 5 in plain text.
    plan.cartridges = 5;
    // finish() then calls Weapon::wieldWeapon(false) and never triggers nextCourseNav, even if one
    // is set.
    plan.handsOver = false;
    plan.intro = {
        {"Welcome to basic shooting course number 6!"},
        {"On this last course, we have a Surprise for you!", nullptr, 4},
        {"You'll be shooting at a longer range of 75 meters, which is out of the effective range for most Pistols.",
         nullptr, 6},
        {"You can try it at the SandBox mode to see how it feels shooting Pistols at this range.", nullptr, 4},
        {"But Now, you will be shooting some:", nullptr, 4},
    };
    // Queued after the intro has been read and the view has turned to the table, so the weapons
    // are spoken of while the player faces them. The weapon prompt waits until these lines are
    // through.
    plan.atTheTable = {
        {"Assault Rifles! Yes, you can shoot an AK-47 7.62mm or an M-4 5.56mm NATO!", nullptr, 6},
        {"You can also shoot a MAC-10 .45 submachine gun but, at this range, you will probably hit nothing with it.",
         nullptr, 6},
        {"So, we recommend you to later select the SandBox mode and have fun with it in the closer ranges.", nullptr,
         6},
    };
    plan.weaponPrompt = {"Now choose a Weapon over the table to continue..."};
    // Longer than in the courses before, because the player has to hear that a reload resets the
    // target.
    plan.briefing = {
        {"Good choice! Now let me explain some details before you start."},
        {"Rifles have a very powerful cartridge, so even in this range, you will feel almost no Bullet Drop nor a "
         "significant Dispersion.",
         nullptr, 7},
        {"But they do require a steadier aim for a good result. These weapons are usually more accurate than their "
         "shooters.",
         nullptr, 7},
        {"To be approved you need to put 5 shots with a minimum of 70% precision with both Rifles.", nullptr, 6},
        {"If you don't achieve this result with 5 shots, then just reload your weapon to reset the Target.", nullptr,
         6},
    };
    // Overwrites the English of the first series only; the second keeps the line from
    // laterCourse().
    plan.firstStart.english = "Now, start shooting when you are ready.";
    // Both lines have to be read before finish() unlocks the game.
    plan.end = {
        {"End of Course 06"},
        {"Check out the TamsikGames's WebSite for more Advanced Courses and also for Outdoor Shooting Environments!",
         nullptr, 10},
    };
    return plan;
}

// The first course with three changes, so new texts can be tried on a flow that is known to be
// complete.
CoursePlan Plans::pattern() {
    CoursePlan plan = revolvers();
    plan.language = CoursePlan::Language::EnglishOnly;
    // saveProgress() still saves the game, but does not switch Sav_Control's allowSaveGame on
    // first.
    plan.autosaveAllowsSaving = false;
    // With no lines left, promptSwitch() uses switchPrompt in the browser too.
    plan.browserSwitchPrompt.clear();
    return plan;
}
