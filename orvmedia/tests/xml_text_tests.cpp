/*
 * Tests the XML writer by comparing its output with literal text, and by reading its CDATA back
 * through ParseXmlDocument. Results are converted to UTF-8 for comparison and for failure
 * messages. The last test turns to the reader itself, since the CDATA round trip is only worth
 * something if the reader refuses malformed input.
 */
#include "orvmedia/tests/test_decoders.h"
#include "orvmedia/xml_text.h"

#include <gtest/gtest.h>

namespace {

struct EscapeCase {
    const char16_t* text;
    const char* escaped;
};

// Literals are split after a hex escape where the next character is itself a hex digit: \x05
// followed directly by b would be read as one escape. The surrogate rows cover both outcomes,
// strays dropped and a proper pair kept as one four-byte UTF-8 character.
const EscapeCase kEscapeCases[] = {
    {u"plain", "plain"},
    {u"a&b", "a&amp;b"},
    {u"a b", "a&#32;b"},
    {u"<tag>", "&lt;tag&gt;"},
    {u"\"q\"", "&quot;q&quot;"},
    {u"it's", "it&apos;s"},
    {u"&amp;", "&amp;amp;"},
    {u"]]>", "]]&gt;"},
    {u"t\tl\nc\r", "t&#9;l&#10;c&#13;"},
    {u"a\x05"
     u"b\x01\x1F",
     "ab"},
    {u"\xFFFE\xFFFF"
     u"x",
     "x"},
    {u"\xD800x\xDC00", "x"},
    {u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
    {u"\x00E9t\x00E9", "\xC3\xA9t\xC3\xA9"},
};

TEST(XmlTextTest, EscapesEachCharacterAndDropsWhatXmlCannotCarry) {
    for (const EscapeCase& c : kEscapeCases) {
        XmlText out;
        AppendEscaped(out, c.text);
        EXPECT_EQ(Utf8Of(out), c.escaped) << "input " << ToUtf8(c.text);
    }
}

TEST(XmlTextTest, EscapingGrowsUpToSixfold) {
    // A quote becomes the six units of its entity, so 127 quotes give 762 units. Buffers for
    // escaped text have to allow for that growth.
    const std::u16string quotes(127, u'"');
    XmlText out;
    AppendEscaped(out, quotes);
    EXPECT_EQ(out.size(), 127u * 6);
}

struct CdataCase {
    const char16_t* text;
};

// Includes the end marker alone, twice in a row, and a text ending in two brackets right before
// the real end of the section.
const CdataCase kCdataCases[] = {{u""}, {u"office"}, {u"a]]>b"}, {u"]]>"}, {u"]]>]]>x]]"}, {u"<&\"'>"}};

TEST(XmlTextTest, CdataReadsBackAsTheSameTextEvenWithItsEndMarker) {
    for (const CdataCase& c : kCdataCases) {
        XmlText doc;
        AppendAscii(doc, "<n>");
        AppendCdata(doc, c.text);
        AppendAscii(doc, "</n>");
        const XmlDocument parsed = ParseXmlDocument(View(doc));
        ASSERT_TRUE(parsed.ok) << parsed.error << " in " << Utf8Of(doc);
        EXPECT_EQ(ToUtf8(parsed.root.text), ToUtf8(c.text)) << Utf8Of(doc);
    }
}

TEST(XmlTextTest, HexKeepsLeadingZerosInBothCases) {
    // 0x00 and 0x05 would lose digits if a byte were printed as a plain number.
    const uint8_t bytes[] = {0x00, 0x05, 0xAB, 0xFF};
    XmlText lower, upper;
    AppendHexLower(lower, bytes, sizeof bytes);
    AppendHexUpper(upper, bytes, sizeof bytes);
    EXPECT_EQ(Utf8Of(lower), "0005abff");
    EXPECT_EQ(Utf8Of(upper), "0005ABFF");
}

TEST(XmlTextTest, EmptyTextLeavesTheElementOutOnlyInTheSkippingWriter) {
    XmlText out;
    WriteXmlElement(out, "a", std::string_view());
    EXPECT_EQ(Utf8Of(out), "");
    // Writes the element despite the empty text; the namespace attribute brings its own leading
    // space.
    WriteXmlElementAlways(out, "a", std::string_view(), NamespaceAttribute("p", "urn:x"));
    EXPECT_EQ(Utf8Of(out), "<a xmlns:p=\"urn:x\"></a>");
    XmlText container;
    // The unchanged output below shows that an empty container adds nothing.
    WriteContainer(out, "c", container);
    EXPECT_EQ(Utf8Of(out), "<a xmlns:p=\"urn:x\"></a>");
}

TEST(XmlTextTest, RemoveNonXmlCharactersKeepsPairsAndDropsStrays) {
    // The pair D83D DE00 must survive as a whole, while DC00 has no high surrogate before it and
    // is dropped.
    XmlText text = u"a\x01"
                   u"b\xD83D\xDE00"
                   u"c\xDC00";
    RemoveNonXmlCharacters(text);
    EXPECT_EQ(ToUtf8(View(text)), "ab\xF0\x9F\x98\x80"
                                  "c");
}

TEST(XmlTextTest, WipeTextLeavesAnEmptyText) {
    XmlText secret = u"a fairly long secret that lives on the heap";
    WipeText(secret);
    EXPECT_TRUE(secret.empty());
}

TEST(XmlReaderTest, RejectsWhatIsNotWellFormed) {
    // Each input breaks one rule, in order: crossed tags, unknown entity, bare CDATA end in text,
    // undeclared prefix, control character, unquoted attribute, repeated attribute, reference to a
    // forbidden character, second root, unclosed CDATA.
    const char16_t* kBad[] = {u"<a>x<b></a>", u"<a>&bogus;</a>",   u"<a>]]></a>",       u"<p:a></p:a>",
                              u"<a>\x05</a>", u"<a b=c></a>",      u"<a b='1' b='2'/>", u"<a>&#1;</a>",
                              u"<a></a><b/>", u"<a><![CDATA[x</a>"};
    for (const char16_t* text : kBad) {
        EXPECT_FALSE(ParseXmlDocument(text).ok) << ToUtf8(text);
    }
}

} // namespace
