// OrvMedia.dll against the Native Wifi stand-in with eleven WLAN adapters, one more than the
// library's table of interface descriptions holds.
#include <cstring>
#include <string>

#include "orvmedia/tests/wlan_session_fixture.h"

namespace {

constexpr int kPoison = static_cast<int>(0xdeadbeef);

class InterfaceCap : public OrvMediaSessionTest {
protected:
    static void SetUpTestSuite() { LoadDllAndWindow(false); }
};

TEST_F(InterfaceCap, EnumerationWritesTheFirstTenDescriptions) {
    char out[4096];
    std::memset(out, 0x5A, sizeof out);
    ASSERT_EQ(10, dll_->EnumInterface(out));
    // Builds the whole expected buffer: the first adapter has its own name, numbers 2 to 10 are
    // generated, and each description ends in a NUL.
    std::string expected = std::string(kAdapter) + '\0';
    for (int i = 2; i <= 10; ++i) {
        expected += "Wireless Adapter " + std::to_string(i) + '\0';
    }
    EXPECT_EQ(expected, std::string(out, expected.size()));
    // The byte right after the tenth NUL keeps its fill, so neither an eleventh name nor a closing
    // extra NUL was written.
    EXPECT_EQ(0x5A, out[expected.size()]) << "the eleventh description was written";
}

TEST_F(InterfaceCap, TheEleventhInterfaceCanStillBeSelected) {
    char out[4096];
    ASSERT_EQ(10, dll_->EnumInterface(out));
    ASSERT_EQ(0, dll_->SelectInterface("Wireless Adapter 11", window_));
    int connected = kPoison;
    EXPECT_EQ(0, dll_->IsConnect(&connected)) << "the service knows the selected interface";
    EXPECT_EQ(0, connected);
    // There is no twelfth adapter, yet SelectInterface returns 0 for it as well; that the earlier
    // selection survived shows in IsConnect still succeeding.
    ASSERT_EQ(0, dll_->SelectInterface("Wireless Adapter 12", window_));
    connected = kPoison;
    EXPECT_EQ(0, dll_->IsConnect(&connected)) << "a failed match keeps the interface selected before";
}

} // namespace
