/*
 * Checks how link requests to the simulated world end, and when. A test sets up a fixture with its
 * own world and clock, sends a LinkRequest and looks at the phase, the failure and the details of
 * the link. LinkAndWait carries a request through to its outcome, while the timing tests call
 * Link, move the clock by hand and call Update, so they can look just before and just after the
 * delay ends.
 */
#include <gtest/gtest.h>

#include "sim/world/tests/world_fixture.h"

namespace {

struct LinkCase {
    const char* name;
    const char* ssid;
    bool infrastructure;
    LinkSecurity security;
    LinkPhase phase;
    LinkFailure failure;
};

std::vector<LinkCase> Cases() {
    LinkSecurity wrongWepIndex = WepSecurity(2, "1A2B3C4D5E");
    // This is the key that OldHome takes at index 0, so only the index can make the request fail.
    LinkSecurity pmkKey = PskSecurity(NetworkSecurity::Wpa2Psk, kNetCipherAes, "");
    {
        NetworkSpec homeNet;
        homeNet.ssid = "HomeNet-AES";
        homeNet.passphrase = "correct horse battery";
        // The key is worked out from the network name as well as the passphrase, so the spec needs
        // both. The request itself has an empty passphrase and must link by the key alone.
        pmkKey.pmk = NetworkPsk(homeNet);
        pmkKey.hasPmk = true;
    }
    LinkSecurity dot1x;
    dot1x.kind = NetworkSecurity::Wpa2;
    dot1x.eapIdentity = "alice";
    dot1x.eapPassword = "wonderland";
    // Differs from the accepted login in the password alone, which must end as AuthRejected.
    LinkSecurity dot1xWrong = dot1x;
    dot1xWrong.eapPassword = "looking-glass";
    // Rows for one network change little at a time. For Office-TKIP the passphrase ending in 2010
    // gives WrongKey, but the right one with the AES cipher gives SecurityMismatch, so a wrong
    // cipher is not reported as a bad key. A name such as MyOwnCell links as a new ad hoc cell,
    // while Nowhere as infrastructure is NotFound. With an empty name, a key that fits no network
    // is NotFound and not WrongKey.
    return {
        {"open", "CafeFree", true, OpenSecurity(), LinkPhase::Linked, LinkFailure::None},
        {"open to WEP", "OldHome", true, OpenSecurity(), LinkPhase::Failed, LinkFailure::SecurityMismatch},
        {"WEP 64 right", "OldHome", true, WepSecurity(0, "1A2B3C4D5E"), LinkPhase::Linked, LinkFailure::None},
        {"WEP 64 wrong", "OldHome", true, WepSecurity(0, "1A2B3C4D5F"), LinkPhase::Failed,
         LinkFailure::WepKeyMismatch},
        {"WEP 128 right", "OldHome", true, WepSecurity(1, "0102030405060708090A0B0C0D"), LinkPhase::Linked,
         LinkFailure::None},
        {"WEP 128 wrong", "OldHome", true, WepSecurity(1, "0102030405060708090A0B0C0E"), LinkPhase::Failed,
         LinkFailure::WepKeyMismatch},
        {"WEP unknown index", "OldHome", true, wrongWepIndex, LinkPhase::Failed, LinkFailure::WepKeyMismatch},
        {"WPA-PSK TKIP right", "Office-TKIP", true,
         PskSecurity(NetworkSecurity::WpaPsk, kNetCipherTkip, "tkip-secret-2009"), LinkPhase::Linked,
         LinkFailure::None},
        {"WPA-PSK TKIP wrong", "Office-TKIP", true,
         PskSecurity(NetworkSecurity::WpaPsk, kNetCipherTkip, "tkip-secret-2010"), LinkPhase::Failed,
         LinkFailure::WrongKey},
        {"WPA-PSK AES cipher", "Office-TKIP", true,
         PskSecurity(NetworkSecurity::WpaPsk, kNetCipherAes, "tkip-secret-2009"), LinkPhase::Failed,
         LinkFailure::SecurityMismatch},
        {"WPA2 to WPA network", "Office-TKIP", true,
         PskSecurity(NetworkSecurity::Wpa2Psk, kNetCipherTkip, "tkip-secret-2009"), LinkPhase::Failed,
         LinkFailure::SecurityMismatch},
        {"WPA2-PSK AES right", "HomeNet-AES", true,
         PskSecurity(NetworkSecurity::Wpa2Psk, kNetCipherAes, "correct horse battery"), LinkPhase::Linked,
         LinkFailure::None},
        {"WPA2-PSK AES wrong", "HomeNet-AES", true,
         PskSecurity(NetworkSecurity::Wpa2Psk, kNetCipherAes, "correct horse battery!"), LinkPhase::Failed,
         LinkFailure::WrongKey},
        {"WPA2-PSK by key", "HomeNet-AES", true, pmkKey, LinkPhase::Linked, LinkFailure::None},
        {"short passphrase", "HomeNet-AES", true,
         PskSecurity(NetworkSecurity::Wpa2Psk, kNetCipherAes, "short"), LinkPhase::Failed,
         LinkFailure::WrongKey},
        {"ad hoc join", "LanParty", false, OpenSecurity(), LinkPhase::Linked, LinkFailure::None},
        {"ad hoc name as infrastructure", "LanParty", true, OpenSecurity(), LinkPhase::Failed,
         LinkFailure::NotFound},
        {"ad hoc new cell", "MyOwnCell", false, OpenSecurity(), LinkPhase::Linked, LinkFailure::None},
        {"hidden by SSID", "Backroom", true,
         PskSecurity(NetworkSecurity::Wpa2Psk, kNetCipherAes, "hidden-but-here"), LinkPhase::Linked,
         LinkFailure::None},
        {"802.1X right", "Corp-1X", true, dot1x, LinkPhase::Linked, LinkFailure::None},
        {"802.1X wrong", "Corp-1X", true, dot1xWrong, LinkPhase::Failed, LinkFailure::AuthRejected},
        {"not in range", "Nowhere", true, OpenSecurity(), LinkPhase::Failed, LinkFailure::NotFound},
        {"any network, open", "", true, OpenSecurity(), LinkPhase::Linked, LinkFailure::None},
        {"any network, a key no network takes", "", true,
         PskSecurity(NetworkSecurity::Wpa2Psk, kNetCipherAes, "nobody-uses-this"), LinkPhase::Failed,
         LinkFailure::NotFound},
    };
}

TEST(Association, SecurityTable) {
    for (const LinkCase& c : Cases()) {
        // A new world for each row keeps a link or a failure from reaching the next one.
        WorldFixture f;
        f.Open();
        LinkRequest request;
        request.ssid = c.ssid;
        request.infrastructure = c.infrastructure;
        request.security = c.security;
        f.LinkAndWait(request);
        EXPECT_EQ(c.phase, f.world->Phase()) << c.name << ": " << LinkFailureName(f.world->Failure());
        EXPECT_EQ(c.failure, f.world->Failure()) << c.name << ": " << LinkFailureName(f.world->Failure());
        // The flag must be set for this failure and clear for every other outcome, success
        // included.
        EXPECT_EQ(c.failure == LinkFailure::WepKeyMismatch, f.world->WepKeyMismatch()) << c.name;
    }
}

// The request leaves ssid empty, yet the world's current request must name the network that was
// picked, so a caller can tell where it ended up.
TEST(Association, AnyNetworkReportsTheNetworkItJoined) {
    WorldFixture f;
    f.Open();
    LinkRequest request;
    request.infrastructure = true;
    f.LinkAndWait(request);
    ASSERT_EQ(LinkPhase::Linked, f.world->Phase()) << LinkFailureName(f.world->Failure());
    EXPECT_EQ("CafeFree", f.world->CurrentRequest().ssid);
}

// Pins the delay at 1500 ms from both sides: 1499 is still Connecting, and one more gives Linked.
TEST(Association, LinkComesUpAfterTheDelay) {
    WorldFixture f;
    f.Open();
    LinkRequest request;
    request.ssid = "CafeFree";
    f.world->Link(request);
    EXPECT_EQ(LinkPhase::Connecting, f.world->Phase());
    f.clock.Advance(1499);
    f.world->Update();
    EXPECT_EQ(LinkPhase::Connecting, f.world->Phase());
    f.clock.Advance(1);
    f.world->Update();
    EXPECT_EQ(LinkPhase::Linked, f.world->Phase());
    EXPECT_EQ("02:5A:B0:10:00:01", MacText(f.world->CurrentBssid()));
    EXPECT_EQ(1, f.world->CurrentChannel());
}

// The association is under way (the driver's busy state) exactly while the link-up delay
// runs on an open adapter with its radio on.
TEST(Association, UnderWayOnlyDuringTheLinkUpDelay) {
    struct Case {
        const char* name;
        const char* before; // control command applied before the link request, or null
        const char* ssid;
        uint64_t afterMs;
        bool associating;
        LinkPhase phase;
    };
    // Phase and Associating are checked apart because they can differ: with the radio off or the
    // adapter unplugged the phase stays Connecting while no association is under way.
    const Case kCases[] = {
        {"just asked", nullptr, "CafeFree", 0, true, LinkPhase::Connecting},
        {"nearly done", nullptr, "CafeFree", 1499, true, LinkPhase::Connecting},
        {"delay over", nullptr, "CafeFree", 1500, false, LinkPhase::Linked},
        {"zero delay", "link-delay 0", "CafeFree", 0, false, LinkPhase::Linked},
        {"radio off", "hw-radio off", "CafeFree", 0, false, LinkPhase::Connecting},
        {"unplugged", "unplug", "CafeFree", 0, false, LinkPhase::Connecting},
        {"no such network", nullptr, "Nowhere", 1500, false, LinkPhase::Failed},
    };
    for (const Case& c : kCases) {
        WorldFixture f;
        f.Open();
        if (c.before) {
            // An empty answer means the command was taken; after a refused one the row would only
            // test the ordinary case.
            ASSERT_EQ("", f.world->Control(c.before)) << c.name;
        }
        LinkRequest request;
        request.ssid = c.ssid;
        f.world->Link(request);
        f.clock.Advance(c.afterMs);
        f.world->Update();
        EXPECT_EQ(c.associating, f.world->Associating()) << c.name;
        EXPECT_EQ(c.phase, f.world->Phase()) << c.name;
    }
}

TEST(Association, ZeroDelayLinksAtOnce) {
    WorldFixture f;
    f.Open();
    ASSERT_EQ("", f.world->Control("link-delay 0"));
    LinkRequest request;
    request.ssid = "CafeFree";
    // No Update follows, so the link has to be up as soon as Link returns.
    f.world->Link(request);
    EXPECT_TRUE(f.world->Linked());
}

TEST(Association, BssidPinsTheAccessPoint) {
    WorldFixture f;
    f.Open();
    LinkRequest request;
    request.ssid = "CafeFree";
    // CafeFree is at the address ending in 01, so the name matches and the address does not. The
    // request must fail and not fall back to the name.
    ParseMac("02:5A:B0:10:00:02", request.bssid);
    f.LinkAndWait(request);
    EXPECT_EQ(LinkFailure::NotFound, f.world->Failure());
}

TEST(Association, NoLinkWithoutAnOpenAdapter) {
    // The fixture is not opened here, and the request alone must not bring up a link.
    WorldFixture f;
    LinkRequest request;
    request.ssid = "CafeFree";
    f.LinkAndWait(request);
    EXPECT_FALSE(f.world->Linked());
}

} // namespace
