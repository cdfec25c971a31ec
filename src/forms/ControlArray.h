#pragma once
// A control array: controls of one name told apart by Index, as HFGrid(1) to HFGrid(7).
// Elements are made by the rows of the window's design table (or by add()) and keep their
// indexes. A row of the window's event table connects the elements made by then, handing
// the handler the element's index first, as the original's handlers receive it
// (forms/EventRow.h); an element made later has no handlers until it is connected.

#include "forms/Form.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace corvex::forms {

// What a window knows of each of its control arrays: the name, and how to make an element
// that a design row names.
class ControlArrayBase {
public:
    virtual const std::string& Name() const = 0;
    // Element index, made when it is not there yet.
    virtual Control& element(int index) = 0;

protected:
    ControlArrayBase() = default;
    ~ControlArrayBase() = default;
};

template <class T> class ControlArray final : public ControlArrayBase {
public:
    ControlArray(Form& form, std::string name) : form_(form), name_(std::move(name)) {
        form_.addArray(*this);
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;
    ~ControlArray() { form_.removeArray(*this); }

    const std::string& Name() const override { return name_; }
    Control& element(int index) override { return add(index); }

    // Makes element index (the existing one if it is there already).
    T& add(int index) {
        auto& slot = elements_[index];
        if (!slot)
            slot = std::make_unique<T>(form_, name_, index);
        return *slot;
    }

    // Element index; an index the array does not hold is a fault of the program.
    T& operator[](int index) const {
        auto it = elements_.find(index);
        if (it == elements_.end())
            throw std::out_of_range(name_ + "(" + std::to_string(index) + ") does not exist");
        return *it->second;
    }
    bool contains(int index) const { return elements_.count(index) != 0; }
    int Count() const { return static_cast<int>(elements_.size()); }
    int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }

    // Calls f(index, element) for each element in index order.
    template <class F> void each(F f) const {
        for (const auto& [index, element] : elements_)
            f(index, *element);
    }

private:
    Form& form_;
    std::string name_;
    std::map<int, std::unique_ptr<T>> elements_;
};

} // namespace corvex::forms
