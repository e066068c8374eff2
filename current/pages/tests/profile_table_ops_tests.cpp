// The profile table's operations against a fake store, link engine, user and clock: what each
// operation stores, links, asks and shows, as one ordered list of events.
#include "current/pages/profile_table_ops.h"

#include "current/engine/profiles/profile_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

using Events = std::vector<std::string>;

// Joins the profile names with commas and puts a star behind each default one, as in "P1*,P2".
// Count, order and default mark can then be compared as one string, both in events and in the
// table.
std::string Names(const ProfileRecord* table, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += (i ? "," : "") + std::string(table[i].ProfileName);
        if (table[i].Flags.IsDefault())
            text += "*";
    }
    return text;
}

// Everything not given here is zero: no privacy, no default mark, no key or cipher codes.
ProfileRecord Record(const char* name, const char* ssid = "Net", bool infrastructure = true) {
    ProfileRecord record = {};
    SetProfileText(record.ProfileName, name);
    SetProfileText(record.Ssid, ssid);
    record.Flags.SetInfrastructure(infrastructure);
    return record;
}

// Every service of the table in one object; each call joins the event list.
class FakeWorld : public ProfileTableStore,
                  public ProfileLinker,
                  public ProfileUserAnswers,
                  public ProfileClock,
                  public ProfileTableView {
public:
    // One list for all five interfaces, so a test can check the order of calls across services,
    // such as a save before a link.
    Events events;
    // Load reads it, and both write calls replace it. It stays apart from the table inside ops,
    // which lets tests see a change that has not been saved yet.
    std::vector<ProfileRecord> stored; // what the registry holds
    bool canLink = true;
    bool apMode = false;
    // Answers are used from the front, one per question. An empty queue answers No here and
    // cancels in the three queues below, so a test that sets nothing takes the refusing path.
    std::deque<bool> overwriteAnswers;
    std::deque<std::string> nameAnswers; // "<cancel>" cancels
    std::deque<int> chooserAnswers;      // -1 cancels
    std::deque<std::string> editorNames; // "<cancel>" cancels; otherwise the name the user leaves
    // ops works on this flag and the countdown below directly, so tests can read or preset the
    // state that ops sees.
    std::atomic<uint8_t> writerBusy{0};
    std::atomic<int> countdown{kSaveCountdownIdle};
    bool timerRunning = false;

    void Add(const std::string& event) { events.push_back(event); }

    // Store
    int Load(ProfileRecord* table) override {
        Add("Load");
        for (size_t i = 0; i < stored.size(); ++i)
            table[i] = stored[i];
        return int(stored.size());
    }
    void Write(const ProfileRecord* table, int count) override {
        Add("Write(" + Names(table, count) + ")");
        stored.assign(table, table + count);
    }
    // The caller must have set writerBusy before the call. The fake writes at once and clears the
    // flag itself, as the end of the write; left set, it would trip the check in WaitWhileSet.
    void WriteInBackground(const ProfileRecord* table, int count) override {
        Add("WriteInBackground(" + Names(table, count) + ")");
        EXPECT_EQ(writerBusy, 1);
        stored.assign(table, table + count);
        writerBusy = 0;
    }
    // Runs the real DeleteProfile on the caller's table with a driver that does nothing. stored
    // isn't touched, so a removal reaches it only through a later write.
    int Delete(ProfileRecord* table, int count, const char* name) override {
        Add(std::string("Delete(") + name + ")");
        FakeDriverNoop driver;
        return DeleteProfile(table, count, name, driver, "Default");
    }

    // Linker
    bool CanLink() override { return canLink; }
    bool InAccessPointMode() override { return apMode; }
    void MarkLinkDirty() override { Add("LinkDirty"); }
    void StartLink(const ProfileRecord* table, int count, const char* name) override {
        Add(std::string("StartLink(") + name + ")");
    }
    void LinkAny() override { Add("LinkAny"); }
    void LinkDefault() override { Add("LinkDefault"); }
    void StopLinkWorker() override { Add("StopLinkWorker"); }

    // Answers
    void NoSelection() override { Add("Box(NoSelection)"); }
    void TableFull() override { Add("Box(TableFull)"); }
    void TableFullFixed() override { Add("Box(Profile full !!)"); }
    void EmptyName() override { Add("Box(EmptyName)"); }
    void NameExists() override { Add("Box(NameExists)"); }
    bool AskOverwrite() override {
        // The front is read only if the queue has one; the pop below is guarded in the same way.
        const bool yes = !overwriteAnswers.empty() && overwriteAnswers.front();
        if (!overwriteAnswers.empty())
            overwriteAnswers.pop_front();
        Add(yes ? "AskOverwrite=Yes" : "AskOverwrite=No");
        return yes;
    }
    bool AskProfileName(char (&name)[kProfileNameMaxChars + 1]) override {
        const std::string answer = nameAnswers.empty() ? "<cancel>" : nameAnswers.front();
        if (!nameAnswers.empty())
            nameAnswers.pop_front();
        Add("AskName=" + answer);
        if (answer == "<cancel>")
            return false;
        // strncpy fills the rest of the copied range with zeros when the answer is shorter than
        // the limit.
        std::strncpy(name, answer.c_str(), kProfileNameMaxChars);
        return true;
    }
    bool ChooseMatchingProfile(const ProfileRecord*, int, const char* ssid, bool infrastructure,
                               int* index) override {
        // The answer is an index into the profile table, not a position among the matches. On a
        // cancel *index stays as it was.
        const int answer = chooserAnswers.empty() ? -1 : chooserAnswers.front();
        if (!chooserAnswers.empty())
            chooserAnswers.pop_front();
        Add("Choose(" + std::string(ssid) + (infrastructure ? ",infra" : ",adhoc") +
            ")=" + std::to_string(answer));
        if (answer < 0)
            return false;
        *index = answer;
        return true;
    }
    // Changes only the name, as if the user left the other fields alone. ssidEditable isn't
    // logged, so these tests don't check it.
    bool EditProfile(ProfileRecord* record, bool ssidEditable) override {
        const std::string answer = editorNames.empty() ? "<cancel>" : editorNames.front();
        if (!editorNames.empty())
            editorNames.pop_front();
        Add("Edit=" + answer);
        if (answer == "<cancel>")
            return false;
        SetProfileText(record->ProfileName, answer.c_str());
        return true;
    }

    // Clock
    void Pause(int ms) override { Add("Pause(" + std::to_string(ms) + ")"); }
    // Can't really wait, since nothing runs in parallel here. A set flag would mean that an
    // earlier write was not finished properly, so that is reported as a failure.
    bool WaitWhileSet(const std::atomic<uint8_t>& flag) override {
        EXPECT_EQ(flag, 0) << "a wait found the writer busy";
        return true;
    }

    // View
    void ShowTable(bool keepState) override { Add(keepState ? "Show(keep)" : "Show"); }
    void SelectRow(int index) override { Add("Select(" + std::to_string(index) + ")"); }
    void ActivateGeneralTab() override { Add("Tab0"); }
    // Only notes that the timer runs. Ticks come from the tests, which call SaveTimerTick
    // themselves.
    void StartSaveTimer() override {
        Add("TimerOn");
        timerRunning = true;
    }
    void StopSaveTimer() override {
        Add("TimerOff");
        timerRunning = false;
    }

private:
    // Lets DeleteProfile run with no effect outside the table. The hosted network query answers
    // -1.
    struct FakeDriverNoop : ProfileDriver {
        void DeleteWindowsProfile(const char*) override {}
        int GetHostedNetworkProfile(char*, int) override { return -1; }
        void ProfileFromDocument(const char*, ProfileRecord*) override {}
        void GetMacAddressText(char*) override {}
    };
};

