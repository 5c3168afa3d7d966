/*
 * Sends "Trigger_Verb" as a required message; the list form passes over empty entries.
 */
#include "adventure/objects/actions/verb_texts.h"

void requireTrigger(engine::Object& target, const char* verb) {
    target.send("Trigger_Verb", verb, engine::Delivery::Required);
}

void requireTrigger(const ObjectList& targets) {
    for (const engine::Ref<engine::Object>& target : targets) {
        if (target) requireTrigger(*target);
    }
}
