// The four operation buttons of the main window.
#include "ui/ops/OperationFrame.h"
#include "ui/windows/frmMain.h"

namespace corvex::ui {

using run::OperationCommand;

void frmMain::Command_blank_Click() {
    runMainCommand(app_, OperationCommand::Blank);
}

void frmMain::Command_Verify_Click() {
    runMainCommand(app_, OperationCommand::Verify);
}

void frmMain::Command_program_Click() {
    runMainCommand(app_, OperationCommand::Program);
}

void frmMain::Command_read_Click() {
    runMainCommand(app_, OperationCommand::Read);
}

} // namespace corvex::ui
