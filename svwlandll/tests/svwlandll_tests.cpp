// The layout pack's three entries, loaded as the program loads them.
#include "svwlandll/svwlandll.h"

#include <gtest/gtest.h>

namespace {

TEST(SvWlanDllTest, NullWindowIsRefusedAnyOtherIsAccepted) {
    using Entry = int (*)(void*, int);
    const Entry entries[] = {&_ReinitializeMainForm, &_ReinitializeAboutPopPageForm,
                             &_ReinitializeDataRateForm};
    int window = 0;
    for (Entry entry : entries) {
        EXPECT_EQ(entry(nullptr, 1031), -1);
        for (int langId : {0, 1028, 1031, 1049, 2057, -1})
            EXPECT_EQ(entry(&window, langId), 0) << langId;
    }
}

} // namespace
