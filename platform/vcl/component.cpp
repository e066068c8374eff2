/*
 * Maintains the ownership tree: a component enters its owner's list when constructed and leaves it
 * when destroyed, and an owner frees whatever is still listed. Followed upwards, the owner links
 * lead to the application, which receives exceptions thrown by event handlers. Without one, the
 * standard exception box is shown directly.
 */
#include "platform/vcl/component.h"

#include "platform/vcl/application.h"

#include <algorithm>

namespace sv::vcl {

TComponent::TComponent(TComponent* AOwner) : Owner(AOwner) {
    if (Owner)
        Owner->m_components.push_back(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (Owner) {
        auto& siblings = Owner->m_components;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

// Reads the last entry afresh each time, because freeing a component changes m_components and
// would invalidate an iterator.
void TComponent::DestroyComponents() {
    // Each owned component takes itself out of the list as it goes.
    while (!m_components.empty())
        m_components.back()->Free();
}

void TComponent::Free() {
    BeforeDestruction();
    delete this;
}

void TComponent::SetName(const std::string& name) {
    if (name == m_name)
        return;
    if (Owner) {
        TComponent* other = Owner->FindComponent(name);
        // The match may be this component itself when only the case changes, so Button1 can become
        // BUTTON1.
        if (other && other != this)
            throw Exception("A component named " + name + " already exists");
    }
    m_name = name;
    NameChanged();
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    // Unnamed components are never found, so SetName lets several of them share one owner.
    if (name.empty())
        return nullptr;
    for (TComponent* component : m_components) {
        if (SameText(component->m_name, name))
            return component;
    }
    return nullptr;
}

bool TComponent::SetEvent(EventKind, TNotifyEvent) {
    return false;
}

bool TComponent::SetTypedEvent(EventKind kind, const AnyEvent& handler) {
    if (const TNotifyEvent* notify = std::get_if<TNotifyEvent>(&handler))
        return SetEvent(kind, *notify);
    return false;
}

TApplication* TComponent::OwningApplication() const {
    // The search starts at this component, so an application finds itself.
    for (const TComponent* component = this; component; component = component->Owner) {
        if (auto* application = dynamic_cast<TApplication*>(const_cast<TComponent*>(component)))
            return application;
    }
    return nullptr;
}

void TComponent::GuardedCall(const TNotifyEvent& handler, TObject* sender) {
    if (!handler)
        return;
    try {
        handler(sender);
    } catch (const std::exception& error) {
        ReportException(error);
    } catch (...) {
        ReportException(Exception("Unknown exception"));
    }
}

void TComponent::ReportException(const std::exception& error) {
    if (TApplication* application = OwningApplication())
        application->HandleException(this, error);
    else
        ShowDefaultException(nullptr, DefaultTitle(), error);
}

} // namespace sv::vcl
