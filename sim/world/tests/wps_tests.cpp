/*
 * Drives the simulated Wi-Fi Protected Setup through the same calls a client makes: choose a
 * method, start a session, then poll until it reports done. Control commands play the outside
 * world, such as a button pressed on an access point or a PIN typed into it. They write to shared
 * state, so some tests build a second World on that state to show that a change reaches it. The
 * order matters: a session needs an opened adapter, and the method has to be set before the start,
 * because the start picks its PIN by method.
 */
#include <gtest/gtest.h>

#include "sim/world/tests/world_fixture.h"
#include "sim/world/wps_pin.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The table mixes eight-digit PINs, whose last digit is a checksum, with a four-digit PIN that is
// accepted without one. For 1234567 the weighted sum is 3*(1+3+5+7) + (2+4+6) = 60, so the check
// digit is 0 and 12345670 is valid while 12345671 is not.
TEST(WpsPin, Checksums) {
    struct Case {
        const char* pin;
        bool valid;
    };
    const Case kCases[] = {
        {"12345670", true}, {"12345671", false},  {"49226874", true},  {"00000000", true},
        {"1234", true},     {"123456789", false}, {"1234567a", false}, {"", false},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.valid, WpsPinValid(c.pin)) << c.pin;
    EXPECT_EQ(0, WpsPinChecksum(1234567));
    // PINs made from a seed must pass the validity check whatever the seed, including 0 and seeds
    // with more than seven digits.
    for (unsigned seed : {0u, 1u, 4242u, 9999999u, 123456789u})
        EXPECT_TRUE(WpsPinValid(WpsPinFromSeed(seed))) << seed;
}

// Stops at the first finished result, because a finished session is inactive and a further poll
// would return an empty result in its place. When the limit runs out, the caller gets the last
// unfinished result and can inspect its state. The limit must exceed the scenario's wpsPolls for a
// good session to finish.
WpsResult PollUntilDone(World& world, int limit) {
    WpsResult r;
    for (int i = 0; i < limit && !r.done; ++i)
        r = world.WpsPoll();
    return r;
}

// Follows one session from the first poll, which names the chosen access point, to the credential
// copied from the scenario's network. Finishing also ends the session, hence the last check.
TEST(Wps, PushButtonSessionDeliversTheCredential) {
    WorldFixture f;
    f.Open();
    ASSERT_EQ("", f.world->Control("wps HomeNet-AES pbc"));
    f.world->WpsSetMethod(2);
    ASSERT_TRUE(f.world->WpsStart(""));
    WpsResult first = f.world->WpsPoll();
    EXPECT_FALSE(first.done);
    EXPECT_EQ(kWpsStateApSelected, first.state);
    EXPECT_EQ("HomeNet-AES", first.apName);
    WpsResult r = PollUntilDone(*f.world, 10);
    ASSERT_TRUE(r.done);
    EXPECT_STREQ("HomeNet-AES", r.credential.Ssid);
    EXPECT_EQ(kWpsAuthWpa2Psk, r.credential.Authentication);
    EXPECT_EQ(kWpsEncryptAes, r.credential.Encryption);
    EXPECT_STREQ("correct horse battery", r.credential.Key);
    EXPECT_FALSE(f.world->WpsActive());
}

// Without an access point in push-button mode there is no target, so each poll reports the survey
// state and the session neither advances nor fails.
TEST(Wps, PushButtonWithoutAnApKeepsSurveying) {
    WorldFixture f;
    f.Open();
    f.world->WpsSetMethod(2);
    ASSERT_TRUE(f.world->WpsStart(""));
    for (int i = 0; i < 10; ++i) {
        WpsResult r = f.world->WpsPoll();
        ASSERT_FALSE(r.done);
        EXPECT_EQ(kWpsStateApSurvey, r.state);
    }
}

