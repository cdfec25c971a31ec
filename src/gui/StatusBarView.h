#pragma once
// A status bar: its panels side by side, each a sunken label. A panel of width 0 shares the
// room the others leave.

#include "forms/StatusBar.h"
#include "gui/ControlView.h"

#include <vector>

class QLabel;

namespace corvex::gui {

class StatusBarView final : public ControlView {
public:
    StatusBarView(forms::StatusBar& bar, FormWindow& window);

protected:
    bool update(forms::Prop prop, int item) override;
    void refreshKind() override;

private:
    void rebuildPanels();
    void updatePanel(int panel);

    forms::StatusBar& bar_;
    std::vector<QLabel*> panels_;
};

} // namespace corvex::gui
