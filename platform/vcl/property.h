// A VCL-style property: reading and assigning go through the owner's getter and setter, so
// `Edit1->Text = "x"` runs exactly the code of the setter, events included.
#pragma once

namespace sv::vcl {

template <class Owner, class T, T (Owner::*Getter)() const, void (Owner::*Setter)(const T&)> class Property {
public:
    explicit Property(Owner* owner) : m_owner(owner) {}
    Property(const Property&) = delete;

    T Get() const { return (m_owner->*Getter)(); }
    operator T() const { return Get(); }

    Property& operator=(const T& value) {
        (m_owner->*Setter)(value);
        return *this;
    }
    // Assigns the other property's value, never its owner.
    Property& operator=(const Property& other) { return *this = other.Get(); }

    template <class U> bool operator==(const U& value) const { return Get() == value; }
    template <class U> bool operator!=(const U& value) const { return Get() != value; }
    template <class U> Property& operator+=(const U& value) {
        T current = Get();
        current += value;
        return *this = current;
    }

private:
    Owner* m_owner;
};

} // namespace sv::vcl
