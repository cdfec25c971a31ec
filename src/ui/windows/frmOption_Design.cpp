// Design values of the port dialog and the wiring of its events: the twenty ports in two
// columns of ten, each with the device it stands for beside it, and OK and CANCEL below.
#include "ui/windows/frmOption.h"

#include "forms/DesignRow.h"
#include "forms/EventRow.h"

#include <array>
#include <string>
#include <vector>

namespace corvex::ui {

using namespace forms;

namespace {

constexpr int RowsPerColumn = 10;
constexpr int RowHeight = 315;
constexpr int ColumnWidth = 3600;
constexpr int OptionWidth = 915;

} // namespace

void frmOption::connectEvents() {
    const EventRow<frmOption> events[] = {
        CORVEX_EVENT(frmOption, Form, Load),
        CORVEX_EVENT(frmOption, Command_Ok, Click),
        CORVEX_EVENT(frmOption, Command_Ok, KeyPress),
        CORVEX_EVENT(frmOption, Command1, Click),
    };
    forms::connectEvents(*this, events);
}

void frmOption::design() {
    std::array<std::string, Ports> captions;
    std::vector<DesignRow> rows{{.name = "frmOption",
                                 .place = {0, 0, 7455, 4620},
                                 .caption = "通信ポート選択して下さい。",
                                 .flags = NoMaxButton | NoMinButton,
                                 .borderStyle = 3,
                                 .startUpPosition = 1}};
    for (int i = 0; i < Ports; ++i) {
        captions[i] = "COM" + std::to_string(i + 1);
        const int left = 240 + (i / RowsPerColumn) * ColumnWidth;
        const int top = 240 + (i % RowsPerColumn) * RowHeight;
        rows.push_back({.name = "Option_Com",
                        .index = i,
                        .place = {left, top, OptionWidth, 285},
                        .caption = captions[i]});
        rows.push_back(
            {.name = "Label_Device",
             .index = i,
             .place = {left + OptionWidth, top + 45, ColumnWidth - OptionWidth - 120, 225},
             .foreColor = RGB(64, 64, 64)});
    }
    rows.push_back({.name = "Command_Ok",
                    .place = {4560, 3555, 1215, 375},
                    .caption = "OK",
                    .flags = Default});
    rows.push_back({.name = "Command1", .place = {5940, 3555, 1215, 375}, .caption = "CANCEL"});
    applyDesign(*this, rows);
}

} // namespace corvex::ui
