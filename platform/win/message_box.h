// The one way every message box of the system is shown. Tests replace the real box with a
// hook that records each box and answers it.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace sv::win {

struct MessageBoxRequest {
    HWND owner = nullptr;
    std::string text;
    std::string caption;
    UINT flags = 0;
    DWORD threadId = 0;
};

using MessageBoxHook = std::function<int(const MessageBoxRequest&)>;

// Shows a message box (MessageBoxA) or, when a hook is set, asks the hook; returns the
// button id (IDOK, IDYES ...). Safe from any thread.
int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT flags);

// Posts WM_CLOSE to every top-level window titled exactly `title`, so that an earlier box or
// dialog of the same kind goes away before a new one opens.
void CloseWindowsTitled(const char* title);

// A box of which only one is open at a time: windows titled with the caption are closed
// first, then the box is shown.
int ShowOnlyMessageBox(HWND owner, const char* text, const char* caption, UINT flags);

// Sets the hook for this module (an empty hook restores the real box); returns the old one.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

// While alive, every box is recorded instead of shown and answered from a queue of answers,
// then with the default answer.
class MessageBoxInterceptor {
public:
    explicit MessageBoxInterceptor(int defaultAnswer = IDOK);
    ~MessageBoxInterceptor();
    MessageBoxInterceptor(const MessageBoxInterceptor&) = delete;
    MessageBoxInterceptor& operator=(const MessageBoxInterceptor&) = delete;

    void QueueAnswer(int answer);
    std::vector<MessageBoxRequest> Boxes() const;
    size_t Count() const;
    // Called with each box after it was recorded, on the thread that showed it.
    void OnBox(std::function<void(const MessageBoxRequest&)> observer);

private:
    int Answer(const MessageBoxRequest& request);

    mutable std::mutex m_mutex;
    int m_defaultAnswer;
    std::deque<int> m_answers;
    std::vector<MessageBoxRequest> m_boxes;
    std::function<void(const MessageBoxRequest&)> m_observer;
    MessageBoxHook m_previous;
};

} // namespace sv::win
