// Wine tests of the survey pages' published window handles: the first visible one, in the
// survey worker's order, answers; nothing once they are cleared.
#include "current/skin/survey_page_windows.h"
#include "platform/win/message_loop.h"

#include <gtest/gtest.h>

namespace {

HWND MakeWindow(HWND parent, bool visible) {
    return ::CreateWindowExA(0, "STATIC", "", WS_CHILD | (visible ? WS_VISIBLE : 0), 0, 0, 10, 10, parent,
                             nullptr, nullptr, nullptr);
}

TEST(SurveyPageWindows, TheFirstVisiblePageInOrderAnswers) {
    HWND top = ::CreateWindowExA(0, "STATIC", "Pages", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr,
                                 nullptr, nullptr, nullptr);
    ASSERT_TRUE(top);
    HWND survey = MakeWindow(top, false);
    HWND editor = MakeWindow(top, true);
    HWND wps = MakeWindow(top, true);
    EXPECT_EQ(nullptr, VisibleSurveyPageWindow()) << "nothing published";

    PublishSurveyPageWindow(SurveyPage::SiteSurvey, survey);
    PublishSurveyPageWindow(SurveyPage::ProfileEditor, editor);
    PublishSurveyPageWindow(SurveyPage::WpsList, wps);
    EXPECT_EQ(editor, VisibleSurveyPageWindow());
    ::ShowWindow(survey, SW_SHOW);
    EXPECT_EQ(survey, VisibleSurveyPageWindow());
    ::ShowWindow(survey, SW_HIDE);
    ::ShowWindow(editor, SW_HIDE);
    EXPECT_EQ(wps, VisibleSurveyPageWindow());

    // A page on a hidden main window is not visible.
    ::ShowWindow(top, SW_HIDE);
    EXPECT_EQ(nullptr, VisibleSurveyPageWindow());
    ::ShowWindow(top, SW_SHOW);
    // A destroyed window is not visible either.
    ::DestroyWindow(wps);
    EXPECT_EQ(nullptr, VisibleSurveyPageWindow());

    ::ShowWindow(editor, SW_SHOW);
    ClearSurveyPageWindows();
    EXPECT_EQ(nullptr, VisibleSurveyPageWindow());
    ::DestroyWindow(top);
    sv::win::PumpPendingMessages();
}

} // namespace
