/*
 * Fills a string from the resource module's table, treating an empty result as a missing entry.
 */
#include "platform/mfc/cstring.h"

#include "platform/mfc/win_app.h"
#include "platform/win/window_text.h"

bool CString::LoadString(unsigned int id) {
    std::string text = sv::win::LoadStringResource(AfxGetResourceHandle(), id);
    if (text.empty())
        return false;
    m_text = std::move(text);
    return true;
}
