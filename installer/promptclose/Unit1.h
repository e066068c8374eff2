// The form of promptclose: never shown; its timer looks for the "Install Adapter" prompt
// every 25 ms, ends that prompt's message loop when it finds it, and ends the application
// then or once the search limit has passed.
#pragma once

#include "installer/promptclose/prompt_search.h"
#include "platform/vcl/vcl.h"

#include <cstdint>
#include <functional>

class TForm1 : public sv::vcl::TForm {
public:
    static constexpr const char* kPromptTitle = "Install Adapter";

    explicit TForm1(sv::vcl::TComponent* Owner);
    const char* ClassName() const override { return "TForm1"; }

    sv::vcl::TTimer* Timer1 = nullptr;

    void FormCreate(sv::vcl::TObject* Sender);
    void Timer1Timer(sv::vcl::TObject* Sender);

    // Seams for tests: the tick source and the limit.
    std::function<uint32_t()> TickCount;
    uint32_t SearchLimitSeconds = sv::promptclose::kPromptSearchLimitSeconds;

private:
    uint32_t m_startTicks = 0;
};

extern TForm1* Form1;
