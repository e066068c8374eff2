// The roots of the VCL-shaped layer: TObject, the notify event, Exception and the
// case-insensitive name comparison that component lookups use.
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace sv::vcl {

class TObject {
public:
    virtual ~TObject() = default;
    // The exact class name of the VCL class ("TLabel", "TForm1" ...).
    virtual const char* ClassName() const { return "TObject"; }
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// The events a layout table can wire; each component accepts the ones it has.
enum class EventKind {
    OnClick,
    OnChange,
    OnTimer,
    OnCreate,
    OnShow,
    OnDestroy,
    OnDblClick,
    OnMouseDown,
    OnMouseMove,
    OnMouseUp,
    OnMouseEnter,
    OnMouseLeave,
    OnClose,
    OnSelect,
    OnDropDown,
};

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
};

// Names compare without regard to ASCII case, as component names do.
bool SameText(const std::string& a, const std::string& b);

} // namespace sv::vcl