// Two access points in push-button mode block the session, since it can't tell which one the user
// meant. The overlap is checked after the start because WpsOverlap reports nothing for an inactive
// session. Polls spent in overlap don't count as progress and don't end the session, so it
// completes once one access point goes idle.
TEST(Wps, TwoPushButtonApsOverlap) {
    WorldFixture f;
    f.Open();
    ASSERT_EQ("", f.world->Control("wps HomeNet-AES pbc"));
    ASSERT_EQ("", f.world->Control("wps CafeFree pbc"));
    f.world->WpsSetMethod(2);
    ASSERT_TRUE(f.world->WpsStart(""));
    EXPECT_TRUE(f.world->WpsOverlap());
    EXPECT_FALSE(PollUntilDone(*f.world, 10).done);
    ASSERT_EQ("", f.world->Control("wps CafeFree idle"));
    EXPECT_FALSE(f.world->WpsOverlap());
    EXPECT_TRUE(PollUntilDone(*f.world, 10).done);
}

TEST(Wps, PinSessions) {
    // apPin: the PIN the access point's registrar holds (for method 1, the device's PIN the
    // user typed into it).
    struct Case {
        const char* name;
        int method;
        const char* apMode;
        const char* apPin;
        const char* pin;
        // start is what WpsStart should return and done is whether polling ends in a credential. A
        // wrong PIN starts normally and fails during the exchange, while a bad checksum is refused
        // at the start.
        bool start;
        bool done;
    };
    const Case kCases[] = {
        {"device PIN entered at the AP", 1, "pin", "12345670", "", true, true},
        {"device PIN not entered", 1, "pin", "49226874", "", true, false},
        {"AP PIN given", 6, "idle", "49226874", "49226874", true, true},
        {"wrong AP PIN", 6, "idle", "49226874", "12345670", true, false},
        {"bad checksum", 6, "idle", "49226874", "49226875", false, false},
        {"AP not waiting for a PIN", 1, "idle", "12345670", "", true, false},
    };
    for (const Case& c : kCases) {
        Scenario scenario = DefaultScenario();
        // The PIN goes into the scenario before the fixture builds its World from it. Index 3 is
        // HomeNet-AES in the default scenario.
        scenario.networks[3].wpsPin = c.apPin;
        WorldFixture f(scenario);
        f.Open();
        ASSERT_EQ("", f.world->Control(std::string("wps HomeNet-AES ") + c.apMode));
        f.world->WpsSetMethod(c.method);
        // Method 6 names its access point, which lets an idle one be the target. Method 1 names
        // none, so the session looks for a network in PIN mode and keeps surveying in the last
        // row.
        f.world->WpsSelect(c.method == 6 ? "HomeNet-AES" : "", std::nullopt);
        // An empty PIN with method 1 makes the session use the device's own PIN, 12345670 in this
        // scenario, which is why the first row succeeds and the second does not.
        EXPECT_EQ(c.start, f.world->WpsStart(c.pin)) << c.name;
        EXPECT_EQ(c.done, PollUntilDone(*f.world, 10).done) << c.name;
    }
}

// The PIN the user types into the access point: `wps-pin` gives its registrar that PIN for every
// world on the shared state, so a device-PIN session then succeeds.
TEST(Wps, PinTypedIntoTheAccessPointIsSharedState) {
    WorldFixture f;
    f.Open();
    ASSERT_EQ("", f.world->Control("wps HomeNet-AES pin"));
    const std::string devicePin = f.world->NewDevicePin();
    f.world->WpsSetMethod(1);
    ASSERT_TRUE(f.world->WpsStart(""));
    EXPECT_FALSE(PollUntilDone(*f.world, 10).done) << "the access point holds the scenario's PIN";
    ASSERT_EQ("", f.world->Control("wps-pin HomeNet-AES " + devicePin));
    // The second World shares nothing with the first but the clock and the shared state, so the
    // PIN it reads must have come from there.
    World other(DefaultScenario(), f.clock, f.shared);
    EXPECT_EQ(devicePin, other.NetworkWpsPin(3));
    // The failed session is still active with its poll count used up. Stopping and starting again
    // resets the count but keeps the device PIN, which now matches.
    f.world->WpsStop();
    ASSERT_TRUE(f.world->WpsStart(""));
    EXPECT_TRUE(PollUntilDone(*f.world, 10).done);
    // The command wants an eight-digit PIN with a good checksum and a known network. It is
    // stricter than WpsPinValid, which accepts 1234.
    for (const char* bad :
         {"wps-pin HomeNet-AES 12345671", "wps-pin HomeNet-AES 1234", "wps-pin Nowhere 12345670"})
        EXPECT_NE("", f.world->Control(bad)) << bad;
}

