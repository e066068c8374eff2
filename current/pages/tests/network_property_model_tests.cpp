/*
 * Exercises the model behind the network property editor without a window, from filling its lists
 * to storing a profile record. A test plays the user: it writes a value into the view and then
 * calls the matching handler, because the model reacts to the handler and not to the write. OnOK
 * checks the view and either stores it in the record or reports one message box, which the fake
 * environment collects. Order matters: the ad hoc setting decides the authentication entries, and
 * the authentication decides the encryption entries. Other tests go the opposite way, loading a
 * record and reading what the view then shows.
 */
#include "current/pages/network_property_model.h"

#include "common/sha1.h"
#include "current/engine/link/tests/wipe_recorder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Answers the model's questions from public fields, so a test can change a setting between two
// loads. Message boxes are kept in order instead of being shown.
class FakeEnvironment : public EditorEnvironment {
public:
    bool ApMode() override { return apMode; }
    int ChipCode() override { return chipCode; }
    int OsCode() override { return osCode; }
    int CurrentChannel() override { return 6; }
    bool AutoChannel() override { return autoChannel; }
    bool AsteriskOffered() override { return asteriskOffered; }
    // Ignores the passphrase and writes bytes that name their own place: key i holds 0x10 * i + b,
    // so key 2 is 20 21 22 23 24. Only the first 5 of the 16 bytes in each row are written, the
    // size of a 40-bit key.
    void Passphrase64(const std::string& passphrase, uint8_t keys[4][16]) override {
        for (int i = 0; i < 4; ++i)
            for (int b = 0; b < 5; ++b)
                keys[i][b] = static_cast<uint8_t>(0x10 * i + b);
    }
    // Yields one key, A0 to AC, where the 64-bit variant yields four. The high nibble tells the
    // two apart in the results.
    void Passphrase128(const std::string& passphrase, uint8_t key[13]) override {
        for (int b = 0; b < 13; ++b)
            key[b] = static_cast<uint8_t>(0xA0 + b);
    }
    std::vector<std::string> CertificateNames() override { return certificates; }
    // Handing back the fallback makes the built-in English texts the ones that the tests compare
    // with.
    std::string Text(const char*, const char*, const char* fallback) override { return fallback; }
    void ShowBox(const EditorBox& box) override { boxes.push_back(box); }

    bool apMode = false;
    int chipCode = 1;
    int osCode = 108;
    bool autoChannel = false;
    bool asteriskOffered = true;
    std::vector<std::string> certificates = {"user-a", "user-b"};
    std::vector<EditorBox> boxes;
};

// Tests refer to these by position: channel 6 is entry 1 and channel 11 is entry 2. Channel 36
// brings in a 5 GHz frequency.
const std::vector<uint8_t> kChannels = {1, 6, 11, 36};

// Joins a fake environment to a model that is already initialized, so the settings a test changes
// in env take effect at the next load or reset. The helpers pair each view change with its
// handler.
struct Editor {
    explicit Editor(EditorSwitches switches = {}) : model(env, SecurityTexts{}, switches) {
        model.Initialize(kChannels);
    }
    EditorView& v() { return model.View(); }
    const ProfileRecord& r() const { return model.Record(); }
    // A fatal assertion leaves only this helper, not the calling test. If the entry is not in the
    // list, the failure is recorded, the handler is not called and the test goes on with the old
    // choice.
    void Authentication(const char* name) {
        ASSERT_TRUE(v().authentication.SelectText(name)) << name;
        model.OnAuthenticationSelChange();
    }
    void Encryption(const char* name) {
        ASSERT_TRUE(v().encryption.SelectText(name)) << name;
        model.OnEncryptionSelChange();
    }
    void AdHoc(bool on) {
        v().adHoc = on;
        model.OnAdHoc();
    }
    // Focus comes before the text, as it does for a user. Both boxes get the same text so that the
    // confirmation check passes; tests that need a mismatch fill the boxes themselves.
    void Passphrase(const std::string& text) {
        model.OnPassphraseSetFocus();
        v().passphrase = text;
        v().passphraseConfirm = text;
    }

    // Must stay declared before model: members are constructed in declaration order and destroyed
    // in reverse, and the model's constructor is handed env.
    FakeEnvironment env;
    NetworkPropertyModel model;
};

// Computes the expected WPA key independently of the model, with the SSID as salt and 4096 rounds.
// One SHA-1 block gives 20 bytes, so the 32-byte key is all of block 1 and the first 12 bytes of
// block 2.
std::vector<uint8_t> Pbkdf2(const std::string& passphrase, const std::string& ssid) {
    uint8_t block1[kSha1DigestSize], block2[kSha1DigestSize];
    const auto* salt = reinterpret_cast<const uint8_t*>(ssid.data());
    Pbkdf2Sha1Block(passphrase.data(), int(passphrase.size()), salt, int(ssid.size()), 4096, 1, block1);
    Pbkdf2Sha1Block(passphrase.data(), int(passphrase.size()), salt, int(ssid.size()), 4096, 2, block2);
    std::vector<uint8_t> key(block1, block1 + kSha1DigestSize);
    key.insert(key.end(), block2, block2 + (kPskSize - kSha1DigestSize));
    return key;
}

} // namespace

