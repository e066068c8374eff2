/*
 * Puts together two message boxes from language texts with English fallbacks, both under one
 * caption.
 */
#include "current/pages/ics_connection_boxes.h"

#include "current/pages/page_texts.h"
#include "platform/win/message_box.h"

#include <string>

namespace {

constexpr char kSection[] = "MessageBox";

std::string Caption() {
    return LanguageText(kSection, "Msg8_Title", "Connection");
}

} // namespace

void ShowNoConnectionSelectedBox(HWND owner) {
    const std::string text = LanguageText(kSection, "Msg9_Value", "No internet connection is selected!");
    sv::win::ShowOnlyMessageBox(owner, text.c_str(), Caption().c_str(), MB_OK | MB_ICONERROR);
}

int AskDisconnectedConnectionBox(HWND owner, const char* deviceName, UINT icon) {
    // With the fallbacks and a device named Modem this reads: Check " Modem " connection status!
    // and a line break. deviceName must not be null, since it is appended as a C string.
    const std::string text = LanguageText(kSection, "Msg8_Value1", "Check") + " \" " + deviceName + " \" " +
                             LanguageText(kSection, "Msg8_Value2", "connection status!") + " \n";
    return sv::win::ShowOnlyMessageBox(owner, text.c_str(), Caption().c_str(),
                                       MB_OKCANCEL | MB_TOPMOST | icon);
}
