// The events with arguments beyond the sender (mouse, close) and the one value a layout table
// wires whatever the event's signature.
#pragma once

#include "platform/vcl/system.h"

#include <functional>
#include <variant>

namespace sv::vcl {

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// The keys and buttons held during a mouse event.
enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };
using TShiftState = unsigned;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

using AnyEvent = std::variant<TNotifyEvent, TMouseEvent, TMouseMoveEvent, TCloseEvent>;

// A handler member of a form, of any of the signatures above.
template <class Form>
using EventMember =
    std::variant<void (Form::*)(TObject*), void (Form::*)(TObject*, TMouseButton, TShiftState, int, int),
                 void (Form::*)(TObject*, TShiftState, int, int), void (Form::*)(TObject*, TCloseAction&)>;

// A member bound to its form, as the event's own function type.
template <class Form> AnyEvent BindEvent(Form* self, void (Form::*handler)(TObject*)) {
    return TNotifyEvent([self, handler](TObject* sender) { (self->*handler)(sender); });
}
template <class Form>
AnyEvent BindEvent(Form* self, void (Form::*handler)(TObject*, TMouseButton, TShiftState, int, int)) {
    return TMouseEvent([self, handler](TObject* sender, TMouseButton button, TShiftState shift, int x,
                                       int y) { (self->*handler)(sender, button, shift, x, y); });
}
template <class Form> AnyEvent BindEvent(Form* self, void (Form::*handler)(TObject*, TShiftState, int, int)) {
    return TMouseMoveEvent([self, handler](TObject* sender, TShiftState shift, int x, int y) {
        (self->*handler)(sender, shift, x, y);
    });
}
template <class Form> AnyEvent BindEvent(Form* self, void (Form::*handler)(TObject*, TCloseAction&)) {
    return TCloseEvent(
        [self, handler](TObject* sender, TCloseAction& action) { (self->*handler)(sender, action); });
}
template <class Form> AnyEvent BindEventMember(Form* self, const EventMember<Form>& member) {
    return std::visit([self](auto handler) { return BindEvent(self, handler); }, member);
}

} // namespace sv::vcl