TEST(AuthKind, JudgesTheEntryByItsText) {
    SecurityTexts texts;
    struct Case {
        const char* entry;
        bool adHoc;
        int kind;
    };
    // Matching is exact, including case, and depends on the mode: kind 3 is "WPA2-PSK" in
    // infrastructure but "WPA2-Personal" in ad hoc, and each name is unknown (-1) in the other
    // mode.
    static const Case kCases[] = {
        {"Open System", false, 0},  {"Shared Key", false, 1},     {"WPA-PSK", false, 2},
        {"WPA2-PSK", false, 3},     {"WPA 802.1X", false, 4},     {"WPA2 802.1X", false, 5},
        {"WEP 802.1x", false, 6},   {"WPA2-Personal", false, -1}, {"Open System", true, 0},
        {"WPA2-Personal", true, 3}, {"WPA2-PSK", true, -1},       {"wpa-psk", false, -1},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(AuthKind(c.entry, c.adHoc, texts), c.kind) << c.entry << " ad hoc " << c.adHoc;
}

TEST(NetworkPropertyModel, NewProfileShowsTheInfrastructureChoices) {
    Editor e;
    std::vector<std::string> expected = {"Open System", "Shared Key",  "WPA-PSK",   "WPA2-PSK",
                                         "WPA 802.1X",  "WPA2 802.1X", "WEP 802.1x"};
    EXPECT_EQ(e.v().authentication.items, expected);
    EXPECT_EQ(e.v().authentication.SelectedText(), "Open System");
    EXPECT_EQ(e.v().encryption.items, (std::vector<std::string>{"Disabled", "WEP"}));
    // Single-digit channels are padded with a second space so that the frequencies line up with
    // those of two-digit channels.
    EXPECT_EQ(e.v().channel.items[0], "1  (2412MHz)");
    EXPECT_EQ(e.v().channel.items[3], "36 (5180MHz)");
    // A new profile starts in infrastructure mode, where the channel is not the user's to choose.
    EXPECT_FALSE(e.v().Control(IDC_NP_CHANNEL).enabled);
    EXPECT_FALSE(e.v().Control(IDC_NP_AUTO_CHANNEL).shown);
}

TEST(NetworkPropertyModel, Wpa2SwitchOffLeavesOutTheWpa2Entries) {
    EditorSwitches switches;
    switches.wpa2Disabled = true;
    Editor e(switches);
    // Both WPA2 entries go, the pre-shared key one and the 802.1X one, and the rest keep their
    // order.
    EXPECT_EQ(e.v().authentication.items,
              (std::vector<std::string>{"Open System", "Shared Key", "WPA-PSK", "WPA 802.1X", "WEP 802.1x"}));
}

TEST(NetworkPropertyModel, StoredRecordsOfEachKind) {
    struct Case {
        const char* name;
        bool adHoc;
        const char* authentication;
        const char* encryption; // nullptr: the list's own choice
        uint32_t flags;
        int cipherCode, keyMgmtCode;
        const char* storedName;
    };
    // The flags add up from the choices. WPA2-PSK with AES is 0x001 for privacy, 0x006 for the
    // authentication, 0x008 for infrastructure and 0xC00 for the cipher, together 0xC0F. The ad
    // hoc row lacks 0x008 and gives 0xC07; without encryption only 0x008 remains. The ad hoc row
    // also has no profile name, so the SSID is stored as the name.
    static const Case kCases[] = {
        {"Home", false, "WPA2-PSK", "AES", 0xC0F, 0x10, 0x40, "Home"},
        {"Home", false, "WPA-PSK", "TKIP", 0x80D, 4, 4, "Home"},
        {"Home", false, "WPA-PSK", "AES", 0xC0D, 0x10, 4, "Home"},
        {"Home", false, "Shared Key", "WEP", 0x40B, 0, 0, "Home"},
        {"Home", false, "Open System", "WEP", 0x409, 0, 0, "Home"},
        {"Home", false, "Open System", "Disabled", 0x008, 0, 0, "Home"},
        {"", true, "WPA2-Personal", nullptr, 0xC07, 0x10, 0x40, "HomeNet"},
    };
    for (const Case& c : kCases) {
        Editor e;
        e.v().profileName = c.name;
        e.v().ssid = "HomeNet";
        // The mode has to be set before the authentication, because "WPA2-Personal" is listed only
        // in ad hoc mode.
        e.AdHoc(c.adHoc);
        e.Authentication(c.authentication);
        if (c.encryption)
            e.Encryption(c.encryption);
        // Every row gets both a passphrase and a WEP key, so one loop serves all kinds. OnOK must
        // use the one its authentication calls for and not complain about the other.
        e.Passphrase("password123");
        e.v().key = e.v().keyConfirm = "0011223344";
        ASSERT_TRUE(e.model.OnOK()) << c.authentication << " boxes " << e.env.boxes.size();
        const ProfileRecord& r = e.r();
        EXPECT_EQ(r.Flags.Bits, c.flags) << c.authentication << "/" << (c.encryption ? c.encryption : "");
        EXPECT_EQ(r.CipherCode[0], c.cipherCode) << c.authentication;
        EXPECT_EQ(r.CipherCode[1], c.cipherCode) << c.authentication;
        EXPECT_EQ(r.KeyMgmtCode, c.keyMgmtCode) << c.authentication;
        EXPECT_STREQ(r.ProfileName, c.storedName);
        EXPECT_STREQ(r.Ssid, "HomeNet");
        EXPECT_TRUE(e.env.boxes.empty());
    }
}

TEST(NetworkPropertyModel, Wpa2PskRecordInFull) {
    Editor e;
    e.v().profileName = "Home";
    e.v().ssid = "HomeNet";
    e.Authentication("WPA2-PSK");
    e.Encryption("AES");
    e.Passphrase("password123");
    // A copy, not a reference: OnOK changes the record, and the comparison at the end needs the
    // bytes from before.
    ProfileRecord before = e.r();
    ASSERT_TRUE(e.model.OnOK());
    const ProfileRecord& r = e.r();
    EXPECT_EQ(r.Flags.Bits, 0xC0Fu);
    // Nothing selected a channel, so the first entry of the list is stored.
    EXPECT_EQ(r.Channel, kChannels[0]);
    EXPECT_EQ(r.WpaDataFlag, 2);
    EXPECT_STREQ(r.Passphrase, "password123");
    EXPECT_EQ(r.PassphraseLength, 11);
    std::vector<uint8_t> pmk = Pbkdf2("password123", "HomeNet");
    EXPECT_EQ(0, std::memcmp(r.Pmk, pmk.data(), kPskSize));
    // The key fills exactly its field: the identity after it is as it was.
    EXPECT_EQ(0, std::memcmp(r.EapIdentity, before.EapIdentity, sizeof r.EapIdentity));
}

TEST(NetworkPropertyModel, CipherFollowsTheShownEntry) {
    // Ad hoc, then WPA2-Personal, then back to infrastructure: the list shows "AES" alone.
    Editor e;
    e.v().profileName = "Home";
    e.v().ssid = "HomeNet";
    e.AdHoc(true);
    e.Authentication("WPA2-Personal");
    e.AdHoc(false);
    // The choice survives the mode change under its infrastructure name instead of falling back to
    // the first entry.
    EXPECT_EQ(e.v().authentication.SelectedText(), "WPA2-PSK");
    EXPECT_EQ(e.v().encryption.SelectedText(), "AES");
    e.Passphrase("password123");
    ASSERT_TRUE(e.model.OnOK());
    // The code 0x10 and the flag value 3 both stand for AES. Checking both catches a cipher taken
    // from a list position that no longer matches the text.
    EXPECT_EQ(e.r().CipherCode[0], 0x10);
    EXPECT_EQ(e.r().Flags.Cipher(), 3u);
}

TEST(NetworkPropertyModel, FailedChecksShowTheirBox) {
    struct Case {
        const char* label;
        const char* name;
        std::string ssid;
        bool adHoc;
        const char* authentication;
        std::string passphrase, confirm;
        const char* title;
        const char* text;
        // Set for the rows where the SSID is too long: there even the valid profile name must not
        // reach the record.
        bool recordUntouched = false;
    };
    // Being 64 characters long, this text is judged as hex digits, and the single G makes it
    // invalid.
    std::string badHex(64, 'a');
    badHex[10] = 'G';
    // Each row breaks one rule and keeps the other fields acceptable, so the box shown belongs to
    // that rule. The texts with a control character or a tab have 9 characters, so it is their
    // content and not their length that is refused. In ad hoc mode the profile name may be empty,
    // and the missing SSID is what gets reported.
    const Case kCases[] = {
        {"short", "Home", "HomeNet", false, "WPA2-PSK", "1234567", "1234567", "Wireless configuration",
         "You must set key with 8 characters at least!"},
        {"differs", "Home", "HomeNet", false, "WPA2-PSK", "password123", "password124",
         "Wireless configuration", "Confirm network key does not match !"},
        {"hex", "Home", "HomeNet", false, "WPA2-PSK", badHex, badHex, "Wireless configuration",
         "WPA(2)-PSK passphrase invalid: \nPassphrase must be 64 Hexadecimal or 8 to 63 ASCII characters! "
         "\n"},
        {"control character", "Home", "HomeNet", false, "WPA2-PSK", "pass\x01word", "pass\x01word",
         "Wireless configuration",
         "WPA(2)-PSK passphrase invalid: \nPassphrase must be 64 Hexadecimal or 8 to 63 ASCII characters! "
         "\n"},
        {"tab", "Home", "HomeNet", false, "WPA-PSK", "pass\tword", "pass\tword", "Wireless configuration",
         "WPA(2)-PSK passphrase invalid: \nPassphrase must be 64 Hexadecimal or 8 to 63 ASCII characters! "
         "\n"},
        {"too long", "Home", "HomeNet", false, "WPA2-PSK", std::string(65, 'a'), std::string(65, 'a'),
         "Wireless configuration",
         "STA mode passphrase length invalid: \nKey length can not be more than 64! \n"},
        {"ad hoc empty", "", "", true, "Open System", "", "", "Wireless configuration", "SSID  empty !"},
        {"non-ASCII", "Home", "Caf\xE9", false, "Open System", "", "", "Input SSID",
         "SSID must is ASCII !\n"},
        {"SSID of 33", "Home", std::string(33, 's'), false, "Open System", "", "", "Wireless configuration",
         "SSID can not be more than 32 characters !", true},
        {"ad hoc SSID of 33", "", std::string(33, 's'), true, "Open System", "", "", "Wireless configuration",
         "SSID can not be more than 32 characters !", true},
        {"no name", "", "HomeNet", false, "Open System", "", "", "Wireless configuration",
         "Profile name can not be empty !"},
    };
    for (const Case& c : kCases) {
        Editor e;
        e.v().profileName = c.name;
        e.v().ssid = c.ssid;
        e.AdHoc(c.adHoc);
        e.Authentication(c.authentication);
        // The boxes are filled by hand here because the Passphrase helper would make the
        // confirmation equal.
        e.model.OnPassphraseSetFocus();
        e.v().passphrase = c.passphrase;
        e.v().passphraseConfirm = c.confirm;
        EXPECT_FALSE(e.model.OnOK()) << c.label;
        // Exactly one box: checking stops at the first failure. The assertion must be fatal
        // because the next lines index the list.
        ASSERT_EQ(e.env.boxes.size(), 1u) << c.label;
        EXPECT_EQ(e.env.boxes[0].title, c.title) << c.label;
        EXPECT_EQ(e.env.boxes[0].text, c.text) << c.label;
        if (c.recordUntouched) {
            EXPECT_STREQ(e.r().ProfileName, "") << c.label;
            EXPECT_STREQ(e.r().Ssid, "") << c.label;
        }
    }
    // 32 characters are taken whole.
    Editor e;
    e.v().profileName = "Home";
    e.v().ssid = std::string(32, 's');
    ASSERT_TRUE(e.model.OnOK()) << e.env.boxes.size();
    EXPECT_EQ(std::string(e.r().Ssid), std::string(32, 's'));
}

TEST(NetworkPropertyModel, WepKeys) {
    Editor e;
    e.v().profileName = "Home";
    e.v().ssid = "HomeNet";
    e.Authentication("Shared Key");
    // Hex digits are accepted in mixed case, and 10 of them become 5 bytes.
    e.v().key = e.v().keyConfirm = "0a1B2c3D4e";
    ASSERT_TRUE(e.model.OnOK());
    EXPECT_EQ(e.r().WepKeyLength[0], 5);
    const uint8_t expected[5] = {0x0A, 0x1B, 0x2C, 0x3D, 0x4E};
    EXPECT_EQ(0, std::memcmp(e.r().WepKey[0], expected, 5));
    // Only the selected key was typed, so the other three slots must stay empty.
    EXPECT_EQ(e.r().WepKeyLength[1] + e.r().WepKeyLength[2] + e.r().WepKeyLength[3], 0);

    struct Case {
        const char* key;
        const char* confirm;
        const char* text;
        bool ascii = false;
    };
    // An empty key gets a different message in ASCII mode, where lengths are 5 or 13. A
    // confirmation that differs and a digit that is not hex, the final z, both give the general
    // message about hex lengths.
    static const Case kBad[] = {
        {"", "",
         "The network password needs to be 40bits or 104bits depending on your network configuration. \n"
         "This can be entered as 10 or 26 hexadecimal characters. \n"},
        {"", "", "ASCII key length error! It should be 5 or 13.", true},
        {"0a1B2c3D4e", "0a1B2c3D4f",
         "The network password needs to be 40bits or 104bits depending on your network configuration. \n"
         "This can be entered as 10 or 26 hexadecimal characters. \n"},
        {"0a1B2c3D4z", "0a1B2c3D4z",
         "The network password needs to be 40bits or 104bits depending on your network configuration. \n"
         "This can be entered as 10 or 26 hexadecimal characters. \n"},
    };
    for (const Case& c : kBad) {
        Editor bad;
        bad.v().profileName = "Home";
        bad.v().ssid = "HomeNet";
        bad.Authentication("Open System");
        bad.Encryption("WEP");
        // The box is ticked before its handler runs, as a real click would do, and before the key
        // is written.
        if (c.ascii) {
            bad.v().asciiKey = true;
            bad.model.OnAsciiKey();
        }
        bad.v().key = c.key;
        bad.v().keyConfirm = c.confirm;
        EXPECT_FALSE(bad.model.OnOK()) << c.key;
        ASSERT_EQ(bad.env.boxes.size(), 1u) << c.key;
        EXPECT_EQ(bad.env.boxes[0].text, c.text) << c.key << " ascii " << c.ascii;
        EXPECT_EQ(bad.r().WepKeyLength[0], 0) << c.key << ": nothing is stored";
    }
}

// Checks that secrets are overwritten when the editor goes away, using the recorder that keeps
// what each wipe held.
TEST(NetworkPropertyModel, KeysAreWipedWithTheEditor) {
    struct Case {
        const char* authentication;
        const char* secret;
    };
    // The first secret is 10 hex digits, so it is valid as a WEP key; the second is long enough
    // for a passphrase. Each is written into both places, and the authentication decides which one
    // is used.
    static const Case kCases[] = {{"Shared Key", "5eC2e7A1b9"}, {"WPA2-PSK", "Unseen-Words-42"}};
    for (const Case& c : kCases) {
        uint64_t since = 0;
        {
            Editor e;
            e.v().profileName = "Home";
            e.v().ssid = "HomeNet";
            e.Authentication(c.authentication);
            e.v().key = e.v().keyConfirm = c.secret;
            e.Passphrase(c.secret);
            ASSERT_TRUE(e.model.OnOK()) << c.authentication << " boxes " << e.env.boxes.size();
            // Taken after OnOK and still inside the block, so wipes made while storing do not
            // count and those made as the editor is destroyed do.
            since = WipeCount();
        }
        // The key text or passphrase, and the record that holds the key.
        EXPECT_LE(1, WipesHolding(since, std::strlen(c.secret), c.secret)) << c.authentication;
        EXPECT_LE(1, WipesHolding(since, sizeof(ProfileRecord), "")) << c.authentication;
    }
}

// The two lengths take different paths: 64 hex digits are the key itself, while 63 characters go
// through the derivation with the SSID.
TEST(NetworkPropertyModel, PassphrasesOf64And63Characters) {
    std::string hex;
    for (int i = 0; i < 32; ++i)
        hex += "A5";
    // Turns the first byte from A5 into A4, so a key with its bytes in the wrong order would not
    // match.
    hex[1] = '4';
    std::string ascii(63, 'q');
    for (const std::string& passphrase : {hex, ascii}) {
        Editor e;
        e.v().profileName = "Home";
        e.v().ssid = "HomeNet";
        e.Authentication("WPA-PSK");
        e.Passphrase(passphrase);
        ASSERT_TRUE(e.model.OnOK());
        EXPECT_EQ(e.r().PassphraseLength, static_cast<int>(passphrase.size()));
        std::vector<uint8_t> expected(32, 0xA5);
        expected[0] = 0xA4;
        // For 63 characters the literal bytes above are replaced by the derived key.
        if (passphrase.size() == 63)
            expected = Pbkdf2(passphrase, "HomeNet");
        EXPECT_EQ(0, std::memcmp(e.r().Pmk, expected.data(), 32)) << passphrase.size();
    }
}

TEST(NetworkPropertyModel, UnsupportedEapTypesAreRefused) {
    struct Case {
        const char* eapType;
        bool stored;
    };
    // Every type can be selected, and the refusal comes only at OnOK with a single box. TLS and
    // PEAP are the ones that get stored.
    static const Case kCases[] = {
        {"GTC", false}, {"LEAP", false}, {"TTLS", false}, {"TLS", true}, {"PEAP", true}};
    for (const Case& c : kCases) {
        Editor e;
        e.v().profileName = "Office";
        e.v().ssid = "OfficeNet";
        e.Authentication("WPA2 802.1X");
        ASSERT_TRUE(e.v().eapType.SelectText(c.eapType));
        e.model.OnEapTypeSelChange();
        e.v().identity = "me";
        EXPECT_EQ(e.model.OnOK(), c.stored) << c.eapType;
        EXPECT_EQ(e.env.boxes.size(), c.stored ? 0u : 1u) << c.eapType;
        if (!c.stored)
            EXPECT_EQ(e.env.boxes[0].text, kEapNotSupportedText);
        else
            EXPECT_EQ(e.r().KeyMgmtCode, 0x20);
    }
    // The list keeps every entry: the skinned pages select by position.
    Editor e;
    EXPECT_EQ(e.v().eapType.items, (std::vector<std::string>{"GTC", "TLS", "LEAP", "TTLS", "PEAP"}));
}

// Which controls each authentication enables and shows.
TEST(NetworkPropertyModel, ControlsFollowTheAuthentication) {
    struct Row {
        const char* authentication;
        const char* encryption;
        bool keyIndex, hexKeyShown, wpaKeyShown, eapType, identity;
    };
    // The key index is enabled only where the user supplies WEP keys, so not for WEP with 802.1X.
    // The WPA key box takes the place of the hex key box for the pre-shared key kinds alone; the
    // 802.1X rows keep the hex box shown and enable the EAP controls.
    static const Row kRows[] = {
        {"Open System", "Disabled", false, true, false, false, false},
        {"Open System", "WEP", true, true, false, false, false},
        {"Shared Key", "WEP", true, true, false, false, false},
        {"WPA-PSK", "TKIP", false, false, true, false, false},
        {"WPA2-PSK", "AES", false, false, true, false, false},
        {"WPA 802.1X", "TKIP", false, true, false, true, true},
        {"WEP 802.1x", "WEP", false, true, false, true, true},
    };
    for (const Row& row : kRows) {
        Editor e;
        e.Authentication(row.authentication);
        // Comes after the authentication because that choice decides which ciphers are listed;
        // "TKIP" is not there while "Open System" is selected.
        e.Encryption(row.encryption);
        const EditorView& v = e.v();
        EXPECT_EQ(v.Control(IDC_NP_KEY_INDEX).enabled, row.keyIndex) << row.authentication;
        EXPECT_EQ(v.Control(IDC_NP_KEY).shown, row.hexKeyShown) << row.authentication;
        EXPECT_EQ(v.Control(IDC_NP_WPA_KEY).shown, row.wpaKeyShown) << row.authentication;
        EXPECT_EQ(v.Control(IDC_NP_EAP_TYPE).enabled, row.eapType) << row.authentication;
        EXPECT_EQ(v.Control(IDC_NP_IDENTITY).enabled, row.identity) << row.authentication;
    }
}

TEST(NetworkPropertyModel, EapTypeRows) {
    struct Row {
        const char* eapType;
        bool certificate, password, userName, useCertificate, tunnel;
        std::vector<std::string> tunnelItems;
    };
    // GTC needs only a password and TLS only a certificate. TTLS and PEAP need both and add a
    // tunnel, each with its own list of inner methods.
    const Row kRows[] = {
        {"GTC", false, true, false, false, false, {}},
        {"TLS", true, false, false, false, false, {}},
        {"TTLS", true, true, true, true, true, {"CHAP", "MSCHAP", "MSCHAP-V2", "PAP"}},
        {"PEAP", true, true, true, true, true, {"MD5", "GTC", "TLS", "MSCHAP-V2"}},
    };
    for (const Row& row : kRows) {
        Editor e;
        e.Authentication("WPA 802.1X");
        e.v().eapType.SelectText(row.eapType);
        e.model.OnEapTypeSelChange();
        const EditorView& v = e.v();
        EXPECT_EQ(v.Control(IDC_NP_CERTIFICATE).enabled, row.certificate) << row.eapType;
        EXPECT_EQ(v.Control(IDC_NP_PASSWORD).enabled, row.password) << row.eapType;
        EXPECT_EQ(v.Control(IDC_NP_USER_NAME).enabled, row.userName) << row.eapType;
        EXPECT_EQ(v.useCertificate, row.useCertificate) << row.eapType;
        EXPECT_EQ(v.Control(IDC_NP_TUNNEL).enabled, row.tunnel) << row.eapType;
        // The tunnel list is compared only where the control is enabled; its contents are left
        // open for the other types.
        if (row.tunnel) {
            EXPECT_EQ(v.tunnel.items, row.tunnelItems) << row.eapType;
        }
        // The flags hold the list position plus one: GTC at position 0 is stored as 1 and PEAP at
        // position 4 as 5. Reordering the list would change the stored meaning. The handler writes
        // this at once, without waiting for OnOK.
        EXPECT_EQ(e.r().Flags.EapType(), static_cast<uint32_t>(v.eapType.selection + 1));
    }
    // PEAP with the TLS inner method takes no password and no server check.
    Editor e;
    e.Authentication("WPA 802.1X");
    e.v().eapType.SelectText("PEAP");
    e.model.OnEapTypeSelChange();
    e.v().tunnel.SelectText("TLS");
    e.model.OnTunnelSelChange();
    // TLS is at position 2 in the PEAP list, counted from zero, and 2 is what the flags hold.
    EXPECT_EQ(e.r().Flags.PeapInner(), 2u);
    EXPECT_FALSE(e.v().useCertificate);
    EXPECT_FALSE(e.v().Control(IDC_NP_USE_CERTIFICATE).enabled);
    EXPECT_FALSE(e.v().Control(IDC_NP_PASSWORD).enabled);
}

TEST(NetworkPropertyModel, WepKeyEntry) {
    Editor e;
    e.Authentication("Open System");
    e.Encryption("WEP");
    e.v().asciiKey = true;
    e.model.OnAsciiKey();
    // In ASCII mode each character is one key byte, so 13 characters make the longest key, 104
    // bits.
    EXPECT_EQ(e.v().keyEntryLimit, 13);
    e.v().keyEntry = "abcde";
    e.model.OnKeyChange();
    // The typed characters appear as the hex of their codes: 'a' is 0x61. The confirmation is
    // filled in too, so the user need not repeat it.
    EXPECT_EQ(e.v().key, "6162636465");
    EXPECT_EQ(e.v().keyConfirm, "6162636465");

    e.v().passphraseKey = true;
    e.model.OnPassphraseKey();
    // The two ways of entry exclude each other, so choosing the passphrase clears the ASCII box.
    EXPECT_FALSE(e.v().asciiKey);
    EXPECT_TRUE(e.v().Control(IDC_NP_KEY_LENGTH).shown);
    e.v().keyEntry = "secret";
    // Entry 1 is the long key. The environment makes a single 13-byte key for it, and all four
    // slots show that same key.
    e.v().keyLength.Select(1);
    e.model.OnKeyLengthSelChange();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(e.model.KeyText(i), "A0A1A2A3A4A5A6A7A8A9AAABAC") << i;
    // Entry 0 is the short key, for which the four slots differ. Neither selection has its own
    // handler called here, so OnKeyChange must read the current length and index itself.
    e.v().keyLength.Select(0);
    e.v().keyIndex.Select(2);
    e.model.OnKeyChange();
    EXPECT_EQ(e.model.KeyText(0), "0001020304");
    EXPECT_EQ(e.model.KeyText(3), "3031323334");
    // The shown key follows the selected index: slot 2 begins at 0x10 * 2 = 0x20.
    EXPECT_EQ(e.v().key, "2021222324");
}

TEST(NetworkPropertyModel, LoadingRecords) {
    Editor e;
    // Zeroed flags leave the infrastructure bit off, and that is what makes this an ad hoc record.
    ProfileRecord adHoc{};
    SetProfileText(adHoc.ProfileName, "Cell");
    SetProfileText(adHoc.Ssid, "Cell");
    adHoc.Channel = 11;
    e.model.LoadProfile(&adHoc, false, true, true);
    EXPECT_TRUE(e.v().adHoc);
    EXPECT_FALSE(e.v().Control(IDC_NP_PROFILE_NAME).enabled);
    EXPECT_FALSE(e.v().Control(IDC_NP_AD_HOC).enabled);
    // Channel 11 is entry 2 of the list, counted from zero.
    EXPECT_EQ(e.v().channel.selection, 2);

    ProfileRecord wep{};
    SetProfileText(wep.ProfileName, "Home");
    SetProfileText(wep.Ssid, "HomeNet");
    // The same value that StoredRecordsOfEachKind expects for "Shared Key" with WEP, so loading is
    // the reverse of storing.
    wep.Flags.Bits = 0x40B;
    // The only key is in slot 1, so the view shows it only if it follows the default index instead
    // of taking slot 0.
    wep.DefaultKeyIndex = 1;
    wep.WepKeyLength[1] = 13;
    for (int b = 0; b < 13; ++b)
        wep.WepKey[1][b] = static_cast<uint8_t>(b);
    e.model.LoadProfile(&wep, false, true, true);
    EXPECT_FALSE(e.v().adHoc);
    // The previous load disabled these two controls in this same editor, so loading must also
    // switch them back on.
    EXPECT_TRUE(e.v().Control(IDC_NP_PROFILE_NAME).enabled);
    EXPECT_TRUE(e.v().Control(IDC_NP_AD_HOC).enabled);
    EXPECT_EQ(e.v().authentication.SelectedText(), "Shared Key");
    EXPECT_EQ(e.v().key, "000102030405060708090A0B0C");
    EXPECT_TRUE(e.v().hexClearOnType);

    // A key index outside 0-3 selects nothing and saves key 0.
    wep.DefaultKeyIndex = 7;
    // Gives slot 0 a usable key of five zero bytes. OnOK falls back to this slot and would
    // otherwise find no key there.
    wep.WepKeyLength[0] = 5;
    e.model.LoadProfile(&wep, false, true, true);
    EXPECT_EQ(e.v().keyIndex.selection, -1);
    EXPECT_EQ(e.model.CurrentKeyIndex(), 0);
    ASSERT_TRUE(e.model.OnOK());
    EXPECT_EQ(e.r().DefaultKeyIndex, 0);
}

TEST(NetworkPropertyModel, SurveyRecordsPickTheirAuthentication) {
    struct Case {
        bool apMode;
        int keyMgmt, cipher;
        const char* authentication;
        const char* encryption;
    };
    // The cipher can decide between two kinds with the same key management value: 4 with cipher
    // 0x02 is "Shared Key" with WEP, while 4 with cipher 4 is "WPA-PSK" with TKIP. In access point
    // mode a WPA2 network leaves both lists without a selected text.
    static const Case kCases[] = {
        {false, 0, 0, "Open System", "Disabled"},
        {false, 4, 0x02, "Shared Key", "WEP"},
        {false, 0x40, 0x10, "WPA2-PSK", "AES"},
        {false, 4, 4, "WPA-PSK", "TKIP"},
        {false, 2, 0x10, "WPA 802.1X", "AES"},
        {false, 0x20, 4, "WPA2 802.1X", "TKIP"},
        {true, 0x40, 0x10, "", ""},
        {true, 4, 4, "WPA-PSK", "TKIP"},
    };
    for (const Case& c : kCases) {
        Editor e;
        e.env.apMode = c.apMode;
        ProfileRecord survey{};
        SetProfileText(survey.ProfileName, "Cafe");
        SetProfileText(survey.Ssid, "Cafe");
        survey.Flags.SetInfrastructure(true);
        // This index marks the record as coming from a survey. The authentication is then picked
        // from the key management and cipher codes, as the flags say nothing but infrastructure.
        survey.DefaultKeyIndex = kProfileKeyIndexFromSurvey;
        survey.KeyMgmtCode = c.keyMgmt;
        survey.CipherCode[0] = survey.CipherCode[1] = c.cipher;
        e.model.LoadProfile(&survey, false, true, true);
        EXPECT_EQ(e.v().authentication.SelectedText(), c.authentication) << c.keyMgmt << "/" << c.cipher;
        EXPECT_EQ(e.v().encryption.SelectedText(), c.encryption) << c.keyMgmt << "/" << c.cipher;
        // The marker must not stay in the record as if it were a real key slot, so loading turns
        // it into 0.
        EXPECT_EQ(e.r().DefaultKeyIndex, 0);
        EXPECT_EQ(e.v().keyIndex.selection, 0) << c.keyMgmt << "/" << c.cipher;
    }
}

TEST(NetworkPropertyModel, HostedNetworkProfileHidesItsFixedSettings) {
    for (int osCode : {108, 110}) {
        Editor e;
        e.env.osCode = osCode;
        ProfileRecord hosted{};
        SetProfileText(hosted.ProfileName, "HOSTED_NETWORK_PROFILE");
        SetProfileText(hosted.Ssid, "Soft");
        hosted.Flags.SetInfrastructure(true);
        e.model.LoadProfile(&hosted, false, true, true);
        // The hosted network profile is treated specially only at OS code 110; at 108 the same
        // record must stay editable.
        bool hidden = osCode == 110;
        for (int id : {IDC_NP_AD_HOC, IDC_NP_CHANNEL_LABEL, IDC_NP_CHANNEL, IDC_NP_AUTO_CHANNEL,
                       IDC_NP_KEY_LENGTH_LABEL, IDC_NP_KEY_LENGTH, IDC_NP_KEY_INDEX, IDC_NP_KEY_INDEX_LABEL,
                       IDC_NP_ASCII, IDC_NP_PASSPHRASE_KEY, IDC_NP_KEY_ENTRY}) {
            // Nothing is asserted for 108, since a control such as the automatic channel box can
            // be hidden there for other reasons.
            if (hidden) {
                EXPECT_FALSE(e.v().Control(id).shown) << id;
            }
        }
        EXPECT_EQ(e.v().Control(IDC_NP_AUTHENTICATION).enabled, !hidden) << osCode;
        EXPECT_EQ(e.v().Control(IDC_NP_ENCRYPTION).enabled, !hidden) << osCode;
    }
}

TEST(NetworkPropertyModel, AccessPointChannelAndList) {
    Editor e;
    e.env.apMode = true;
    e.env.chipCode = 2;
    e.env.autoChannel = true;
    ProfileRecord ap{};
    SetProfileText(ap.ProfileName, "AP");
    SetProfileText(ap.Ssid, "AP");
    ap.Flags.SetInfrastructure(true);
    e.model.LoadProfile(&ap, true, false, true);
    EXPECT_TRUE(e.v().autoChannel);
    EXPECT_TRUE(e.v().Control(IDC_NP_AUTO_CHANNEL).shown);
    EXPECT_EQ(e.v().channel.selection, 1); // the current channel, 6
    // Access point mode with this chip code offers neither WPA2 nor any 802.1X entry.
    EXPECT_EQ(e.v().authentication.items, (std::vector<std::string>{"Open System", "Shared Key", "WPA-PSK"}));
    e.v().profileName = "AP";
    ASSERT_TRUE(e.model.OnOK());
    // With the automatic channel ticked, 99 is stored in place of a channel number, although the
    // list still shows channel 6.
    EXPECT_EQ(e.r().Channel, 99);
}

TEST(NetworkPropertyModel, AsteriskBoxFollowsTheSettingsAtEachLoad) {
    Editor e;
    // The editor was built with the box offered, so false and then true tests a change in both
    // directions.
    for (bool offered : {false, true}) {
        e.env.asteriskOffered = offered;
        e.model.ResetToNewProfile();
        // The box stays ticked even while it is hidden; only its visibility and enabled state
        // follow the setting.
        EXPECT_TRUE(e.v().asterisk);
        EXPECT_EQ(e.v().Control(IDC_NP_ASTERISK).shown, offered);
        EXPECT_EQ(e.v().Control(IDC_NP_ASTERISK).enabled, offered);
    }
}
