#pragma once

#include <optional>
#include <vector>

/// A line of a course. "{pass}" and "{hits}" in it stand for the course's thresholds.
struct CourseLine {
    const char* english = "";
    const char* portuguese = nullptr;  ///< Null when the English serves for both; empty when nothing is said.
    float seconds = 0;                 ///< 0 for the console's default.
    std::optional<float> portugueseSeconds = {};
    bool readOut = false;  ///< The course waits until it has been read.
};

using CourseLines = std::vector<CourseLine>;

/// All that tells one course from another. `Course` runs it.
struct CoursePlan {
    /// A brisk course begins empty-handed, starts each series at once and pauses before its verdicts.
    enum class Pace { Patient, Brisk };
    /// What a series needs beside its precision.
    enum class Demand { Nothing, MostOfMagazine, EveryShot, Hits };
    enum class Language { Both, AbortLineOnly, EnglishOnly };

    struct Grade {
        float from;  ///< Per cent.
        CourseLine line;
    };

    Pace pace = Pace::Patient;
    Demand demand = Demand::Nothing;
    Language language = Language::Both;
    float passMark = 80;  ///< Per cent.
    int cartridges = 0;   ///< Loaded for each series; 0 leaves the magazine alone.
    bool autosaveAllowsSaving = true;
    bool portugueseStartsAtOnce = false;
    bool handsOver = true;

    CourseLines intro;
    CourseLines atTheTable;  ///< After the view has turned down to the weapons.
    CourseLine weaponPrompt;
    CourseLines briefing;
    CourseLine firstStart, secondStart;
    CourseLine firstRetry, secondRetry;
    std::optional<CourseLine> tooFewShots;  ///< In place of either retry line when the demand was not met.
    CourseLine sameWeapon;
    std::vector<Grade> grades;  ///< The best first.
    CourseLine switchPrompt;
    CourseLines browserSwitchPrompt;  ///< Without one, the browser is treated as the desktop.
    CourseLines end;
    CourseLine aborted{"Course Aborted", "Curso Abortado"};
};

/// The plans, in basic_courses.cpp and advanced_courses.cpp.
namespace Plans {
CoursePlan revolvers();
CoursePlan lightPistols();
CoursePlan servicePistols();
CoursePlan longRangePistols();
CoursePlan heavyPistol();
CoursePlan assaultRifles();
CoursePlan pattern();

CoursePlan fullAutoAt10();
CoursePlan fullAutoAt15();
CoursePlan fullAutoAt30();
CoursePlan precisionAt50();
CoursePlan precisionAt75();
CoursePlan plates();
}  // namespace Plans
