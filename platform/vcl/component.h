// TComponent: name, tag, owner and the components it owns. An owner destroys what it owns,
// last created first.
#pragma once

#include "platform/vcl/events.h"
#include "platform/vcl/property.h"
#include "platform/vcl/system.h"

#include <exception>
#include <string>
#include <vector>

namespace sv::vcl {

class TApplication;

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const char* ClassName() const override { return "TComponent"; }

    std::string GetName() const { return m_name; }
    // Names are unique among the components of one owner (without regard to case).
    void SetName(const std::string& name);

    Property<TComponent, std::string, &TComponent::GetName, &TComponent::SetName> Name{this};
    int Tag = 0;
    TComponent* const Owner;

    // Read-only view of the owned components, in creation order.
    class ComponentList {
    public:
        explicit ComponentList(const std::vector<TComponent*>& items) : m_items(items) {}
        TComponent* operator[](int index) const { return m_items.at(static_cast<size_t>(index)); }
        int Count() const { return static_cast<int>(m_items.size()); }
        std::vector<TComponent*>::const_iterator begin() const { return m_items.begin(); }
        std::vector<TComponent*>::const_iterator end() const { return m_items.end(); }

    private:
        const std::vector<TComponent*>& m_items;
    };
    const ComponentList Components{m_components};
    int ComponentCount() const { return static_cast<int>(m_components.size()); }

    // An owned component by name (without regard to case); nullptr when there is none.
    TComponent* FindComponent(const std::string& name) const;
    template <class T> T* FindComponentAs(const std::string& name) const {
        return dynamic_cast<T*>(FindComponent(name));
    }

    // Sets the handler of one of this component's events; false when it has no such event.
    virtual bool SetEvent(EventKind kind, TNotifyEvent handler);
    // Sets a handler of any signature; a notify handler goes to SetEvent. False when the
    // component has no such event or the signature does not match it.
    virtual bool SetTypedEvent(EventKind kind, const AnyEvent& handler);

    // The application at the top of the owner chain; nullptr when there is none.
    TApplication* OwningApplication() const;

    // Runs while the whole object still exists, before any destructor (a form fires
    // OnDestroy here). Owners and Free call it; a plain delete skips it.
    virtual void BeforeDestruction() {}
    // BeforeDestruction, then delete.
    void Free();

protected:
    // Deletes the owned components now (a derived destructor calls it while its own parts
    // still exist).
    void DestroyComponents();
    virtual void NameChanged() {}
    // Runs a handler; an exception it throws goes to the application's exception handling
    // instead of unwinding through the system's window procedures.
    void GuardedCall(const TNotifyEvent& handler, TObject* sender);
    void ReportException(const std::exception& error);

private:
    std::vector<TComponent*> m_components;
    std::string m_name;
};

} // namespace sv::vcl
