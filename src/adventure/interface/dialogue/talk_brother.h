#pragma once

#include "engine/scene/component.h"

/// The talk with the player's brother, who is shut in a sarcophagus. It answers its object's custom talk verb.
class TalkBrother : public engine::Component {
public:
    struct Line {
        int narrator;
        const char* text;
    };
    /// Lines that are queued together, and what comes with them.
    struct Passage {
        bool skippable = false;
        int flash = -1;
        bool omen = false;  ///< A sound opens it.
        std::vector<Line> lines;
    };
    using Script = std::vector<Passage>;

    engine::Ref<engine::Object> skipObj;  ///< Shown during the passages that may be skipped.

    int interaction = 0;  ///< How many talks have begun, up to 4.

    void Talk_Verb_Custom();

    static void describe(engine::Type<TalkBrother>& type);

private:
    engine::Routine perform(const Script* script);
};