class ProfileTableOpsTest : public ::testing::Test {
protected:
    // The same object is passed five times, once for each interface it implements, followed by the
    // two shared atomics.
    ProfileTableOpsTest() : ops({world, world, world, world, world, world.writerBusy, world.countdown}) {}

    // Gives the store and ops the same records, so any later difference comes from the operation
    // under test. Seeding adds no events.
    void Seed(std::vector<ProfileRecord> records) {
        world.stored = records;
        ops.SetTable(records.data(), int(records.size()));
    }
    // The usual start: P1 at index 0 is the default, P2 at index 1 is not.
    void SeedTwo() {
        ProfileRecord p1 = Record("P1");
        p1.Flags.SetDefault(true);
        Seed({p1, Record("P2")});
    }
    void SeedFull() {
        std::vector<ProfileRecord> records;
        for (int i = 0; i < kMaxProfiles; ++i)
            records.push_back(Record(("N" + std::to_string(i)).c_str()));
        Seed(records);
    }
    // The table as ops holds it now; Stored() below shows what was last written. Between a removal
    // and its delayed save the two differ.
    std::string Table() const { return Names(ops.Records(), ops.Count()); }
    std::string Stored() const { return Names(world.stored.data(), int(world.stored.size())); }

    // Must stay declared before ops: members are built in this order, and the constructor hands
    // parts of world to ops.
    FakeWorld world;
    ProfileTableOps ops;
};

