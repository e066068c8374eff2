/*
 * Routes message boxes either to MessageBoxA or to one replaceable hook shared by the whole
 * module. The hook is a function-local static guarded by its own mutex. MessageBoxInterceptor
 * installs itself as that hook, records each request, picks an answer and puts the earlier hook
 * back when destroyed, so nested interceptors must go in the reverse order of their creation.
 */
#include "platform/win/message_box.h"

#include <cstring>

namespace sv::win {

namespace {

std::mutex& HookMutex() {
    static std::mutex mutex;
    return mutex;
}

MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}

} // namespace

namespace {

// Runs inside EnumWindows, so `title` need only live until that call returns. The buffer holds 255
// characters and the terminator; a longer `title` cannot match.
BOOL CALLBACK PostCloseIfTitled(HWND window, LPARAM title) {
    char text[256] = {};
    GetWindowTextA(window, text, sizeof text);
    if (std::strcmp(text, reinterpret_cast<const char*>(title)) == 0)
        PostMessageA(window, WM_CLOSE, 0, 0);
    return TRUE;
}

} // namespace

void CloseWindowsTitled(const char* title) {
    if (title)
        EnumWindows(PostCloseIfTitled, reinterpret_cast<LPARAM>(title));
}

int ShowOnlyMessageBox(HWND owner, const char* text, const char* caption, UINT flags) {
    CloseWindowsTitled(caption);
    return ShowMessageBox(owner, text, caption, flags);
}

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT flags) {
    // The hook is copied so that it runs without the lock: a hook that shows a box itself would
    // otherwise lock the same non-recursive mutex twice.
    MessageBoxHook hook;
    {
        std::lock_guard<std::mutex> lock(HookMutex());
        hook = Hook();
    }
    if (!hook)
        return MessageBoxA(owner, text, caption, flags);
    MessageBoxRequest request{owner, text ? text : "", caption ? caption : "", flags, GetCurrentThreadId()};
    return hook(request);
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
    std::lock_guard<std::mutex> lock(HookMutex());
    MessageBoxHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

MessageBoxInterceptor::MessageBoxInterceptor(int defaultAnswer) : m_defaultAnswer(defaultAnswer) {
    m_previous = SetMessageBoxHook([this](const MessageBoxRequest& request) { return Answer(request); });
}

MessageBoxInterceptor::~MessageBoxInterceptor() {
    SetMessageBoxHook(std::move(m_previous));
}

void MessageBoxInterceptor::QueueAnswer(int answer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers.push_back(answer);
}

std::vector<MessageBoxRequest> MessageBoxInterceptor::Boxes() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_boxes;
}

size_t MessageBoxInterceptor::Count() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_boxes.size();
}

void MessageBoxInterceptor::OnBox(std::function<void(const MessageBoxRequest&)> observer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observer = std::move(observer);
}

int MessageBoxInterceptor::Answer(const MessageBoxRequest& request) {
    int answer;
    std::function<void(const MessageBoxRequest&)> observer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_boxes.push_back(request);
        answer = m_defaultAnswer;
        // Answers leave in the order they were queued: with IDYES queued and IDCANCEL as the
        // default, two boxes get IDYES, then IDCANCEL.
        if (!m_answers.empty()) {
            answer = m_answers.front();
            m_answers.pop_front();
        }
        // Copied out so that the observer runs unlocked and may call Boxes or Count, which take
        // this mutex.
        observer = m_observer;
    }
    if (observer)
        observer(request);
    return answer;
}

} // namespace sv::win
