// The layout pack's three entries, loaded as the program loads them. Languages with a layout
// need real windows: classic/shell/tests/layout_pack_tests.cpp applies them.
#include "svwlandll/svwlandll.h"

#include <gtest/gtest.h>

namespace {

TEST(SvWlanDllTest, NullWindowIsRefusedALanguageWithoutALayoutLeavesTheWindow) {
    using Entry = int (*)(void*, int);
    const Entry entries[] = {&_ReinitializeMainForm, &_ReinitializeAboutPopPageForm,
                             &_ReinitializeDataRateForm};
    // Not a window: a language without a layout must not touch it.
    int window = 0;
    for (Entry entry : entries) {
        EXPECT_EQ(entry(nullptr, 1031), -1);
        for (int langId : {0, 1033, 2057, -1})
            EXPECT_EQ(entry(&window, langId), 0) << langId;
        EXPECT_EQ(window, 0);
    }
}

} // namespace
