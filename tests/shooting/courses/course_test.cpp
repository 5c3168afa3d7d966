// The runner's rules. Series are scored straight at the station, so that they end exactly as a case needs.
#include "shooting/courses/indoor_test.h"

using namespace engine;

namespace {

// The course is still chosen and its weapons still taken by mouse and keys. Only the result of a
// series is put in by hand, which spares the tests from having to shoot an exact percentage.
class CourseRules : public IndoorTest {
protected:
    // All four fields are set before a frame runs, so whatever watches the station sees the series
    // close with its final numbers. The two frames give the course time to notice. It needs a
    // current station, so a course must have been chosen first.
    void endSeries(float precision, int shots = 30, float hits = 0) {
        station().points = precision;
        station().shotsFired = shots;
        station().rawPoints = hits;
        station().active = false;
        frames(2);
    }
    // Waiting for the station to become active again matters because an endSeries called earlier
    // would close a series that had not yet begun.
    void reload() {
        play("key R");
        waitFor("new series", [] { return station().active; });
        frames(2);
    }
};

TEST_F(CourseRules, EachKindOfCourseJudgesItsSeriesByItsOwnTest) {
    struct Case {
        int course;
        const char* weapon;
        float precision;
        int shots;
        float hits;
        const char* line;
    };
    // The rows sit at the edges of the rules. Course 1 passes at 80 and fails at 79.9. Course 7
    // refuses 25 shots even at 100 but accepts 26, and course 10 wants 10 shots, not 9. Course 12
    // goes by hits: 14 pass at a precision of 65, while 13 fail at 100.
    for (const Case& series : std::vector<Case>{
             {1, "Snub Revolver", 80, 6, 0, "Good!"},
             {1, "Snub Revolver", 79.9f, 6, 0, "Score too low"},
             {5, "Desert Eagle", 70, 7, 0, "Good!"},
             {7, "MAC-10", 98, 26, 0, "Perfect!"},
             {7, "MAC-10", 100, 25, 0, "You must fire the whole magazine"},
             {7, "MAC-10", 79, 26, 0, "Score too low"},
             {10, "M-4", 85, 10, 0, "Excellent!"},
             {10, "M-4", 100, 9, 0, "You must put 10 shots"},
             {12, "M-4", 65, 20, 14, "Good!"},
             {12, "M-4", 100, 13, 13, "Score too low"},
         }) {
        // Each row launches the scene anew, so no weapon or progress carries over from the row
        // before.
        arrive("--fps 20");
        choose(series.course);
        take(series.weapon);
        endSeries(series.precision, series.shots, series.hits);
        waitForLine(series.line, 10);
    }
}

TEST_F(CourseRules, ASecondSeriesEndedWithTheFirstWeaponGoesBackToTheSwitch) {
    choose(3);
    take("Service Pistol");
    endSeries(100);
    // Both rounds end with the first weapon back in hand, although the other one was taken in
    // between. At 10 the course asks for another try. At 100 it praises the series, yet still
    // wants a different pistol afterwards.
    for (float precision : {10.0f, 100.0f}) {
        waitForTurn();
        take("Officer Pistol");
        take("Service Pistol");
        endSeries(precision);
        waitForLine(precision < 80 ? "choose another weapon and try again" : "Excellent!", 10);
    }
    waitForLine("take a different Pistol", 10);
    EXPECT_TRUE(course().courseRunning);
}

TEST_F(CourseRules, ASeriesEndedEmptyHandedAsksForAWeaponAgain) {
    choose(7);
    take("MAC-10");
    // The weapon has to be gone before the series closes, since the case is a good score with
    // nothing in hand.
    Weapon::dropWeapon();
    endSeries(100);
    waitForLine("Choose a Weapon over the table", 10);
    take("MAC-10");
    endSeries(100);

    // The MAC-10 has passed by now, so the same mishap in the second series has to ask for a
    // different weapon, not for just any.
    waitForTurn();
    take("Patrol SMG");
    Weapon::dropWeapon();
    endSeries(100);
    waitForLine("take a different Weapon", 10);
}

TEST_F(CourseRules, TheRifleCourseLoadsFiveCartridgesForEverySeriesAndStaysEnglish) {
    speakPortuguese();
    choose(6);
    take("M-4");
    EXPECT_EQ(Weapon::currentWeapon->ammo, 5);
    // A failed series keeps the course on the same weapon, so the reload starts a second series
    // whose ammunition can be checked.
    endSeries(0);
    waitForLine("Score too low", 10);
    reload();
    EXPECT_EQ(Weapon::currentWeapon->ammo, 5);
}

TEST_F(CourseRules, AThresholdIsWrittenIntoItsLineAndAnAbortGivesTheGameBack) {
    speakPortuguese();
    // The threshold is changed before the course starts, so that its spoken line is built from the
    // new value. The fraction shows that the decimal survives.
    get<Course04>("Course 4/Course").porcentagemAprovado = 82.5f;
    play("click \"Choose 4\"");
    waitForLine("pelo menos 82.5% de Precisão");
    ASSERT_EQ(Control_0::gameMode, Mode::Busy);

    // Triggering a course that is already running aborts it. The instructor is still talking here,
    // so the abort itself has to give back control, saving and movement.
    course().triggerScript();
    waitForLine("Curso Abortado", 10);
    EXPECT_EQ(Control_0::gameMode, Mode::Play);
    EXPECT_TRUE(Sav_Control::instance->allowSaveGame);
    EXPECT_FALSE(Player_FPS::selectedPlayer->lockPlayer);
    EXPECT_FALSE(course().object().active());
}

TEST_F(CourseRules, APauseJustBeforeTheGameIsGivenBackDoesNotKeepIt) {
    play("click \"Choose 7\"");
    waitForLine("Choose a Weapon over the table");
    // The first Escape pauses right after the last line of the instruction. The second has to lead
    // to Play, not back to a mode remembered from before the pause.
    play("key Escape\nframes 5");
    EXPECT_EQ(Control_0::gameMode, Mode::Idle);
    play("key Escape\nframes 5");
    EXPECT_EQ(Control_0::gameMode, Mode::Play);
}

TEST_F(CourseRules, TheBrowserLowersTheWeaponAtTheSwitchExceptInThePattern) {
    arrive("--platform browser");
    choose(1);
    take("Snub Revolver");
    endSeries(100);
    waitForLine("You can wield down your weapon anytime", 15);
    waitForLine("Now take the other Revolver", 8);
    EXPECT_FALSE(Weapon::currentWeapon->isActive);

    // The first course is switched off so that the pattern loaded next is the one that speaks and
    // judges, at the same booth and target.
    course().object().setActive(false);
    load(R"(
- name: Pattern
  components:
    - CourseTemplate: {runOnEnable: true, player: /Screens/Building/Player, playerPos: /Screens/Course 1/Position,
                       targetPos: /Screens/Course 1/Station/Target, cursorObj: /Screens/Course 1/Start · Iniciar}
)");
    waitForLine("Now take your time");
    endSeries(100);
    waitForLine("'Middle Mouse'", 15);
    EXPECT_TRUE(Weapon::currentWeapon->isActive);
}

}  // namespace
