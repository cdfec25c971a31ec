#pragma once
// A status bar of panels along the bottom of its window. Panels count from 1, as in the
// original: bar.Panels(1).Text = "text". A panel outside 1..PanelCount is ignored on write
// and reads as empty.
//
// Observers: Prop::Panels when the number of panels changed, Prop::PanelText / PanelWidth with
// the panel as item.

#include "forms/Control.h"

#include <string>
#include <vector>

namespace corvex::forms {

class StatusBar final : public Control {
public:
    StatusBar(Form& form, std::string name, int index = -1);

    Property<int> PanelCount{*this, Prop::Panels, 1};

    template <class T, Prop P> class Item {
    public:
        Item(StatusBar& bar, int panel) : bar_(bar), panel_(panel) {}
        Item& operator=(const T& value) {
            bar_.setItem(panel_, value);
            return *this;
        }
        T operator()() const {
            if constexpr (P == Prop::PanelText)
                return bar_.panelText(panel_);
            else
                return bar_.panelWidth(panel_);
        }
        operator T() const { return (*this)(); }
        friend bool operator==(const Item& a, const T& b) { return a() == b; }

    private:
        StatusBar& bar_;
        int panel_;
    };
    struct Panel {
        Item<std::string, Prop::PanelText> Text;
        Item<int, Prop::PanelWidth> Width;
    };
    Panel Panels(int panel) { return {{*this, panel}, {*this, panel}}; }

    std::string panelText(int panel) const;
    // Width in twips; 0 shares the room left.
    int panelWidth(int panel) const;

    bool propertyWritten(Prop id, bool changed) override;
    void resetState() override;

private:
    struct PanelState {
        std::string text;
        int width = 0;
    };
    void setItem(int panel, const std::string& text);
    void setItem(int panel, int width);
    bool valid(int index) const;

    std::vector<PanelState> panels_;
};

} // namespace corvex::forms
