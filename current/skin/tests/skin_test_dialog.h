// The skin control tests' dialog: a picture button, a plain one, a skinned combo box and a
// standard one, bound by data exchange as the skinned pages bind theirs.
#pragma once

#include "current/skin/float_button.h"
#include "current/skin/russian_font_combo_box.h"
#include "platform/mfc/mfc.h"

#include "skin_test_ids.h"

#include <vector>

// Button sizes in pixels before the pictures come.
constexpr int kTestButtonWidth = 80;
constexpr int kTestButtonHeight = 30;

// A picture button that records the sizes it takes and counts its owner-draw calls.
class CRecordingFloatButton : public CFloatButton {
public:
    std::vector<SIZE> sizes;
    int draws = 0;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override {
        ++draws;
        CFloatButton::DrawItem(lpDrawItemStruct);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SIZE)
            sizes.push_back({LOWORD(lParam), HIWORD(lParam)});
        return CFloatButton::WindowProc(message, wParam, lParam);
    }
};

class CSkinTestDialog : public CDialog {
public:
    CSkinTestDialog() : CDialog(IDD_SKIN_TEST) {}
    CRecordingFloatButton m_button;
    CFloatButton m_plain;
    CRussianFontComboBox m_combo;
    CComboBox m_list;
    int clicks = 0;
    int selectionChanges = 0;
    int dropDowns = 0;

    BOOL OnInitDialog() override {
        // Pixel sizes the tests reason with, before the controls are bound.
        ::SetWindowPos(::GetDlgItem(m_hWnd, IDC_TEST_BUTTON), nullptr, 0, 0, kTestButtonWidth,
                       kTestButtonHeight, SWP_NOMOVE | SWP_NOZORDER);
        return CDialog::OnInitDialog();
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_TEST_BUTTON, m_button);
        DDX_Control(pDX, IDC_TEST_PLAIN, m_plain);
        DDX_Control(pDX, IDC_TEST_COMBO, m_combo);
        DDX_Control(pDX, IDC_TEST_LIST, m_list);
    }
    afx_msg void OnButton() { ++clicks; }
    afx_msg void OnListSelChange() { ++selectionChanges; }
    afx_msg void OnComboDropDown() { ++dropDowns; }
    DECLARE_MESSAGE_MAP()
};

// Pumps the thread's messages until none is left.
inline void PumpMessages() {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}
