/*
 * Offers the profile operations as free functions over one shared store, the driver library and a
 * replaceable view. A call either goes straight to the store or builds a fresh ClassicProfileWorld
 * and passes it to the matching function ending in With, which takes everything it reaches as
 * arguments. The view, texts and link context sit in file-level variables without locking, so the
 * setters have to run before the operations that depend on them.
 */
#include "classic/profiles/classic_profiles.h"

#include "classic/profiles/classic_profile_actions.h"
#include "classic/profiles/registry_store_backend.h"
#include "classic/profiles/svllib_classic_driver.h"
#include "platform/win/message_box.h"
#include "platform/win/message_loop.h"

#include <windows.h>

namespace {

// The view before the shell wires its own: boxes through the gate, short pumping waits.
class GateOnlyView : public ClassicProfileView {
public:
    bool SelectedProfileName(std::string&) override { return false; }
    void RemoveSelectedRow() override {}
    void RefreshProfileList() override {}
    void SelectFirstRowAndShowInfo() override {}
    void ClearProfileInfo() override {}
    void SetWizardNameAndSsid(const std::string&, const std::string&) override {}
    bool MediaConnected() override { return false; }
    void WaitWithMessages(unsigned ms) override {
        // The condition never becomes true, which leaves the time limit to end the wait.
        sv::win::PumpUntil([] { return false; }, ms);
    }
    void WriteDebuggerText(const char* text) override { OutputDebugStringA(text); }
    bool ShowBox(const std::string& text, const std::string& title, ClassicBoxKind kind) override {
        return ShowClassicProfileBox(nullptr, text, title, kind);
    }
};

GateOnlyView gateOnlyView;
// Never null: it starts at gateOnlyView and SetClassicProfileView turns nullptr back into that, so
// World can dereference it unchecked.
ClassicProfileView* currentView = &gateOnlyView;
ClassicProfileTexts currentTexts;
ClassicLinkContext currentLinkContext;

RegistryStoreBackend& Backend() {
    static RegistryStoreBackend backend;
    return backend;
}

ClassicProfileStore& Store() {
    // Built on first use. Backend() finishes constructing its object before the store does, so the
    // backend is also destroyed after the store that refers to it.
    static ClassicProfileStore store(Backend());
    return store;
}

// The view is bound and the link context copied when the world is built, so a setter called while
// an operation pumps messages changes neither for that operation. The texts are held by reference,
// so new texts do reach it.
ClassicProfileWorld World() {
    return ClassicProfileWorld{Store(), SvlLibClassicDriver(), *currentView, currentTexts,
                               currentLinkContext};
}

} // namespace

bool ShowClassicProfileBox(HWND owner, const std::string& text, const std::string& title,
                           ClassicBoxKind kind) {
    UINT flags = MB_OK | MB_ICONERROR;
    if (kind == ClassicBoxKind::Warning) {
        flags = MB_OK | MB_ICONWARNING;
    } else if (kind == ClassicBoxKind::YesNoWarning) {
        flags = MB_YESNO | MB_ICONWARNING;
    }
    // Only the Yes/No kind offers a Yes button, so false after an Error or Warning box just means
    // it was closed.
    return sv::win::ShowMessageBox(owner, text.c_str(), title.c_str(), flags) == IDYES;
}

void SetClassicProfileView(ClassicProfileView* view) {
    // Only the pointer is kept, and ownership stays with the caller; pass nullptr before
    // destroying a view that was set here.
    currentView = view ? view : &gateOnlyView;
}

void SetClassicProfileTexts(const ClassicProfileTexts& texts) {
    // The texts are copied, so the caller's object may go away after this call.
    currentTexts = texts;
}

void SetClassicLinkContext(const ClassicLinkContext& context) {
    currentLinkContext = context;
}

bool ReadProfileSingle(const char* valueName, bool* last, ProfileRecord* record) {
    return Store().ReadProfileSingle(valueName, last, record);
}

int LoadProfileTable(ProfileRecord* table, int capacity) {
    return Store().LoadProfileTable(table, capacity);
}

void WriteProfileSingle(const char* valueName, bool last, const ProfileRecord& record) {
    Store().WriteProfileSingle(valueName, last, record);
}

void WriteProfileTable(const ProfileRecord* table, int count) {
    Store().WriteProfileTable(table, count);
}

void WriteStructProfile(const ProfileRecord& record) {
    Store().WriteStructProfile(record);
}

void ReadStructProfile(ProfileRecord* record) {
    Store().ReadStructProfile(record);
}

bool SaveProfile(const ProfileRecord& record) {
    ClassicProfileWorld w = World();
    return SaveProfileWith(w, record);
}

void ConnectStoredProfile(const ProfileRecord& record) {
    ClassicProfileWorld w = World();
    ConnectStoredProfileWith(w, record);
}

void DeleteSelectedProfile() {
    ClassicProfileWorld w = World();
    DeleteSelectedProfileWith(w);
}

void LoadApProfile(ProfileRecord* record) {
    ClassicProfileWorld w = World();
    *record = LoadApProfileWith(w);
}

bool LoadProfileForEdit(const char* name) {
    ClassicProfileWorld w = World();
    return LoadProfileForEditWith(w, name);
}

// Works on the caller's table instead of reading one from the store, and needs no view, so no
// world is built.
void LinkProfile(ProfileRecord* table, int count, const char* name) {
    LinkProfileWith(table, count, name, currentLinkContext, Store(), SvlLibClassicDriver());
}

// `record` is this call's own copy, so a change AcmLinkProfileWith makes to it does not reach the
// caller.
void AcmLinkProfile(ProfileRecord record) {
    AcmLinkProfileWith(record, Store(), SvlLibClassicDriver());
}

void UILinkDefaultProfile() {
    ClassicProfileWorld w = World();
    UILinkDefaultProfileWith(w);
}

void LinkAnyProfile() {
    ClassicProfileWorld w = World();
    LinkAnyProfileWith(w);
}

int WriteLog(const char*) {
    return 0;
}

int WriteLogNameValue(const char*, int) {
    return 0;
}
