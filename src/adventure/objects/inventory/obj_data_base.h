#pragma once

#include <map>
#include <memory>

#include "shell/language/string_data_base.h"

/// What a verb does, in a row of the object table. Any code above 0 offers the verb.
namespace VerbCode {
inline constexpr int Off = 0;
inline constexpr int Text = 1;
inline constexpr int Custom = 2;  ///< The row's message goes to the object controller's object.
inline constexpr int Combine = 3;
inline constexpr int DialogueOpening = 4;  ///< Talk only: a dialogue without its choices.
inline constexpr int Dialogue = 5;
}  // namespace VerbCode

/// What inspecting an item shows.
namespace InspectKind {
inline constexpr int Nothing = 0;
inline constexpr int Picture = 1;  ///< Its inventory picture.
inline constexpr int Pages = 2;    ///< The pictures of its own folder.
}  // namespace InspectKind

/// The object table: the verbs and texts of every object number.
class ObjDataBase : public engine::Component {
public:
    static inline bool inspectOneClick = true, useDoubleClick = true;  ///< What a new row starts with.

    /// Texts that end in `_Inv` are for the item in the inventory, the others for the object in the scene.
    struct Object_Class {
        int Obj_Num = 0;
        bool Inspect_On_Look = true;
        bool InspectOneClick = inspectOneClick;
        bool UseDoubleClick = useDoubleClick;
        int Inspect_Inv_Active = InspectKind::Picture;
        int Dialog_Num = 0;
        int Select = VerbCode::Text, Look = VerbCode::Off, Use = VerbCode::Off, Pickup = VerbCode::Off,
            Talk = VerbCode::Off, Okay = VerbCode::Off, Cancel = VerbCode::Text;
        std::string Select_Custom, Look_Custom, Use_Custom, Pickup_Custom, Talk_Custom, Okay_Custom, Cancel_Custom;
        std::string labelMsg, labelMsg_Inv, selectMsg, selectMsg_Inv, lookMsg, lookMsg_Inv, useMsg, useMsg_Inv;
        std::string pickMsg, pickMsg_Inv, talkMsg, talkMsg_Inv, okayMsg, okayMsg_Inv, cancelMsg, cancelMsg_Inv;
        bool flag1 = false;  ///< Free for scripts.
    };

    /// An inventory item's own name and description, as "English/Portuguese" pairs.
    struct OwnTexts {
        std::string label, look;
    };

    static inline engine::Ref<ObjDataBase> current;
    static inline std::map<int, std::shared_ptr<Object_Class>> Obj;  ///< Several numbers may share one row.
    /// Texts that a number has of its own, where its row has none. They leave the row, and whatever shares it, alone.
    static inline std::map<int, OwnTexts> ownTexts;

    bool AutoLoad = true;
    std::string Version = "English 1.0";
    StringDataBase::Languages language = StringDataBase::Languages::English;

    /// A number without a row reads as a new row, and one with texts of its own reads with them. Copy what has to
    /// outlast a rebuild.
    static const Object_Class& row(int number);
    /// Adds a new row where there is none. A change to a shared row reaches every number that shares it.
    static Object_Class& editRow(int number);

    /// Replaces the built-in rows, and leaves any others.
    static void Init_Obj();
    /// Rebuilds in the current language.
    static void updateDB(int select = 0);

    static void describe(engine::Type<ObjDataBase>& type);

private:
    void onWake() override { current = this; }
    void onStart() override;
};