// The credential of a WEP network names its default key by index 0-3.
TEST(Wps, WepCredentialCarriesTheKeyIndexFromZero) {
    WorldFixture f;
    f.Open();
    ASSERT_EQ("", f.world->Control("wps OldHome pbc"));
    f.world->WpsSetMethod(2);
    ASSERT_TRUE(f.world->WpsStart(""));
    WpsResult r = PollUntilDone(*f.world, 10);
    ASSERT_TRUE(r.done);
    EXPECT_EQ(kWpsEncryptWep, r.credential.Encryption);
    EXPECT_EQ(0u, r.credential.DefaultKeyIndex) << "default_key = 1 of the scenario";
    EXPECT_STREQ("1A2B3C4D5E", r.credential.WepKeyText[0]);
    // The second key's 26 digits fill the field and leave no terminator, so the length is given
    // explicitly instead of comparing it as a C string.
    EXPECT_EQ("01B61451588FBF898E73BC5A53", std::string(r.credential.WepKeyText[1], 26)) << "all 26 digits";
}

// The button lives in shared state, so no adapter has to be opened. Reading it does not release
// it; it stays pressed until it is set to false.
TEST(Wps, HardwareButtonIsSharedState) {
    WorldFixture f;
    EXPECT_FALSE(f.world->HardwareButtonPressed());
    ASSERT_EQ("", f.world->Control("wps-button"));
    EXPECT_TRUE(f.world->HardwareButtonPressed());
    f.world->SetHardwareButton(false);
    EXPECT_FALSE(f.world->HardwareButtonPressed());
}

// Builds the settings a registrar hands to an access point. The record starts zeroed, so a WEP key
// copied without its terminator still ends at a zero byte when it is shorter than the field. The
// key has to fit its field.
WpsCredential RegistrarCredential(const char* ssid, uint32_t auth, uint32_t enc, const char* key) {
    WpsCredential c{};
    std::snprintf(c.Ssid, sizeof c.Ssid, "%s", ssid);
    c.Authentication = auth;
    c.Encryption = enc;
    if (enc == kWpsEncryptWep)
        std::memcpy(c.WepKeyText[0], key, std::strlen(key));
    else
        std::snprintf(c.Key, sizeof c.Key, "%s", key);
    return c;
}

// Configuring an access point: the PIN must be the access point's; it then runs the settings the
// registrar was given, for every world on the shared state, and a matching link succeeds.
TEST(WpsRegistrar, ConfiguringTheAccessPointGivesItTheNewSettings) {
    struct Case {
        const char* name;
        const char* pin;
        WpsCredential credential;
        bool done;
        LinkSecurity link;
    };
    const Case kCases[] = {
        {"WPA2-PSK AES", "49226874", RegistrarCredential("Lab", kWpsAuthWpa2Psk, kWpsEncryptAes, "password"),
         true, PskSecurity(NetworkSecurity::Wpa2Psk, kNetCipherAes, "password")},
        {"WEP", "49226874", RegistrarCredential("Lab", kWpsAuthOpen, kWpsEncryptWep, "6162636465"), true,
         WepSecurity(0, "6162636465")},
        {"open", "49226874", RegistrarCredential("Lab", kWpsAuthOpen, kWpsEncryptNone, ""), true,
         OpenSecurity()},
        {"wrong PIN",
         "12345670",
         RegistrarCredential("Lab", kWpsAuthWpa2Psk, kWpsEncryptAes, "password"),
         false,
         {}},
    };
    for (const Case& c : kCases) {
        WorldFixture f;
        f.Open();
        f.world->WpsSetRegistrarCredential(c.credential);
        // Storing the credential must not open a session; that takes WpsStartRegistrar.
        EXPECT_FALSE(f.world->WpsActive()) << c.name << ": the settings start nothing";
        f.world->WpsSelect("HomeNet-AES", f.world->Networks()[3].bssid);
        f.world->WpsSetMethod(kWpsMethodConfigureAp);
        ASSERT_TRUE(f.world->WpsStartRegistrar(c.pin)) << c.name;
        WpsResult r = PollUntilDone(*f.world, 10);
        EXPECT_EQ(c.done, r.done) << c.name;
        // A wrong PIN leaves the session in its error state and must not have written any setting,
        // so the network keeps its old name.
        if (!c.done) {
            EXPECT_EQ(kWpsStateRegistrarError, r.state) << c.name;
            EXPECT_EQ("HomeNet-AES", f.world->Networks()[3].ssid) << c.name;
            continue;
        }
        EXPECT_STREQ("Lab", r.credential.Ssid) << c.name;
        // A World built afterwards applies the stored settings in its constructor, so it shows the
        // new name without an Update.
        World other(DefaultScenario(), f.clock, f.shared);
        EXPECT_EQ("Lab", other.Networks()[3].ssid) << c.name;
        LinkRequest request;
        request.ssid = "Lab";
        request.security = c.link;
        f.LinkAndWait(request);
        EXPECT_TRUE(f.world->Linked()) << c.name;
    }
}

