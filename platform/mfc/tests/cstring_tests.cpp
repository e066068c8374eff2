// CString semantics (portable: also runs natively under the sanitizers).
#include "platform/mfc/cstring.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(CString, ConstructionAndComparison) {
    CString empty;
    // The cast gives the null a type, so that the const char* constructor is chosen; the result is
    // an empty string.
    CString fromNull(static_cast<const char*>(nullptr));
    CString text("Wireless");
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(fromNull.IsEmpty());
    EXPECT_EQ(text.GetLength(), 8);
    EXPECT_TRUE(text == "Wireless");
    EXPECT_TRUE("Wireless" == text);
    EXPECT_TRUE(text != "wireless");
    EXPECT_EQ(text.CompareNoCase("WIRELESS"), 0);
    EXPECT_LT(CString("abc").Compare("abd"), 0);
    EXPECT_EQ(CString('x', 3), "xxx");
    EXPECT_EQ(CString("abcdef", 3), "abc");
    EXPECT_EQ(text[0], 'W');
    // An index past the end, 99 in a text of 8, gives a NUL.
    EXPECT_EQ(text.GetAt(99), '\0');
}

TEST(CString, Concatenation) {
    CString a("T914");
    CString b = a + "-" + CString("v3") + '!';
    EXPECT_EQ(b, "T914-v3!");
    b += " ok";
    b += '.';
    EXPECT_EQ(b, "T914-v3! ok.");
    EXPECT_EQ("pre" + a, "preT914");
}

TEST(CString, FindAndSubstrings) {
    struct Case {
        const char* text;
        const char* sub;
        int start;
        int expected;
    };
    // Results count from the start of the text, not from the start argument: "bc" searched from 2
    // is found at 4. A negative start gives -1, and an empty text contains the empty string at 0.
    const Case cases[] = {
        {"abcabc", "bc", 0, 1}, {"abcabc", "bc", 2, 4},  {"abcabc", "x", 0, -1},
        {"abcabc", "a", 6, -1}, {"abcabc", "a", -1, -1}, {"", "", 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CString(c.text).Find(c.sub, c.start), c.expected)
            << c.text << " / " << c.sub << " @" << c.start;

    CString s("Hello World");
    EXPECT_EQ(s.Find('o'), 4);
    EXPECT_EQ(s.ReverseFind('o'), 7);
    EXPECT_EQ(s.FindOneOf("xyW"), 6);
    EXPECT_EQ(s.Left(5), "Hello");
    EXPECT_EQ(s.Left(99), "Hello World");
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Mid(6), "World");
    EXPECT_EQ(s.Mid(6, 3), "Wor");
    EXPECT_EQ(s.Mid(20, 3), "");
    // The negative start moves to 0 while the count stays 3, hence "Hel" and not "H".
    EXPECT_EQ(s.Mid(-2, 3), "Hel");
    EXPECT_EQ(s.Right(5), "World");
    EXPECT_EQ(s.Right(50), "Hello World");
}

TEST(CString, EditingInPlace) {
    CString s("a-b-c");
    // Replace returns the number of matches and does not search the text it has put in: 2 dashes
    // become 4, which the next two calls count.
    EXPECT_EQ(s.Replace("-", "--"), 2);
    EXPECT_EQ(s, "a--b--c");
    EXPECT_EQ(s.Replace('-', '+'), 4);
    EXPECT_EQ(s.Remove('+'), 4);
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(s.Replace("", "x"), 0);
    // Insert and Delete return the new length: 3 + 2 is 5, then 5 - 2 is 3. Index 99 is clamped to
    // the end, so the '!' is appended.
    EXPECT_EQ(s.Insert(1, "XY"), 5);
    EXPECT_EQ(s.Delete(1, 2), 3);
    EXPECT_EQ(s.Insert(99, '!'), 4);
    EXPECT_EQ(s, "abc!");
    EXPECT_EQ(s.MakeUpper(), "ABC!");
    EXPECT_EQ(s.MakeLower(), "abc!");
    EXPECT_EQ(s.MakeReverse(), "!cba");
    CString padded("  \t text \n");
    EXPECT_EQ(padded.Trim(), "text");
    CString quoted("\"id\"");
    EXPECT_EQ(quoted.Trim("\""), "id");
    s.SetAt(0, '?');
    EXPECT_EQ(s, "?cba");
}

TEST(CString, FormatAndAppendFormat) {
    CString s;
    s.Format("%d-%s-%04X", 21006, "mode", 0xBEEF);
    EXPECT_EQ(s, "21006-mode-BEEF");
    s.AppendFormat(" %.1f", 2.5);
    EXPECT_EQ(s, "21006-mode-BEEF 2.5");
    CString big;
    // The temporary std::string lives until the end of the statement, so its c_str() stays valid
    // during Format.
    big.Format("%s", std::string(5000, 'z').c_str());
    EXPECT_EQ(big.GetLength(), 5000);
    s.Format("%s", "");
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CString, GetBufferAndReleaseBuffer) {
    CString s("keep");
    // The current text stays in the buffer, with room for 64 characters. The copy below writes 18,
    // and ReleaseBuffer without an argument takes the length from the terminating NUL.
    char* buffer = s.GetBuffer(64);
    EXPECT_EQ(std::strncmp(buffer, "keep", 4), 0);
    std::strcpy(buffer, "written by a C API");
    s.ReleaseBuffer();
    EXPECT_EQ(s, "written by a C API");
    EXPECT_EQ(s.GetLength(), 18);
    // A request of 0 still exposes the whole text; the NUL at index 3 then cuts it to three
    // characters.
    buffer = s.GetBuffer(0);
    buffer[3] = '\0';
    s.ReleaseBuffer();
    EXPECT_EQ(s, "wri");
    s.GetBuffer(10);
    s.ReleaseBuffer(2);
    EXPECT_EQ(s, "wr");
    s.ReleaseBuffer(100);
    EXPECT_EQ(s, "wr") << "a length beyond the text is clamped";
}

TEST(CString, TokenizeAndSpans) {
    CString line("/6405 /hwid  \"pci\"");
    int pos = 0;
    std::vector<std::string> tokens;
    // pos is both the cursor and the end mark: it turns -1 when no token is left, so it is tested
    // before a token is stored. The double space before "pci" gives no empty token.
    for (CString token = line.Tokenize(" ", pos); pos != -1; token = line.Tokenize(" ", pos))
        tokens.push_back(token.GetString());
    EXPECT_EQ(tokens, (std::vector<std::string>{"/6405", "/hwid", "\"pci\""}));
    EXPECT_EQ(CString("123abc").SpanIncluding("0123456789"), "123");
    EXPECT_EQ(CString("abc;def").SpanExcluding(";"), "abc");
}
