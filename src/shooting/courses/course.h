#pragma once

#include "shell/vocabulary.h"
#include "shooting/courses/course_plan.h"
#include "shooting/courses/instruction.h"

class Cursor_Obj;

/// Runs a qualification course: a briefing, a scored series at the current station, and another with a weapon of
/// another name. Each series is repeated until it passes. At the end it switches its own object off.
class Course : public Instruction {
public:
    engine::Ref<Cursor_Obj> cursorObj;  ///< Of the button that starts and stops it; its object has a box collider.
    engine::Ref<engine::Object> targetPos, playerPos;
    engine::Ref<engine::Object> nextCourseNav;   ///< Is triggered when the course has been passed.
    engine::Ref<engine::Object> autoNavCourses;  ///< While it is on, the course autosaves and takes its weapon back.
    bool autoSave = false;

    // Scenes can set only those that their course's type describes.
    float porcentagemAprovado;     ///< The precision that passes, in per cent.
    float usoMinMagazine = 0.85f;  ///< The share of the magazine that a full-automatic series must fire.
    float hitsAprovado = 25;       ///< The plates that a series must fell.

    bool courseRunning = false;
    bool wasLoading = false;            ///< It was started by a load or during a save, and so does not autosave.
    bool savingProgress = false;        ///< The autosave holds the game in mode 0.
    int modeBeforeSaving = Mode::Play;  ///< What the autosave took the game from.

    /// Starts the course, or aborts it when it runs.
    void triggerScript();

    static void describe(engine::Type<Course>& type);

protected:
    explicit Course(CoursePlan plan) : porcentagemAprovado(plan.passMark), plan(std::move(plan)) {}

private:
    /// How a series ended. It is noted at once, since a reload clears the station.
    struct Verdict {
        float precision = 0;
        bool demandMet = false;
        bool passed = false;
    };

    void onEnable() override;

    engine::Routine runScript();
    engine::Routine abort();
    engine::Routine saveProgress();
    engine::Routine introduce();
    engine::Routine askForWeapon();
    engine::Routine passFirstSeries();
    engine::Routine passSecondSeries();
    engine::Routine askForOtherWeapon();
    engine::Routine promptSwitch();
    engine::Routine finish();

    engine::Routine shootSeries(CourseLine startLine);
    Verdict judge() const;
    engine::Routine showVerdict();
    engine::Routine waitForReload(CourseLine retryLine);
    engine::Routine lookAtTable();
    void loadCartridges() const;

    bool brisk() const { return plan.pace == CoursePlan::Pace::Brisk; }
    bool holdsOtherWeapon() const;
    bool speaksPortuguese() const { return inPortuguese && plan.language == CoursePlan::Language::Both; }
    std::string textOf(const CourseLine& line) const;
    void queue(const CourseLine& line) const;
    void queue(const CourseLines& lines) const;

    const CoursePlan plan;
    bool inPortuguese = false;  ///< A run keeps the language that it began in.
    std::string firstWeapon;    ///< The name of the one that passed the first series.
    Verdict verdict;
};

/// A course with its plan, and the thresholds that scenes may set for it.
template <class Self, CoursePlan (*Plan)(), float Course::*... Thresholds>
class PlannedCourse : public Course {
public:
    PlannedCourse() : Course(Plan()) {}

    static void describe(engine::Type<Self>& type) { type.template base<Course>().template members<Thresholds...>(); }
};

template <class Self, CoursePlan (*Plan)(), float Course::*... Thresholds>
using AdjustableCourse = PlannedCourse<Self, Plan, &Course::porcentagemAprovado, Thresholds...>;

class Course01 : public PlannedCourse<Course01, Plans::revolvers> {};
class Course02 : public PlannedCourse<Course02, Plans::lightPistols> {};
class Course03 : public PlannedCourse<Course03, Plans::servicePistols> {};
class Course04 : public AdjustableCourse<Course04, Plans::longRangePistols> {};
class Course05 : public PlannedCourse<Course05, Plans::heavyPistol> {};
class Course06 : public PlannedCourse<Course06, Plans::assaultRifles> {};
class CourseTemplate : public PlannedCourse<CourseTemplate, Plans::pattern> {};
class SMG01 : public AdjustableCourse<SMG01, Plans::fullAutoAt10, &Course::usoMinMagazine> {};
class SMG02 : public AdjustableCourse<SMG02, Plans::fullAutoAt15, &Course::usoMinMagazine> {};
class SMG03 : public AdjustableCourse<SMG03, Plans::fullAutoAt30, &Course::usoMinMagazine> {};
class SMG04 : public AdjustableCourse<SMG04, Plans::precisionAt50> {};
class SMG05 : public AdjustableCourse<SMG05, Plans::plates, &Course::hitsAprovado> {};
class SMG06 : public AdjustableCourse<SMG06, Plans::precisionAt75> {};
