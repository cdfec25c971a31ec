#pragma once
// One operation on the board at a time. While one holds the board, the controls beyond the main
// window's operation lock that would change the PC buffers or a setting the run reads under it,
// or open a window that waits for the user (which would stop it under that window until the
// board has given up), are disabled too; the windows' views stay usable.

#include <vector>

namespace corvex {

class App;

namespace forms {
class Control;
}

class OperationRun {
public:
    // Marks the board as held and disables those controls; one made while the board is held
    // already changes nothing.
    explicit OperationRun(App& app);
    // Frees the board and gives the controls back their states: the one each had, or the one
    // its window gave it meanwhile.
    ~OperationRun();
    OperationRun(const OperationRun&) = delete;
    OperationRun& operator=(const OperationRun&) = delete;

    // No operation holds the board: a second one asks this first.
    static bool isFree(const App& app);

private:
    // A control kept disabled, the state to give it back and its observation.
    struct Held {
        forms::Control* control;
        bool enabled;
        int token;
    };
    void keepDisabled(Held& held);
    void refreshExtendedButtons();

    App& app_;
    // Only the outermost of nested ones holds and frees the board.
    bool outermost_;
    std::vector<Held> held_;
    bool disabling_ = false;
};

} // namespace corvex
