#include "device/ops/SocketPicture.h"

#include "ui/windows/frmBoard.h"

#include <utility>

namespace corvex {

void showPackage(ui::frmBoard& board, std::string_view PACKAGE) {
    const std::pair<std::string_view, forms::Control*> outlines[] = {{"8", &board.Shape_8P},
                                                                     {"18", &board.Shape_18P},
                                                                     {"28", &board.Shape_28P},
                                                                     {"28A", &board.Shape_28AP},
                                                                     {"40", &board.Shape_40P}};
    for (const auto& [value, outline] : outlines)
        outline->Visible = false;
    for (const auto& [value, outline] : outlines)
        if (value == PACKAGE)
            outline->Visible = true;
}

void showJumper(ui::frmBoard& board, std::string_view JP2) {
    const std::pair<std::string_view, forms::Control*> marks[] = {
        {"1-2", &board.Shape_12}, {"2-3", &board.Shape_23}, {"NON", &board.Label_sel}};
    for (const auto& [value, mark] : marks)
        mark->Visible = false;
    for (const auto& [value, mark] : marks)
        if (value == JP2)
            mark->Visible = true;
}

} // namespace corvex
