/*
 * Builds a top-level window from a layout table, dispatches its events and decides what closing it
 * does. LoadLayout creates the window and then the rows in table order; events are wired after
 * that, so OnCreate, fired by AfterConstruction, finds the controls in place. WM_CLOSE leads to
 * Close, which asks OnClose first. For a modal form Close only sets ModalResult, and that ends the
 * message loop in ShowModal.
 */
#include "platform/vcl/form.h"

#include "platform/vcl/application.h"
#include "platform/vcl/menu_item.h"
#include "platform/vcl/messages.h"

#include <utility>
#include <vector>

namespace sv::vcl {

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
    TWinControl::SetVisible(false);
}

TForm::~TForm() {
    BeforeDestruction();
    if (TApplication* application = OwningApplication())
        application->FormDestroyed(this);
    DestroyComponents();
}

void TForm::AfterConstruction() {
    if (m_created)
        return;
    // Set before the handler runs, so a nested call from OnCreate returns at once.
    m_created = true;
    GuardedCall(OnCreate, this);
}

void TForm::BeforeDestruction() {
    // When a derived constructor throws, ~TForm still runs; m_created is false then, so OnDestroy
    // does not fire without an earlier OnCreate.
    if (!m_created || m_destroyFired)
        return;
    m_destroyFired = true;
    GuardedCall(OnDestroy, this);
}

std::string TForm::UniqueFormName(const std::string& name) const {
    // A second form of one class under one owner is named "Form1_1", then "Form1_2" ...
    if (name.empty() || !Owner)
        return name;
    std::string unique = name;
    // The number always follows the original name and the lowest free one wins: with Form1 and
    // Form1_2 present the result is Form1_1.
    for (int i = 1; Owner->FindComponent(unique); ++i)
        unique = name + "_" + std::to_string(i);
    return unique;
}

void TForm::LoadLayout(const FormSpec& form, const ControlSpec* controls, size_t controlCount) {
    SetName(UniqueFormName(form.name ? form.name : ""));
    // CreateParams reads the border style and icons, so both are stored before the frame is
    // measured and the window created.
    m_borderStyle = form.borderStyle;
    m_borderIcons = form.borderIcons;
    SetText(form.caption ? form.caption : "");
    SetFont(form.font);
    TCreateParams params;
    CreateParams(params);
    RECT frame = {0, 0, form.clientWidth, form.clientHeight};
    // The table gives the client size, but SetBounds takes the outer one. With borders of 3 and a
    // caption of 23, 320 x 200 becomes (-3, -26, 323, 203), so the window is 326 x 229.
    AdjustWindowRectEx(&frame, params.style, FALSE, params.exStyle);
    SetBounds(form.left, form.top, frame.right - frame.left, frame.bottom - frame.top);
    HandleNeeded();
    for (size_t i = 0; i < controlCount; ++i)
        PlaceControl(controls[i]);
}

void TForm::PlaceControl(const ControlSpec& row) {
    TComponent* component = row.create(*this);
    // Later rows find their parent or menu by this name, so it is set before anything else.
    component->Name = row.name ? row.name : "";
    component->Tag = row.tag;
    if (auto* item = dynamic_cast<TMenuItem*>(component)) {
        PlaceMenuItem(*item, row);
        return;
    }
    auto* control = dynamic_cast<TControl*>(component);
    if (!control)
        return;
    TWinControl* parent = this;
    if (row.parent && *row.parent) {
        // Only components created so far can be found, so a parent's row must stand before the
        // rows of its children.
        parent = FindComponentAs<TWinControl>(row.parent);
        if (!parent)
            throw Exception(std::string("Control ") + row.name + " has no parent " + row.parent);
    }
    control->SetBounds(row.bounds.left, row.bounds.top, row.bounds.width, row.bounds.height);
    control->SetText(row.caption ? row.caption : "");
    control->SetVisible(row.visible);
    control->SetFont(row.font.Name.empty() ? parent->GetFont() : row.font);
    // Parenting comes last, so the control joins its parent with bounds, text, visibility and font
    // already set.
    control->SetParent(parent);
}

void TForm::PlaceMenuItem(TMenuItem& item, const ControlSpec& row) {
    item.Caption = row.caption ? row.caption : "";
    item.Visible = row.visible;
    auto* menu = row.parent ? FindComponentAs<TPopupMenu>(row.parent) : nullptr;
    if (!menu)
        throw Exception(std::string("Menu item ") + row.name + " has no menu " +
                        (row.parent ? row.parent : ""));
    menu->Add(&item);
}

void TForm::WireEvent(const char* component, EventKind kind, const AnyEvent& handler) {
    TComponent* target = component && *component ? FindComponent(component) : this;
    std::string where = std::string(component ? component : "") + " of " + ClassName();
    if (!target)
        throw Exception("No component " + where + " for an event");
    // False means that the target does not take this event with this handler's signature; the
    // wrong table row then fails while the form is being built.
    if (!target->SetTypedEvent(kind, handler))
        throw Exception("Component " + where + " has no such event");
}