TEST_F(ProfileTableOpsTest, AddPendingAppendsAndSavesInTheBackground) {
    SeedTwo();
    ops.AddPending(Record("P3"));
    // The new profile is saved but not linked or shown, and the default mark stays on P1.
    EXPECT_EQ(world.events, (Events{"Pause(200)", "WriteInBackground(P1*,P2,P3)"}));
    EXPECT_EQ(world.countdown, kSaveCountdownIdle);
}

TEST_F(ProfileTableOpsTest, AddPendingWithAnExistingNameDoesNothing) {
    SeedTwo();
    // The SSID differs on purpose: the check below shows that the existing P2 keeps "Net" and
    // isn't overwritten.
    ops.AddPending(Record("P2", "Other"));
    EXPECT_TRUE(world.events.empty()) << world.events.size();
    EXPECT_STREQ(ops.Records()[1].Ssid, "Net");
}

TEST_F(ProfileTableOpsTest, AddingToAFullTableShowsTheFixedBox) {
    SeedFull();
    ops.AddPending(Record("New"));
    EXPECT_TRUE(ops.AddAndConnect(Record("New"), "New") == false);
    // One box for each of the two calls. A full table is refused before any pause, write or link.
    EXPECT_EQ(world.events, (Events{"Box(Profile full !!)", "Box(Profile full !!)"}));
    EXPECT_EQ(ops.Count(), kMaxProfiles);
}

TEST_F(ProfileTableOpsTest, AddAndConnectMarksLinksAndSaves) {
    SeedTwo();
    EXPECT_TRUE(ops.AddAndConnect(Record("P3"), "P3"));
    // The default mark has already moved from P1 to P3 when the table is written, and the write is
    // started before the link.
    EXPECT_EQ(world.events, (Events{"Pause(200)", "WriteInBackground(P1,P2,P3*)", "StartLink(P3)"}));
    world.canLink = false;
    // With the link engine not free the profile isn't added either, so the count stays at 3.
    EXPECT_FALSE(ops.AddAndConnect(Record("P4"), "P4"));
    EXPECT_EQ(ops.Count(), 3);
}

TEST_F(ProfileTableOpsTest, RemoveStopsTheLinkWorkerAndArmsTheDelayedSave) {
    SeedTwo();
    ops.Remove(1);
    // The link worker is stopped before the record is deleted. No write appears: the timer is
    // started instead and the save waits for the countdown.
    EXPECT_EQ(world.events, (Events{"StopLinkWorker", "Delete(P2)", "Show", "Pause(200)", "TimerOn"}));
    EXPECT_EQ(world.countdown, kSaveCountdownArmed);
    EXPECT_EQ(Table(), "P1*");
    EXPECT_EQ(Stored(), "P1*,P2"); // not yet
    world.events.clear();
    // Runs all ticks but the last, and none of them may write or log anything.
    for (int tick = 1; tick < kSaveCountdownArmed; ++tick)
        ops.SaveTimerTick();
    EXPECT_TRUE(world.events.empty());
    EXPECT_EQ(Stored(), "P1*,P2");
    ops.SaveTimerTick(); // the 30th
    // The last tick stops the timer first and then uses the plain Write, not the background one.
    EXPECT_EQ(world.events, (Events{"TimerOff", "Write(P1*)"}));
    EXPECT_EQ(world.countdown, kSaveCountdownIdle);
    EXPECT_EQ(world.writerBusy, 0);
}

