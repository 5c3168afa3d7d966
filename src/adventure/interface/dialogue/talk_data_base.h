#pragma once

#include <array>
#include <map>

#include "shell/language/string_data_base.h"

/// Every conversation, by its number. Rebuilding the table brings back the options that have been used up.
class TalkDataBase : public engine::Component {
public:
    /// One menu: a control text, then five options.
    ///
    /// An option is its label and its spoken lines, parted by "/". The control text, such as
    /// "G00100N10011A11129T00200/03/03/0/03/03", has four groups with a digit for each option: the next branch (G), the
    /// next level (N), the state (A: 0 hidden, 2 once only, 9 ends the talk) and the trigger to send (T). Then comes,
    /// for each option, the narrator of each of its lines.
    using Node = std::array<std::string, 6>;
    using Tree = engine::List<engine::List<Node>>;  ///< By branch, then by level.

    struct Talk_Class_Num {
        int Dialog_Num = 0;
        std::string Intro_Text;  ///< The player's opening line.
        int Ping_Narr = -1;
        std::string Pong_Text;  ///< The answer.
        int Pong_Narr = -1;
        bool allowDialog = false;  ///< The tree may be opened.
        int leftPortrait = 1;      ///< In the hub's portraits; 0 for none.
        int rightPortrait = 0;
        Tree Talk_Tree = {};
    };

    static inline engine::Ref<TalkDataBase> current;
    static inline std::map<int, Talk_Class_Num> Talk_DataBase;

    bool AutoLoad = false;
    StringDataBase::Languages language = StringDataBase::Languages::English;

    static void Init_Talk_DataBase();
    /// Takes the string table's language and rebuilds the table.
    static void updateDB(int select = 0);

    static void describe(engine::Type<TalkDataBase>& type);

private:
    void onWake() override;
    void onStart() override;
};
