#pragma once
// A property of a control, read and written the way the window code of the original does:
//
//     frm.LabelCmt.Caption = "text";          // write: tells the observers, may raise events
//     std::string shown = frm.LabelCmt.Caption(); // read
//     if (frm.Command_read.Enabled) ...       // reads convert implicitly too
//
// A write goes through the owning control, which may raise the event the original raises for
// it (a list position raises Click, a text raises Change) or refuse a value it cannot hold.
// Observers hear of a value only when it changes.

#include "forms/Prop.h"

#include <utility>
#include <vector>

namespace corvex::forms {

class PropertyBase;

// What a property needs of the control that holds it.
class PropertyOwner {
public:
    // After a write stored its value. Returning false refuses the value: the property takes
    // its previous value back, and nothing has been told.
    virtual bool propertyWritten(Prop id, bool changed) = 0;
    // Tells the observers of the control.
    virtual void notify(Prop id, int item = -1) = 0;
    void adopt(PropertyBase& property) { properties_.push_back(&property); }

protected:
    PropertyOwner() = default;
    PropertyOwner(const PropertyOwner&) = delete;
    PropertyOwner& operator=(const PropertyOwner&) = delete;
    ~PropertyOwner() = default;
    // Every property back to the value it had when the control was made (a window loaded
    // again after an unload starts from its design).
    void resetProperties();

private:
    std::vector<PropertyBase*> properties_;
};

class PropertyBase {
public:
    virtual void reset() = 0;

protected:
    ~PropertyBase() = default;
};

inline void PropertyOwner::resetProperties() {
    for (auto* property : properties_)
        property->reset();
}

template <class T> class Property final : public PropertyBase {
public:
    Property(PropertyOwner& owner, Prop id, T initial = T{})
        : owner_(owner), id_(id), value_(initial), initial_(std::move(initial)) {
        owner_.adopt(*this);
    }
    Property(const Property&) = delete;

    const T& operator()() const { return value_; }
    operator const T&() const { return value_; }

    Property& operator=(T value) {
        T old = std::exchange(value_, std::move(value));
        const bool changed = !(old == value_);
        if (!owner_.propertyWritten(id_, changed))
            value_ = std::move(old);
        return *this;
    }
    Property& operator=(const Property& other) { return *this = T(other.value_); }

    // Stores a value without the events a write raises; observers still hear of a change.
    // For the control's own bookkeeping (the text that follows a list position).
    void assign(T value) {
        if (value_ == value)
            return;
        value_ = std::move(value);
        owner_.notify(id_);
    }

    // Stores a value and tells no one: for a control that tells its observers itself.
    void store(T value) { value_ = std::move(value); }
    // The value to change in place, telling no one (a long text appended to piece by piece).
    T& stored() { return value_; }

    void reset() override { assign(initial_); }

    Prop id() const { return id_; }

    friend bool operator==(const Property& a, const T& b) { return a.value_ == b; }

private:
    PropertyOwner& owner_;
    Prop id_;
    T value_;
    T initial_;
};

} // namespace corvex::forms
