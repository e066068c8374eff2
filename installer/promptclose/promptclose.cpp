// promptclose: takes away cardwait's "Install Adapter" prompt, or ends by itself when none
// shows up in time. SV_PROMPTCLOSE_LIMIT_SECONDS (tests only) replaces the time limit.
#include "installer/promptclose/Unit1.h"
#include "installer/promptclose/prompt_search.h"

#include <windows.h>

#include <memory>

using namespace sv::vcl;

namespace {

constexpr const char* kLimitVariable = "SV_PROMPTCLOSE_LIMIT_SECONDS";

uint32_t SearchLimitFromEnvironment() {
    char text[16] = {};
    DWORD length = GetEnvironmentVariableA(kLimitVariable, text, sizeof text);
    if (length == 0 || length >= sizeof text)
        return sv::promptclose::kPromptSearchLimitSeconds;
    return sv::promptclose::SearchLimitFromText(text, sv::promptclose::kPromptSearchLimitSeconds);
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    std::unique_ptr<TApplication> application;
    try {
        application = std::make_unique<TApplication>();
        application->Initialize();
        application->ShowMainForm = false;
        application->CreateForm(Form1);
        Form1->SearchLimitSeconds = SearchLimitFromEnvironment();
        application->Run();
    } catch (const std::exception& error) {
        if (application)
            application->ShowException(error);
        else
            ShowDefaultException(nullptr, DefaultTitle(), error);
    }
    return 0;
}