TEST_F(ProfileTableOpsTest, RemoveThenSetDefaultSavesOnceAndTheTimerStopsAtItsNextTick) {
    SeedTwo();
    ops.Remove(0);
    ops.SaveTimerTick();
    ops.SaveTimerTick();
    world.events.clear();
    // P2 moved up to index 0 when P1 was removed, so this makes P2 the default. SetDefault saves
    // the table itself, which also covers the pending removal.
    ops.SetDefault(0);
    EXPECT_EQ(world.events,
              (Events{"LinkDirty", "StartLink(P2)", "Tab0", "Show(keep)", "WriteInBackground(P2*)"}));
    world.events.clear();
    ops.SaveTimerTick();
    // The timer was still running after SetDefault. With nothing pending, the tick just stops it,
    // and no second write follows.
    EXPECT_EQ(world.events, (Events{"TimerOff"}));
    EXPECT_FALSE(world.timerRunning);
}

TEST_F(ProfileTableOpsTest, RemovingTheLastRecordLinksAnyAndSavesAtOnce) {
    Seed({Record("Only")});
    ops.Remove(0);
    // An empty table is saved at once, without the countdown, and the link goes to any network.
    // The empty brackets show a write of no records.
    EXPECT_EQ(world.events, (Events{"StopLinkWorker", "Delete(Only)", "Show", "Pause(200)", "LinkAny",
                                    "WriteInBackground()"}));
    EXPECT_FALSE(world.timerRunning);
}

TEST_F(ProfileTableOpsTest, RemovingTheDefaultProfileLinksNothingElse) {
    SeedTwo();
    ops.Remove(0);
    // Ticks through the whole countdown, so the delayed save is covered by the check as well as
    // the removal.
    for (int tick = 0; tick < kSaveCountdownArmed; ++tick)
        ops.SaveTimerTick();
    for (const std::string& event : world.events)
        EXPECT_TRUE(event.rfind("StartLink", 0) != 0 && event.rfind("LinkAny", 0) != 0 &&
                    event.rfind("LinkDefault", 0) != 0)
            << event;
}

TEST_F(ProfileTableOpsTest, ClosingDuringTheCountdownSavesAtOnce) {
    SeedTwo();
    ops.Remove(1);
    ops.SaveTimerTick();
    world.events.clear();
    ops.SavePendingNow();
    // Uses the plain Write and doesn't wait for the remaining ticks. The save is then no longer
    // pending, so a second call does nothing.
    EXPECT_EQ(world.events, (Events{"Write(P1*)"}));
    world.events.clear();
    ops.SavePendingNow(); // nothing pending any more
    EXPECT_TRUE(world.events.empty());
}

TEST_F(ProfileTableOpsTest, ButtonsWithoutASelectionShowTheNoSelectionBox) {
    SeedTwo();
    ops.Remove(-1);
    ops.Duplicate(-1);
    ops.SetDefault(-1);
    // The table has indexes 0 and 1. An index past the end gets the same box as -1.
    ops.Remove(5);
    EXPECT_EQ(world.events,
              (Events{"Box(NoSelection)", "Box(NoSelection)", "Box(NoSelection)", "Box(NoSelection)"}));
}

TEST_F(ProfileTableOpsTest, DuplicateCopiesWithoutTheDefaultMarkAndLinksNothing) {
    SeedTwo();
    world.nameAnswers = {"P1c"};
    ops.Duplicate(0);
    // The source P1 is the default but its copy P1c carries no star. No link event appears, and
    // the save goes to the background.
    EXPECT_EQ(world.events, (Events{"AskName=P1c", "Pause(200)", "Show", "WriteInBackground(P1*,P2,P1c)"}));
    EXPECT_STREQ(ops.Records()[2].Ssid, "Net");
}

