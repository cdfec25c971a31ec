#include "ui/ops/OperationDispatch.h"

#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "families/registry/FamilyModules.h"
#include "link/ops/EraseCodes.h"
#include "link/ops/MainPort.h"
#include "link/ops/Mod_MCU.h"

#include <algorithm>
#include <vector>

namespace corvex::ui {

namespace {

// The procedure of one call step, or nullptr when its module or slot is not built.
families::Procedure procedureOf(const DispatchRow& row, const CellStep& step, ModuleFinder find) {
    const families::FamilyModule* module = find(step.module.empty() ? row.module : step.module);
    return module ? module->*step.slot : nullptr;
}

constexpr std::string_view kNotSupportedYet =
    "red指定したＰＩＣマイコンは、このライターソフトではまだサポートしていません。";

// Whether every module that row or one of its cells names is built.
bool modulesBuilt(const DispatchRow& row, ModuleFinder find) {
    if (!find(row.module))
        return false;
    for (const Cell& cell : row.cells)
        for (const CellStep& step : cell)
            if (step.kind == CellStep::Kind::Call && !step.module.empty() && !find(step.module))
                return false;
    return true;
}

} // namespace

bool awaitsModule(std::string_view device, ModuleFinder find) {
    const DispatchRow* row = dispatchRowOf(device);
    return row && !modulesBuilt(*row, find) && !link::boardErasesChip(device);
}

bool awaitsModule(std::string_view device) {
    return awaitsModule(device, families::familyModuleNamed);
}

bool refusedAwaitingModule(App& app, std::string_view device, ModuleFinder find) {
    if (!awaitsModule(device, find))
        return false;
    Module1::msgCmt(app, kNotSupportedYet, "");
    return true;
}

bool refusedAwaitingModule(App& app, std::string_view device) {
    return refusedAwaitingModule(app, device, families::familyModuleNamed);
}

const DispatchRow* dispatchRowOf(std::string_view device) {
    for (const DispatchRow& row : dispatchRows())
        if (std::ranges::find(row.names, device) != row.names.end())
            return &row;
    return nullptr;
}

DispatchOutcome dispatch(App& app, std::string_view device, OperationCommand command,
                         ModuleFinder find) {
    const DispatchRow* row = dispatchRowOf(device);
    if (!row)
        return DispatchOutcome::OwnPath;
    const Cell cell = row->cells[static_cast<std::size_t>(command)];
    if (cell.empty())
        return DispatchOutcome::OwnPath;
    // Every procedure of the cell must be there before the first one runs.
    std::vector<families::Procedure> procedures;
    for (const CellStep& step : cell) {
        if (step.kind != CellStep::Kind::Call)
            continue;
        const families::Procedure procedure = procedureOf(*row, step, find);
        if (!procedure)
            return DispatchOutcome::OwnPath;
        procedures.push_back(procedure);
    }
    auto next = procedures.begin();
    for (const CellStep& step : cell) {
        switch (step.kind) {
        case CellStep::Kind::Call:
            (*next++)(app);
            if (step.judged && app.run.steps.*step.judged != "OK")
                return DispatchOutcome::Stopped;
            break;
        case CellStep::Kind::CalibrationSelect:
            app.frmMain().Chk_12F_CalibData_Select.Value = 1;
            break;
        case CellStep::Kind::Status:
            Module1::msgCmt(app, step.text, "");
            break;
        case CellStep::Kind::PauseAndYield:
            app.clock().sleep(1000);
            link::DoEvents(app);
            break;
        case CellStep::Kind::ReleasePort:
            Mod_MCU::Com_Release(app);
            break;
        case CellStep::Kind::ForgetConfigRead:
            app.device.values.config.CFG_Read_Flag = false;
            break;
        }
    }
    return DispatchOutcome::Done;
}

DispatchOutcome dispatch(App& app, std::string_view device, OperationCommand command) {
    return dispatch(app, device, command, families::familyModuleNamed);
}

} // namespace corvex::ui
