#pragma once
// How an engine's procedures become a module's slots, the same for every engine: a procedure
// bound to the module's sheet, and a step that returns its result, which the run state keeps
// under the step's name for the commands that read it. A template on a constant sheet gives a
// plain function pointer for the slot.
//
// The one convention for step results in all engines: a single step (a read, write, verify,
// blank check or erase of an area) returns its result and never writes it into the run state
// itself; the slot binder keeps it there for the commands, and a whole-chip run keeps the
// results of its steps as it goes. What a step finds beside its result (the code-protect
// state, the ANDs of a blank check, the marks of a configuration check) it leaves in the run
// state's group for it.

#include "app/App.h"

#include <string>

namespace corvex::families {

// Proc(app, Sheet) as a slot.
template <auto Proc, const auto& Sheet> void onSheet(App& app) {
    Proc(app, Sheet);
}

// Proc(app, Sheet), its result kept in the run state's member Result.
template <auto Proc, const auto& Sheet, std::string StepResults::*Result>
void keptOnSheet(App& app) {
    app.run.steps.*Result = Proc(app, Sheet);
}

// Proc(app), its result kept in the run state's member Result.
template <auto Proc, std::string StepResults::*Result> void kept(App& app) {
    app.run.steps.*Result = Proc(app);
}

} // namespace corvex::families
