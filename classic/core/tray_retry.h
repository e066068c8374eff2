// Showing or hiding the tray icon against a shell that may refuse: rounds of 25 attempts with a
// pause between them, then the user decides (Abort, Retry, Ignore).
#pragma once

#include <functional>
#include <string>

enum class TrayFailureAnswer { Abort, Retry, Ignore };
enum class TrayRetryOutcome { Unchanged, Done, Aborted, GaveUp };

constexpr int kTrayAttemptsPerRound = 25;
constexpr unsigned kTrayRetryPauseMs = 3000;
constexpr const char* kTrayFailureCaption = "Brennic Utility Exception";

struct TraySeam {
    std::function<bool()> visible;
    // Sets the icon's state; false with the error's text when the shell refused.
    std::function<bool(bool show, std::string& error)> setVisible;
    // A pause that keeps the window thread's messages flowing.
    std::function<void(unsigned ms)> wait;
    std::function<TrayFailureAnswer(const std::string& error)> askUser;
};

TrayRetryOutcome SetTrayVisibleWithRetries(const TraySeam& seam, bool show);
