#pragma once
// One operation on the board at a time. While one holds the board, the controls beyond the main
// window's operation lock that would change the PC buffers under it, or open a window that waits
// for the user (which would stop it under that window until the board has given up), are
// disabled too, and their handlers refuse; the windows' views stay usable.

#include <utility>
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
    // Frees the board and gives the controls back their states.
    ~OperationRun();
    OperationRun(const OperationRun&) = delete;
    OperationRun& operator=(const OperationRun&) = delete;

    // No operation holds the board: a second one asks this first.
    static bool isFree(const App& app);

private:
    void refreshExtendedButtons();

    App& app_;
    // Only the outermost of nested ones holds and frees the board.
    bool outermost_;
    std::vector<std::pair<forms::Control*, bool>> held_;
};

} // namespace corvex
