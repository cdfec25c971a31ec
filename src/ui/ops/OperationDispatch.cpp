#include "ui/ops/OperationDispatch.h"

#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "core/ops/StatusShown.h"
#include "device/model/DeviceTable.h"
#include "families/registry/FamilyModules.h"
#include "link/ops/MainPort.h"
#include "link/ops/Mod_MCU.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvex::ui {

namespace {

// The procedure of one call step, or nullptr when its module or slot is not among modules.
families::Procedure procedureOf(const DispatchRow& row, const CellStep& step,
                                std::span<const families::FamilyModule* const> modules) {
    const families::FamilyModule* module =
        families::familyModuleNamed(modules, step.module.empty() ? row.module : step.module);
    return module ? module->*step.slot : nullptr;
}

// The status texts that the failed steps of a cell left, for a cell that runs on past them.
class CellFailures {
public:
    // The failure that the status line shows now, of a step that fails as failure says.
    void add(App& app, CellStep::Failure failure) {
        std::string text =
            (app.frmMain().LabelCmt.ForeColor() == forms::vbRed ? "red" : "") + statusShown(app);
        const bool covered = failure == CellStep::Failure::Covered;
        if (failure == CellStep::Failure::Decides && !verdict_)
            verdict_ = std::move(text);
        else if (const auto same = std::ranges::find(shown_, text, &Failed::text);
                 same != shown_.end())
            same->covered = same->covered && covered;
        else
            shown_.push_back({std::move(text), covered});
    }
    // Whether a step that decides the cell failed.
    bool decided() const { return verdict_.has_value(); }
    // The status line ends with the deciding step's failure, then with each other failure on a
    // line of its own unless the status line shows it already (a covered failure only after a
    // deciding one); true when the cell failed.
    bool show(App& app) const {
        if (verdict_)
            Module1::msgCmt(app, *verdict_, "");
        for (const Failed& failed : shown_)
            if ((decided() || !failed.covered) &&
                statusText(failed.text, "").text != app.frmMain().LabelCmt.Caption())
                Module1::msgCmt_Add(app, failed.text, "");
        return decided();
    }

private:
    struct Failed {
        std::string text;
        bool covered;
    };
    std::optional<std::string> verdict_;
    std::vector<Failed> shown_;
};

} // namespace

const DispatchRow* dispatchRowOf(std::string_view device) {
    const DeviceRow* entry = deviceRowOf(device);
    if (!entry || entry->module.empty())
        return nullptr;
    for (const DispatchRow& row : dispatchRows())
        if (row.module == entry->module && row.variant == entry->variant)
            return &row;
    return nullptr;
}

run::ControlsBack controlsBackOf(std::string_view device) {
    const DispatchRow* row = dispatchRowOf(device);
    const families::FamilyModule* module = row ? families::familyModuleNamed(row->module) : nullptr;
    return module ? module->controlsBack : run::ControlsBack::MainWindow;
}

std::optional<run::OperationCommand> wholeRunIn(std::string_view device,
                                                run::OperationCommand command) {
    using families::FamilyModule;
    using run::OperationCommand;
    static constexpr std::pair<families::Procedure FamilyModule::*, OperationCommand> kRuns[] = {
        {&FamilyModule::Blank_All, OperationCommand::Blank},
        {&FamilyModule::Verify_All, OperationCommand::Verify},
        {&FamilyModule::Program_All, OperationCommand::Program},
        {&FamilyModule::Read_All, OperationCommand::Read},
    };
    const DispatchRow* row = dispatchRowOf(device);
    if (!row)
        return std::nullopt;
    for (const CellStep& step : row->cells[static_cast<std::size_t>(command)])
        for (const auto& [slot, runCommand] : kRuns)
            if (step.kind == CellStep::Kind::Call && step.slot == slot)
                return runCommand;
    return std::nullopt;
}

DispatchOutcome dispatch(App& app, std::string_view device, run::OperationCommand command,
                         std::span<const families::FamilyModule* const> modules) {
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
        const families::Procedure procedure = procedureOf(*row, step, modules);
        if (!procedure)
            return DispatchOutcome::OwnPath;
        procedures.push_back(procedure);
    }
    auto next = procedures.begin();
    CellFailures failures;
    for (const CellStep& step : cell) {
        switch (step.kind) {
        case CellStep::Kind::Call:
            (*next++)(app);
            if (step.failure == CellStep::Failure::Unread || app.run.steps.*step.result == "OK")
                break;
            if (step.failure == CellStep::Failure::Stops)
                return DispatchOutcome::Stopped;
            failures.add(app, step.failure);
            break;
        case CellStep::Kind::CalibrationSelect:
            app.frmMain().Chk_12F_CalibData_Select.Value = 1;
            break;
        case CellStep::Kind::Status:
            if (!failures.decided())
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
    return failures.show(app) ? DispatchOutcome::Stopped : DispatchOutcome::Done;
}

DispatchOutcome dispatch(App& app, std::string_view device, run::OperationCommand command) {
    return dispatch(app, device, command, families::builtModules());
}

} // namespace corvex::ui