TEST(WpsRegistrar, AddingADeviceWaitsForTheEnrolleeWithItsPin) {
    WorldFixture f;
    f.Open();
    f.world->WpsSetRegistrarCredential(
        RegistrarCredential("HomeNet-AES", kWpsAuthWpa2Psk, kWpsEncryptAes, "correct horse battery"));
    f.world->WpsSetMethod(kWpsMethodAddDevice);
    EXPECT_FALSE(f.world->WpsStartRegistrar("1234567")) << "an 8-digit PIN only";
    ASSERT_TRUE(f.world->WpsStartRegistrar("12345670"));
    std::vector<int> states;
    for (int i = 0; i < 6; ++i)
        states.push_back(f.world->WpsPoll().state);
    // Four UPnP set-up states, 40 to 43, come one per poll. State 44 then repeats until the right
    // enrollee is announced.
    EXPECT_EQ((std::vector<int>{40, 41, 42, 43, 44, 44}), states);
    ASSERT_EQ("", f.world->Control("wps-enrollee 49226874"));
    EXPECT_EQ(kWpsStateWaitEnrollee, f.world->WpsPoll().state) << "another device's PIN";
    ASSERT_EQ("", f.world->Control("wps-enrollee 12345670"));
    // The announced PIN now equals the session's PIN, so this very poll finishes and returns the
    // registrar's own credential.
    WpsResult r = f.world->WpsPoll();
    ASSERT_TRUE(r.done);
    EXPECT_STREQ("HomeNet-AES", r.credential.Ssid);
    EXPECT_EQ("HomeNet-AES", f.world->Networks()[3].ssid) << "adding a device changes no access point";
    EXPECT_NE("", f.world->Control("wps-enrollee 1234"));
}

// The chosen error is taken over when a session starts and repeats on each of its polls. The
// second start finds the request used up and begins with the normal set-up state.
TEST(WpsRegistrar, ChosenErrorStateAppliesToTheNextSessionOnly) {
    for (int state : {401, 405}) {
        WorldFixture f;
        f.Open();
        ASSERT_EQ("", f.world->Control("wps-registrar-error " + std::to_string(state)));
        f.world->WpsSetMethod(kWpsMethodAddDevice);
        ASSERT_TRUE(f.world->WpsStartRegistrar("12345670"));
        EXPECT_EQ(state, f.world->WpsPoll().state);
        EXPECT_EQ(state, f.world->WpsPoll().state);
        f.world->WpsStop();
        ASSERT_TRUE(f.world->WpsStartRegistrar("12345670"));
        EXPECT_EQ(kWpsStateUpnpInitFirst, f.world->WpsPoll().state) << state;
    }
    WorldFixture f;
    for (const char* bad : {"wps-registrar-error 399", "wps-registrar-error 500", "wps-registrar-error x"})
        EXPECT_NE("", f.world->Control(bad)) << bad;
    // Zero is accepted although it lies below the range of error states, unlike 399.
    EXPECT_EQ("", f.world->Control("wps-registrar-error 0"));
}

} // namespace
