// cardwait.exe: waits, with a prompt and a time limit, until the adapter named on the
// command line is present. Always exits with 0.
#include "installer/cardwait/cardwait.h"
#include "installer/cardwait/hardware_filter.h"
#include "installer/cardwait/wait_plan.h"
#include "platform/win/worker_thread.h"

namespace {

// How long the prompt may take to appear before the wait starts looking for it.
constexpr DWORD kPromptAppearMs = 5000;
constexpr DWORD kPromptAppearPollMs = 10;
// How long the prompt thread gets to end once its window was told to close.
constexpr DWORD kPromptEndMs = 5000;

class Win32WaitHost : public cardwait::WaitHost {
public:
    explicit Win32WaitHost(std::string filter) : m_filter(std::move(filter)) {}
    ~Win32WaitHost() override { sv::win::JoinThread(m_promptThread.Get(), kPromptEndMs); }

    int CountDevices() override { return cardwait::CountDevices(cardwait::kDeviceClassName, m_filter); }

    void StartPrompt() override {
        m_promptThread = sv::win::StartThread([] { return cardwait::PromptThreadProc(nullptr); });
        // A prompt still being created must not read as one the user has closed.
        for (DWORD waited = 0; m_promptThread && waited < kPromptAppearMs; waited += kPromptAppearPollMs) {
            if (cardwait::FindPrompt() ||
                WaitForSingleObject(m_promptThread.Get(), kPromptAppearPollMs) == WAIT_OBJECT_0)
                break;
        }
    }

    bool PromptExists() override { return cardwait::FindPrompt() != nullptr; }

    void ClosePrompt() override {
        if (HWND prompt = cardwait::FindPrompt())
            PostMessageA(prompt, WM_CLOSE, 0, 0);
    }

    void Sleep(unsigned ms) override { ::Sleep(ms); }

private:
    std::string m_filter;
    sv::win::UniqueHandle m_promptThread;
};

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    Win32WaitHost host(cardwait::FilterFromCommandLine(commandLine ? commandLine : ""));
    cardwait::RunWait(host);
    return 0;
}