TEST_F(ProfileTableOpsTest, DuplicateRefusals) {
    struct Case {
        const char* answer;
        const char* box;
    };
    // A null box means that the user cancelled and no message may follow.
    static const Case kCases[] = {{"<cancel>", nullptr}, {"", "Box(EmptyName)"}, {"P2", "Box(NameExists)"}};
    for (const Case& c : kCases) {
        // Sets up the two records afresh for each case, so an earlier case can't affect the count
        // check.
        SeedTwo();
        world.events.clear();
        world.nameAnswers = {c.answer};
        ops.Duplicate(0);
        Events expected{std::string("AskName=") + c.answer};
        if (c.box)
            expected.push_back(c.box);
        EXPECT_EQ(world.events, expected) << c.answer;
        EXPECT_EQ(ops.Count(), 2) << c.answer;
    }
    SeedFull();
    world.events.clear();
    world.nameAnswers = {"Copy"};
    ops.Duplicate(0);
    // The name is asked before the limit is checked: a full table is reported only after the user
    // has answered.
    EXPECT_EQ(world.events, (Events{"AskName=Copy", "Box(TableFull)"}));
}

TEST_F(ProfileTableOpsTest, SetDefaultNeedsAFreeLinkEngineAndStaysOnItsTabInAccessPointMode) {
    SeedTwo();
    world.canLink = false;
    ops.SetDefault(1);
    // While linking isn't possible the request is dropped without a box, a link or a save.
    EXPECT_TRUE(world.events.empty());
    world.canLink = true;
    world.apMode = true;
    ops.SetDefault(1);
    // The same steps as outside access point mode, except that Tab0 is missing.
    EXPECT_EQ(world.events,
              (Events{"LinkDirty", "StartLink(P2)", "Show(keep)", "WriteInBackground(P1,P2*)"}));
}

TEST_F(ProfileTableOpsTest, ConnectByNameLinksOnlyAnExactName) {
    SeedTwo();
    // Differs from P2 only in case, and that is enough for no match.
    ops.ConnectByName("p2");
    EXPECT_TRUE(world.events.empty());
    // Stands for a delayed save in progress. Connecting writes the table itself, so the countdown
    // must be idle afterwards.
    world.countdown = 12;
    ops.ConnectByName("P2");
    EXPECT_EQ(world.events, (Events{"LinkDirty", "StartLink(P2)", "Tab0", "WriteInBackground(P1,P2*)"}));
    EXPECT_EQ(world.countdown, kSaveCountdownIdle);
}

TEST_F(ProfileTableOpsTest, ConnectAtAndConnectDefault) {
    SeedTwo();
    ops.ConnectAt(1);
    // Here the list is shown before the link starts, and the tab isn't changed.
    EXPECT_EQ(world.events,
              (Events{"Show(keep)", "LinkDirty", "StartLink(P2)", "WriteInBackground(P1,P2*)"}));
    EXPECT_EQ(ops.DefaultIndex(), 1);
    world.events.clear();
    // An index past the end is ignored silently, while Remove shows a box for it.
    ops.ConnectAt(7);
    EXPECT_TRUE(world.events.empty());
    ops.ConnectDefault();
    // LinkDirty appears twice: once at the start of ConnectDefault, and once more in the sequence
    // behind Select(1), which equals that of SetDefault.
    EXPECT_EQ(world.events, (Events{"LinkDirty", "Select(1)", "LinkDirty", "StartLink(P2)", "Tab0",
                                    "Show(keep)", "WriteInBackground(P1,P2*)"}));
    Seed({Record("A")});
    world.events.clear();
    EXPECT_EQ(ops.DefaultIndex(), -1);
    ops.ConnectDefault();
    // With no default record there is nothing to select, so any network is linked and nothing is
    // saved.
    EXPECT_EQ(world.events, (Events{"LinkDirty", "LinkAny"}));
}

