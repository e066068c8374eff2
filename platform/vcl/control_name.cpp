/*
 * Keeps a control's name on its window as a global atom held in a window property, and searches
 * the windows below a root for such a name. Attaching takes one reference to the atom and
 * detaching gives it back.
 */
#include "platform/vcl/control_name.h"

#include "platform/vcl/system.h"

namespace sv::vcl {

namespace {

ATOM NameAtom(HWND hwnd) {
    return static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropA(hwnd, kControlNameProperty)));
}

struct NameSearch {
    const std::string* name;
    HWND found;
};

BOOL CALLBACK MatchName(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<NameSearch*>(param);
    if (!SameText(ControlName(hwnd), *search->name))
        return TRUE;
    search->found = hwnd;
    // FALSE ends the enumeration, so the first match wins.
    return FALSE;
}

} // namespace

void AttachControlName(HWND hwnd, const std::string& name) {
    // The old atom is released first, even when the new name is empty.
    DetachControlName(hwnd);
    if (!hwnd || name.empty())
        return;
    ATOM atom = GlobalAddAtomA(name.c_str());
    // Without the property DetachControlName could not find the atom, so its reference is dropped
    // here.
    if (atom && !SetPropA(hwnd, kControlNameProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(atom))))
        GlobalDeleteAtom(atom);
}

void DetachControlName(HWND hwnd) {
    if (!hwnd)
        return;
    ATOM atom = NameAtom(hwnd);
    if (!atom)
        return;
    RemovePropA(hwnd, kControlNameProperty);
    GlobalDeleteAtom(atom);
}

std::string ControlName(HWND hwnd) {
    ATOM atom = hwnd ? NameAtom(hwnd) : 0;
    if (!atom)
        return {};
    // Atom names have at most 255 bytes, so 256 leaves room for the terminator.
    char buffer[256] = {};
    UINT length = GlobalGetAtomNameA(atom, buffer, sizeof buffer);
    return std::string(buffer, length);
}

HWND FindControlByName(HWND root, const std::string& name) {
    if (!root || name.empty())
        return nullptr;
    // EnumChildWindows visits every descendant, parents before their children.
    NameSearch search{&name, nullptr};
    EnumChildWindows(root, &MatchName, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace sv::vcl
