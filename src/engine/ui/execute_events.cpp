/*
 * Builds the error line for a throwing handler outside the templates, from handles that may be
 * empty by then because the handler destroyed its component or object.
 */
#include "engine/ui/execute_events.h"

namespace engine {

void ExecuteEvents::ReportThrow(const Ref<GameObject>& target, const Ref<Component>& handler, const char* what) {
    std::string who = handler ? handler->TypeSimpleName() : std::string("a destroyed component");
    std::string where = target ? " on \"" + target->Path() + "\"" : std::string();
    Log::Error("ExecuteEvents: the event handler " + who + where + " threw " + what +
               "; the other handlers still ran. Catch it inside the handler.");
}

}  // namespace engine