bool TForm::SetEvent(EventKind kind, TNotifyEvent handler) {
    switch (kind) {
    case EventKind::OnCreate:
        OnCreate = std::move(handler);
        return true;
    case EventKind::OnShow:
        OnShow = std::move(handler);
        return true;
    case EventKind::OnDestroy:
        OnDestroy = std::move(handler);
        return true;
    default:
        return TWinControl::SetEvent(kind, std::move(handler));
    }
}

bool TForm::SetTypedEvent(EventKind kind, const AnyEvent& handler) {
    if (kind == EventKind::OnClose && std::holds_alternative<TCloseEvent>(handler)) {
        OnClose = std::get<TCloseEvent>(handler);
        return true;
    }
    return TWinControl::SetTypedEvent(kind, handler);
}

void TForm::Close() {
    TCloseAction action = TCloseAction::caHide;
    // The lambda carries the action by reference, since GuardedCall passes on only the sender. A
    // handler that leaves it alone gets caHide.
    if (OnClose)
        GuardedCall([this, &action](TObject* sender) { OnClose(sender, action); }, this);
    if (action == TCloseAction::caNone)
        return;
    // This test comes before the main form's, so closing a modal form just ends its loop, and
    // ShowModal does the hiding.
    if (m_modal) {
        ModalResult = mrCancel;
        return;
    }
    TApplication* application = OwningApplication();
    if (application && application->MainForm() == this) {
        application->Terminate();
        return;
    }
    switch (action) {
    case TCloseAction::caHide:
        Hide();
        break;
    case TCloseAction::caMinimize:
        ShowWindow(Handle(), SW_MINIMIZE);
        break;
    case TCloseAction::caFree:
        Release();
        break;
    case TCloseAction::caNone:
        break;
    }
}

void TForm::Release() {
    if (HandleAllocated())
        PostMessageA(Handle(), CM_RELEASE, 0, 0);
}

namespace {

BOOL CALLBACK DisableOtherWindow(HWND hwnd, LPARAM param) {
    auto* state = reinterpret_cast<std::pair<HWND, std::vector<HWND>>*>(param);
    // Only windows enabled now are recorded. Those that an outer modal form has already disabled
    // stay disabled when this one ends.
    if (hwnd != state->first && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
        EnableWindow(hwnd, FALSE);
        state->second.push_back(hwnd);
    }
    return TRUE;
}

} // namespace

TModalResult TForm::ShowModal() {
    if (m_modal)
        return mrNone;
    // The handle must exist before the enumeration, which uses it to leave this form enabled.
    HandleNeeded();
    ModalResult = mrNone;
    m_modal = true;
    std::pair<HWND, std::vector<HWND>> disabled{Handle(), {}};
    EnumThreadWindows(GetCurrentThreadId(), &DisableOtherWindow, reinterpret_cast<LPARAM>(&disabled));
    Show();
    BringWindowToTop(Handle());
    MSG msg;
    while (ModalResult == mrNone && IsWindow(Handle())) {
        BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        // Zero means WM_QUIT. It is posted again because this loop has consumed it and the outer
        // message loop must end too.
        if (got == 0) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            ModalResult = mrCancel;
            break;
        }
        if (got < 0) {
            ModalResult = mrAbort;
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    if (ModalResult == mrNone)
        ModalResult = mrCancel;
    // The others are enabled before the form hides; otherwise Windows would find no enabled window
    // here to activate and could bring another program to the front.
    for (HWND hwnd : disabled.second)
        EnableWindow(hwnd, TRUE);
    m_modal = false;
    Hide();
    return ModalResult;
}

void TForm::CreateParams(TCreateParams& params) {
    params.className = ClassName();
    params.systemClass = nullptr;
    params.exStyle = 0;
    switch (m_borderStyle) {
    case TFormBorderStyle::bsNone:
        params.style = WS_POPUP;
        break;
    case TFormBorderStyle::bsSingle:
        params.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
        break;
    case TFormBorderStyle::bsSizeable:
        params.style = WS_OVERLAPPEDWINDOW;
        break;
    case TFormBorderStyle::bsDialog:
        params.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
        params.exStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
        break;
    case TFormBorderStyle::bsToolWindow:
        params.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
        params.exStyle = WS_EX_TOOLWINDOW;
        break;
    }
    // The minimize and maximize buttons need WS_SYSMENU, so they go together with it.
    if (!(m_borderIcons & biSystemMenu))
        params.style &= ~(WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    if (!(m_borderIcons & biMinimize))
        params.style &= ~WS_MINIMIZEBOX;
    if (!(m_borderIcons & biMaximize))
        params.style &= ~WS_MAXIMIZEBOX;
    params.style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
}

HWND TForm::ParentWindow() const {
    TApplication* application = OwningApplication();
    return application ? application->Handle() : nullptr;
}

LRESULT TForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        // Returning 0 without the default handling keeps the window alive, which lets OnClose
        // refuse with caNone.
        Close();
        return 0;
    case WM_SHOWWINDOW:
        // A nonzero wParam means the window is being shown, so OnShow fires at each showing and
        // not on hiding.
        if (wParam)
            GuardedCall(OnShow, this);
        break;
    case CM_RELEASE:
        Free();
        // The object may be gone after Free, so nothing here may touch a member or reach the base
        // WndProc.
        return 0;
    }
    return TWinControl::WndProc(message, wParam, lParam);
}

} // namespace sv::vcl
