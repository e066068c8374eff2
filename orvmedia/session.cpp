// Enumeration and selection: the session that owns the Native Wifi client handle.
#include "orvmedia/library_state.h"
#include "orvmedia/notify_registration.h"
#include "orvmedia/orvmedia_api.h"

#include "orvmedia/bss_record.h"

namespace orv {
namespace {

constexpr DWORD kClientVersion = 2;

// Serves both a new selection and TearDown. The store inside the connect context goes first
// because it is reached through that context. Nulling the pointers makes a second call harmless.
void FreeSelectionObjects(WlanSession& session) {
    if (session.connect != nullptr) {
        delete session.connect->profileStore;
        delete session.connect;
        session.connect = nullptr;
    }
    delete session.profileStore;
    session.profileStore = nullptr;
}

void TearDown(WlanSession* session) {
    // Closing the handle ends the service's callbacks (and waits for one in flight)
    // before the registration they use is freed.
    if (session->clientHandle != nullptr) {
        WlanCloseHandle(session->clientHandle, nullptr);
    }
    FreeSelectionObjects(*session);
    delete session->registration;
    if (session->interfaces != nullptr) {
        WlanFreeMemory(session->interfaces);
    }
    delete session;
}

} // namespace
} // namespace orv

using namespace orv;

// Starts afresh with a new session and returns the number of interfaces written, or -1. After a
// failure the new session stays in the library state until the next call tears it down.
extern "C" int OrvEnumInterface(char* out) {
    LibraryState& lib = Library();
    // Done before anything can fail, so old scan results do not outlive a new enumeration.
    lib.storedScanList.assign(kScanListSize, 0);
    lib.pickBuffer.assign(kScanListSize, 0);
    lib.osVersionCode = SystemOsVersionCode();

    if (lib.session != nullptr) {
        TearDown(lib.session);
        lib.session = nullptr;
    }
    lib.session = new WlanSession();
    WlanSession& session = *lib.session;
    DWORD negotiated = 0;
    if (WlanOpenHandle(kClientVersion, nullptr, &negotiated, &session.clientHandle) != ERROR_SUCCESS) {
        // TearDown closes a non-null handle, so a failed open must leave null here.
        session.clientHandle = nullptr;
        return -1;
    }
    if (WlanEnumInterfaces(session.clientHandle, nullptr, &session.interfaces) != ERROR_SUCCESS) {
        // Null likewise tells TearDown that there is no list to free.
        session.interfaces = nullptr;
    }
    if (session.interfaces == nullptr || session.interfaces->dwNumberOfItems == 0) {
        return -1;
    }

    // The table and the callers' 4,096-byte buffers hold 10 descriptions of 255 bytes.
    const DWORD count = session.interfaces->dwNumberOfItems;
    const size_t written = count < kMaxInterfaces ? count : kMaxInterfaces;
    lib.interfaceCount = static_cast<int>(written);
    for (size_t i = 0; i < written; ++i) {
        DescriptionToAnsi(session.interfaces->InterfaceInfo[i].strInterfaceDescription, lib.descriptions[i]);
        if (out != nullptr) {
            const size_t length = std::strlen(lib.descriptions[i]);
            // Strings are packed one after another with their terminators: "Eth" and "Wi" take 4 +
            // 3 bytes. Nothing marks the end, so the caller needs the returned count.
            std::memcpy(out, lib.descriptions[i], length + 1);
            out += length + 1;
        }
    }
    return static_cast<int>(written);
}

// Picks the interface by description and builds the objects that depend on the choice. It needs an
// earlier OrvEnumInterface, whose interface list it searches.
extern "C" int OrvSelectInterface(const char* description, HWND window) {
    WlanSession* session = CurrentSession();
    if (session == nullptr) {
        return -1;
    }
    // Objects of the previous selection are released first, so selecting again does not leak them.
    FreeSelectionObjects(*session);
    if (session->interfaces != nullptr && description != nullptr) {
        for (DWORD i = 0; i < session->interfaces->dwNumberOfItems; ++i) {
            char ansi[kDescriptionSize];
            // Converted the same way as in OrvEnumInterface, so a text taken from there matches
            // exactly. Of several equal descriptions the first wins.
            DescriptionToAnsi(session->interfaces->InterfaceInfo[i].strInterfaceDescription, ansi);
            if (std::strcmp(ansi, description) == 0) {
                // The entry is copied into the session, so the address of its GUID stays the same
                // from one selection to the next.
                session->selected = session->interfaces->InterfaceInfo[i];
                break;
            }
        }
    }
    session->window = window;
    session->autoConfig = 1;

    // The stores and the context hold pointers to session fields and must not outlive the session.
    // Each of the two stores is a separate object because FreeSelectionObjects deletes both.
    auto* connectStore = new ProfileStore{&session->clientHandle, &session->selected.InterfaceGuid, 1};
    session->connect =
        new ConnectContext{window, &session->clientHandle, &session->selected.InterfaceGuid, connectStore};
    RegisterForNotifications(*session);
    session->profileStore = new ProfileStore{&session->clientHandle, &session->selected.InterfaceGuid, 1};
    return 0;
}

// Answers from the flag that OrvSelectInterface sets, without asking the service; 0 without a
// session.
extern "C" int OrvIsAutoConfigRunning(void) {
    WlanSession* session = CurrentSession();
    return session != nullptr ? static_cast<int>(session->autoConfig) : 0;
}
