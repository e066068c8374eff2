// The session of the WPS dialog that is open, so that the program's close can end it first.
#pragma once

class WpsSession;

// While alive, `session` is the open WPS dialog's; scopes nest (the innermost is open).
class OpenWpsSessionScope {
public:
    explicit OpenWpsSessionScope(WpsSession& session);
    ~OpenWpsSessionScope();
    OpenWpsSessionScope(const OpenWpsSessionScope&) = delete;
    OpenWpsSessionScope& operator=(const OpenWpsSessionScope&) = delete;

private:
    WpsSession* m_previous;
};

// The program closes: the open WPS dialog's session stops and the dialog ends, without a relink.
void AbortOpenWpsSession();
