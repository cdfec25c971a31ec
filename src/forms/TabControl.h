#pragma once
// A tab control: Tabs pages with captions; controls on page t have it as Container with
// containerTab() t and are shown only while Tab is t. Writing a different Tab raises
// onTabClick(previousTab) (a user's click on a tab is such a write).
//
// Observers: Prop::Tabs when the number of tabs changed, Prop::TabCaption / TabVisible /
// TabEnabled with the tab as item.

#include "forms/Control.h"

#include <string>
#include <type_traits>
#include <vector>

namespace corvex::forms {

class TabControl final : public Control {
public:
    TabControl(Form& form, std::string name, int index = -1);

    Property<int> Tabs{*this, Prop::Tabs, 3};
    Property<int> Tab{*this, Prop::Tab, 0};
    Property<int> TabsPerRow{*this, Prop::TabsPerRow, 3};

    template <class T, Prop P> class Item {
    public:
        Item(TabControl& tabs, int tab) : tabs_(tabs), tab_(tab) {}
        Item& operator=(const T& value) {
            tabs_.setItem(P, tab_, value);
            return *this;
        }
        T operator()() const { return tabs_.item<T>(P, tab_); }
        operator T() const { return (*this)(); }
        friend bool operator==(const Item& a, const T& b) { return a() == b; }

    private:
        TabControl& tabs_;
        int tab_;
    };

    Item<std::string, Prop::TabCaption> TabCaption(int tab) { return {*this, tab}; }
    std::string TabCaption(int tab) const { return item<std::string>(Prop::TabCaption, tab); }
    Item<bool, Prop::TabVisible> TabVisible(int tab) { return {*this, tab}; }
    bool TabVisible(int tab) const { return item<bool>(Prop::TabVisible, tab); }
    Item<bool, Prop::TabEnabled> TabEnabled(int tab) { return {*this, tab}; }
    bool TabEnabled(int tab) const { return item<bool>(Prop::TabEnabled, tab); }

    std::function<void(int previousTab)> onTabClick;

    bool propertyWritten(Prop id, bool changed) override;
    void resetState() override;

private:
    struct Page {
        std::string caption;
        bool visible = true;
        bool enabled = true;
    };
    void setItem(Prop id, int tab, const std::string& caption);
    void setItem(Prop id, int tab, bool flag);
    template <class T> T item(Prop id, int tab) const {
        if (tab < 0 || tab >= static_cast<int>(pages_.size()))
            return T{};
        const Page& page = pages_[static_cast<std::size_t>(tab)];
        if constexpr (std::is_same_v<T, std::string>)
            return page.caption;
        else
            return id == Prop::TabVisible ? page.visible : page.enabled;
    }
    void resizePages();

    std::vector<Page> pages_;
    int previousTab_ = 0;
};

} // namespace corvex::forms
