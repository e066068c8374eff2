// On XP the start asks the token: a non-administrator ends the program silently.
#include "classic/shell/tests/classic_shell_fixture.h"

#include "classic/shell/system_checks.h"

using namespace sv::vcl;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own, by which they can
// be run apart.
class XpGateTest : public ClassicShellTest {};

TEST_F(XpGateTest, TheVersionIsXp) {
    std::string name, servicePack;
    int code = 0;
    ASSERT_TRUE(GetWindowsVersion(name, code, servicePack));
    EXPECT_EQ(name, "Windows XP");
    EXPECT_EQ(code, 104);
    // The service-pack text is the one the system reports.
    OSVERSIONINFOA info{};
    // GetVersionEx reads the structure's size first and fails if it is not set.
    info.dwOSVersionInfoSize = sizeof info;
    ASSERT_TRUE(GetVersionExA(&info));
    std::printf("service pack: \"%s\"\n", servicePack.c_str());
    EXPECT_EQ(servicePack, info.szCSDVersion);
    EXPECT_FALSE(servicePack.empty());
}

TEST_F(XpGateTest, ANonAdministratorEndsWithoutABox) {
    // Has to come before CreateForms, where the administrator check is made and its result stored
    // in g_isAdminUser.
    SetAdminTokenCheck([] { return false; });
    CreateForms();
    EXPECT_FALSE(g_isAdminUser);
    EXPECT_TRUE(m_application->Terminated());
    EXPECT_FALSE(m_application->ShowMainForm);
    EXPECT_EQ(m_boxes->Count(), 0u);
    // The buttons are looked up by name and must be disabled even though the program is already
    // ending.
    for (const char* name : {"L02_Conn_Btn", "L03_Add_BTN", "L03_Delete_BTN", "L03_Edit_BTN"})
        EXPECT_FALSE(Main_Form->FindComponentAs<TControl>(name)->Enabled) << name;
}

TEST_F(XpGateTest, AnAdministratorStarts) {
    // A fixed yes keeps the result independent of the account the tests run under.
    SetAdminTokenCheck([] { return true; });
    CreateForms();
    EXPECT_TRUE(g_isAdminUser);
    EXPECT_TRUE(g_isXpOrLater);
    EXPECT_FALSE(m_application->Terminated());
}

} // namespace