TEST_F(ProfileTableOpsTest, MatchingCountsSsidTypeAndSecurity) {
    ProfileRecord wpa2 = Record("Home", "HomeNet");
    wpa2.Flags.SetPrivacy(true);
    wpa2.KeyMgmtCode = kKeyMgmtWpa2Psk;
    wpa2.CipherCode[0] = wpa2.CipherCode[1] = kCipherCodeAes;
    ProfileRecord adhoc = wpa2;
    SetProfileText(adhoc.ProfileName, "AdHoc");
    adhoc.Flags.SetInfrastructure(false);
    ProfileRecord open = Record("Open", "HomeNet");
    ProfileRecord second = wpa2;
    SetProfileText(second.ProfileName, "Home2");
    // Indexes: 0 open, 1 WPA2, 2 ad hoc WPA2, 3 a second WPA2. All four share the SSID, so only
    // network type and security tell them apart.
    Seed({open, wpa2, adhoc, second});
    const SurveyedSecurity offered{uint32_t(kKeyMgmtWpa2Psk), uint32_t(kCipherCodeAes), true};
    // -7 is no valid index, so the last check below can show that the output is left alone when
    // nothing matches.
    int first = -7;
    // Records 1 and 3 match; first receives the lower index. The open record fails on security and
    // the ad hoc one on type.
    EXPECT_EQ(ops.CountMatching("HomeNet", true, offered, &first), 2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(ops.CountMatching("HomeNet", false, offered, nullptr), 1);
    // A default SurveyedSecurity stands for an open network here: it matches record 0 alone.
    EXPECT_EQ(ops.CountMatching("HomeNet", true, SurveyedSecurity{}, &first), 1);
    EXPECT_EQ(first, 0);
    first = -7;
    EXPECT_EQ(ops.CountMatching("homenet", true, offered, &first), 0);
    EXPECT_EQ(first, -7);

    // One match links it; two ask, and a cancel links nothing.
    ops.ConnectMatching("HomeNet", false, offered);
    EXPECT_EQ(world.events, (Events{"Select(2)", "LinkDirty", "StartLink(AdHoc)", "Tab0", "Show(keep)",
                                    "WriteInBackground(Open,Home,AdHoc*,Home2)"}));
    world.events.clear();
    ops.ConnectMatching("HomeNet", true, offered);
    // Records 1 and 3 both match, so the user is asked. The answer queue is empty, which cancels,
    // and no link or save may follow.
    EXPECT_EQ(world.events, (Events{"Choose(HomeNet,infra)=-1"}));
    world.events.clear();
    // 3 is the table index of Home2, not the third match.
    world.chooserAnswers = {3};
    ops.ConnectMatching("HomeNet", true, offered);
    EXPECT_EQ(world.events[0], "Choose(HomeNet,infra)=3");
    EXPECT_EQ(world.events[2], "LinkDirty");
    EXPECT_EQ(world.events[3], "StartLink(Home2)");
}

TEST_F(ProfileTableOpsTest, AddOrOverwriteReloadsFirst) {
    SeedTwo();
    // Puts a record into the store that ops doesn't hold yet, as another writer would. Without the
    // reload, the write below would lose it.
    world.stored.push_back(Record("FromWps"));
    EXPECT_TRUE(ops.AddOrOverwrite(Record("New")));
    // After the reload there are three records, so New is appended at index 3, selected, linked
    // and saved as the default.
    EXPECT_EQ(world.events, (Events{"Load", "Show", "Select(3)", "LinkDirty", "StartLink(New)",
                                    "WriteInBackground(P1,P2,FromWps,New*)"}));
}

TEST_F(ProfileTableOpsTest, AddOrOverwriteWithAnExistingNameAndNoRelinksTheDefaultAndStoresNothing) {
    SeedTwo();
    ProfileRecord changed = Record("P2", "Changed");
    EXPECT_FALSE(ops.AddOrOverwrite(changed));
    // After a No the default profile is linked again, and both the table and the store keep the
    // old P2.
    EXPECT_EQ(world.events, (Events{"Load", "AskOverwrite=No", "LinkDefault"}));
    EXPECT_EQ(Stored(), "P1*,P2");
    EXPECT_STREQ(ops.Records()[1].Ssid, "Net");
    world.events.clear();
    world.overwriteAnswers = {true};
    EXPECT_TRUE(ops.AddOrOverwrite(changed));
    // After a Yes the record is replaced in place: P2 stays at index 1 and takes over the default
    // mark.
    EXPECT_EQ(world.events, (Events{"Load", "AskOverwrite=Yes", "Show", "Select(1)", "LinkDirty",
                                    "StartLink(P2)", "WriteInBackground(P1,P2*)"}));
    EXPECT_STREQ(world.stored[1].Ssid, "Changed");
}

TEST_F(ProfileTableOpsTest, AddOrOverwriteOnAFullTableShowsTheTableFullBox) {
    SeedFull();
    EXPECT_FALSE(ops.AddOrOverwrite(Record("New")));
    // The table is reloaded before the limit is checked, and the refusal leads to no link or
    // write.
    EXPECT_EQ(world.events, (Events{"Load", "Box(TableFull)"}));
}

TEST_F(ProfileTableOpsTest, AddWizardWithANewNameLeavesExactlyThatProfile) {
    SeedTwo();
    ops.AddWizard(Record("Wiz"));
    // The two loaded records are gone: the new profile is the single one left and the default.
    // Unlike AddOrOverwrite, the write comes before the selection and the link.
    EXPECT_EQ(world.events, (Events{"Load", "Show", "WriteInBackground(Wiz*)", "Select(0)", "LinkDirty",
                                    "StartLink(Wiz)"}));
    EXPECT_EQ(Stored(), "Wiz*");
}

TEST_F(ProfileTableOpsTest, AddWizardWithAnExistingNameAndYesKeepsTheOthers) {
    SeedTwo();
    world.overwriteAnswers = {true};
    ops.AddWizard(Record("P2", "Changed"));
    // With an existing name the table is kept, P2 is overwritten in place and the default mark
    // moves to it.
    EXPECT_EQ(Stored(), "P1,P2*");
    EXPECT_STREQ(world.stored[1].Ssid, "Changed");
    world.events.clear();
    // The one Yes was used up above, so this question gets No. The wizard then ends without
    // linking the default, which AddOrOverwrite does.
    ops.AddWizard(Record("P1", "Again")); // No
    EXPECT_EQ(world.events, (Events{"Load", "AskOverwrite=No"}));
}

// Events that begin with `prefix`.
size_t CountEvents(const Events& events, const std::string& prefix) {
    size_t n = 0;
    // Adds one for each event that begins with the prefix; a match further inside the text doesn't
    // count.
    for (const std::string& e : events)
        n += e.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

TEST_F(ProfileTableOpsTest, AddReplacingByNameReplacesWithoutAQuestionAndKeepsTheLimit) {
    struct Case {
        int stored;         // records before, named N0, N1, ...
        bool namedExisting; // the last of them is named "Ez"
        bool added;
        int countAfter;
    };
    // Cases around the limit. A full table refuses a new name but accepts an existing one, because
    // deleting the old record frees its place: the limit minus 1 plus 1.
    const Case cases[] = {
        {2, false, true, 3},
        {2, true, true, 2},
        {kMaxProfiles - 1, false, true, kMaxProfiles},
        {kMaxProfiles, false, false, kMaxProfiles},
        {kMaxProfiles, true, true, kMaxProfiles},
    };
    for (const Case& c : cases) {
        std::vector<ProfileRecord> records;
        // The temporary string from std::to_string lives until the whole push_back statement ends,
        // so its c_str() is still valid while Record copies it.
        for (int i = 0; i < c.stored; ++i)
            records.push_back(
                Record(c.namedExisting && i == c.stored - 1 ? "Ez" : ("N" + std::to_string(i)).c_str()));
        records[0].Flags.SetDefault(true);
        Seed(records);
        world.events.clear();
        EXPECT_EQ(c.added, ops.AddReplacingByName(Record("Ez", "Home"))) << c.stored;
        EXPECT_EQ(c.countAfter, ops.Count()) << c.stored;
        // The old record must go as the second event when the name exists, and no such delete may
        // stand there when it doesn't.
        EXPECT_EQ(c.namedExisting, world.events.size() > 1 && world.events[1] == "Delete(Ez)") << c.stored;
        EXPECT_EQ(0u, CountEvents(world.events, "AskOverwrite")) << c.stored;
        if (c.added) {
            // The new record goes to the end even when it replaces one. It takes the default mark
            // from N0.
            EXPECT_STREQ("Ez", ops.Records()[ops.Count() - 1].ProfileName);
            EXPECT_TRUE(ops.Records()[ops.Count() - 1].Flags.IsDefault());
            EXPECT_FALSE(ops.Records()[0].Flags.IsDefault());
            EXPECT_EQ(1u, CountEvents(world.events, "StartLink(Ez)")) << c.stored;
        } else {
            EXPECT_EQ(1u, CountEvents(world.events, "Box(TableFull)")) << c.stored;
            EXPECT_EQ(0u, CountEvents(world.events, "StartLink")) << c.stored;
        }
        // The first tab is activated last in every case, also after a refusal.
        EXPECT_EQ("Tab0", world.events.back()) << c.stored;
    }
}

TEST_F(ProfileTableOpsTest, AddWithEditorStoresLinksAndActivatesTheFirstTab) {
    SeedTwo();
    // The name starts empty; the editor fills it in through the pointer, and the name it leaves is
    // the one stored and linked.
    ProfileRecord record = Record("");
    world.editorNames = {"Ibss"};
    EXPECT_TRUE(ops.AddWithEditor(&record, true));
    // Tab0 comes after the background save, not between link and save as in SetDefault.
    EXPECT_EQ(world.events, (Events{"Edit=Ibss", "Pause(200)", "Show", "Select(2)", "LinkDirty",
                                    "StartLink(Ibss)", "WriteInBackground(P1,P2,Ibss*)", "Tab0"}));
}

TEST_F(ProfileTableOpsTest, AddWithEditorAsksAgainAfterNoAndCancelStoresNothing) {
    SeedTwo();
    ProfileRecord record = Record("");
    // Two editor answers for one call: the No sends the user back to the editor, and the Yes to
    // the second question ends the loop.
    world.editorNames = {"P2", "P2"};
    world.overwriteAnswers = {false, true};
    EXPECT_TRUE(ops.AddWithEditor(&record, false));
    EXPECT_EQ(world.events,
              (Events{"Edit=P2", "AskOverwrite=No", "Edit=P2", "AskOverwrite=Yes", "Pause(200)", "Show",
                      "Select(1)", "LinkDirty", "StartLink(P2)", "WriteInBackground(P1,P2*)", "Tab0"}));
    world.events.clear();
    // The editor queue is empty now, so this call cancels at once, with no pause, question or
    // write.
    EXPECT_FALSE(ops.AddWithEditor(&record, false));
    EXPECT_EQ(world.events, (Events{"Edit=<cancel>"}));
}

TEST_F(ProfileTableOpsTest, RemoveByNameDeletesWithoutSavingOrShowing) {
    SeedTwo();
    // An unknown name returns false and adds no event.
    EXPECT_FALSE(ops.RemoveByName("P9"));
    EXPECT_TRUE(ops.RemoveByName("P1"));
    EXPECT_EQ(world.events, (Events{"Delete(P1)"}));
    // P1 was the default. P2 doesn't inherit the mark, so the table has no default now.
    EXPECT_EQ(Table(), "P2");
}

TEST_F(ProfileTableOpsTest, ATimerTickWithNothingPendingStopsTheTimer) {
    SeedTwo();
    ops.SaveTimerTick();
    // A tick with an idle countdown must not write; it only switches the timer off.
    EXPECT_EQ(world.events, (Events{"TimerOff"}));
}

} // namespace
