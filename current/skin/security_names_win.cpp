// The process's security names, in the language of the skin's language table.
#include "current/skin/security_names.h"
#include "current/skin/skin_language_table.h"

#include <mutex>

void LoadSkinSecurityNames() {
    // The table never changes after start-up, so neither do the names: one load serves the
    // process, however often the skinned window is built.
    static std::once_flag loaded;
    std::call_once(loaded,
                   [] { g_pSecurityNames->Load([](int slot) { return g_SkinLanguageTable.Text(slot); }); });
}
