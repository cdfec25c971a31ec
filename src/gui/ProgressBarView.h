#pragma once
// A progress bar: Value between Min and Max, drawn as blocks without a percentage text.

#include "forms/ProgressBar.h"
#include "gui/ControlView.h"

#include <QProgressBar>

namespace corvex::gui {

class ProgressBarView final : public ControlView {
public:
    ProgressBarView(forms::ProgressBar& bar, FormWindow& window);

    // The bar's steps: the model's values are fractions of its range.
    static constexpr int steps = 10000;

protected:
    bool update(forms::Prop prop, int item) override;
    void refreshKind() override;

private:
    forms::ProgressBar& bar_;
    QProgressBar* widget_;
};

} // namespace corvex::gui
