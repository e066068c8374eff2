/*
 * A text class over the std::string m_text, with int positions and forgiving arguments. Null C
 * strings are read as empty through NonNull, and positions out of range are clamped, ignored or
 * answered with a neutral value. Editing methods change m_text in place, while extracting methods
 * return new strings. Format and AppendFormat both end in AppendFormatV. Direct writing goes
 * through GetBuffer and must be followed by ReleaseBuffer, which sets the real length again.
 */
#include "platform/mfc/cstring.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace {

int Clamp(int value, int low, int high) {
    return value < low ? low : (value > high ? high : value);
}

const char* NonNull(const char* text) {
    return text ? text : "";
}

bool IsSpace(char ch) {
    // isspace is undefined for negative values, which a plain char above 0x7F can have.
    return std::isspace(static_cast<unsigned char>(ch)) != 0;
}

} // namespace

// length is an upper limit: copying stops at the first null character, so ("abc", 10) gives "abc".
CString::CString(const char* text, int length) {
    if (text && length > 0)
        m_text.assign(text, strnlen(text, static_cast<size_t>(length)));
}

CString::CString(char ch, int repeat) {
    if (repeat > 0)
        m_text.assign(static_cast<size_t>(repeat), ch);
}

// An index equal to the length also yields the null character.
char CString::GetAt(int index) const {
    if (index < 0 || index >= GetLength())
        return '\0';
    return m_text[static_cast<size_t>(index)];
}

void CString::SetAt(int index, char ch) {
    if (index >= 0 && index < GetLength())
        m_text[static_cast<size_t>(index)] = ch;
}

CString& CString::operator=(const char* text) {
    m_text = NonNull(text);
    return *this;
}

CString& CString::operator=(char ch) {
    m_text.assign(1, ch);
    return *this;
}

CString& CString::operator+=(const CString& other) {
    m_text += other.m_text;
    return *this;
}

CString& CString::operator+=(const char* text) {
    m_text += NonNull(text);
    return *this;
}

CString& CString::operator+=(char ch) {
    m_text += ch;
    return *this;
}

CString operator+(const CString& a, const CString& b) {
    return CString(a.m_text + b.m_text);
}
CString operator+(const CString& a, const char* b) {
    return CString(a.m_text + NonNull(b));
}
CString operator+(const char* a, const CString& b) {
    return CString(NonNull(a) + b.m_text);
}
CString operator+(const CString& a, char b) {
    return CString(a.m_text + b);
}
CString operator+(char a, const CString& b) {
    return CString(std::string(1, a) + b.m_text);
}

// Compares up to the first null character, whereas == between two CStrings compares the full
// stored text.
int CString::Compare(const char* other) const {
    return std::strcmp(m_text.c_str(), NonNull(other));
}

int CString::CompareNoCase(const char* other) const {
    return strcasecmp(m_text.c_str(), NonNull(other));
}

int CString::Find(char ch, int start) const {
    // A start equal to the length fails here, but the substring overload accepts it.
    if (start < 0 || start >= GetLength())
        return -1;
    size_t at = m_text.find(ch, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

// An empty sub is found at start itself, so Find("", 3) on "abc" returns 3.
int CString::Find(const char* sub, int start) const {
    if (start < 0 || start > GetLength())
        return -1;
    size_t at = m_text.find(NonNull(sub), static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const {
    size_t at = m_text.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const char* chars) const {
    size_t at = m_text.find_first_of(NonNull(chars));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(char oldCh, char newCh) {
    int count = 0;
    for (char& ch : m_text) {
        if (ch == oldCh) {
            ch = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* oldText, const char* newText) {
    std::string from = NonNull(oldText);
    std::string to = NonNull(newText);
    // An empty search text would match at every position without moving pos forward, and the loop
    // would not end.
    if (from.empty())
        return 0;
    int count = 0;
    std::string result;
    size_t pos = 0;
    // The search runs over the unchanged m_text, so inserted text is not searched again: replacing
    // "a" with "aa" in "aa" gives "aaaa" and a count of 2.
    for (size_t at; (at = m_text.find(from, pos)) != std::string::npos; pos = at + from.size()) {
        result.append(m_text, pos, at - pos);
        result += to;
        ++count;
    }
    result.append(m_text, pos, std::string::npos);
    m_text = std::move(result);
    return count;
}

int CString::Remove(char ch) {
    size_t before = m_text.size();
    // std::remove only moves the kept characters to the front; erase cuts off the leftover tail.
    m_text.erase(std::remove(m_text.begin(), m_text.end(), ch), m_text.end());
    return static_cast<int>(before - m_text.size());
}

// An index past the end appends and a negative one inserts at the front; the result is the new
// length.
int CString::Insert(int index, const char* text) {
    m_text.insert(static_cast<size_t>(Clamp(index, 0, GetLength())), NonNull(text));
    return GetLength();
}

int CString::Insert(int index, char ch) {
    m_text.insert(static_cast<size_t>(Clamp(index, 0, GetLength())), 1, ch);
    return GetLength();
}

// A count past the end is cut short: Delete(1, 99) on "abc" leaves "a" and returns 1.
int CString::Delete(int index, int count) {
    if (index >= 0 && index < GetLength() && count > 0)
        m_text.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

CString CString::Left(int count) const {
    return CString(m_text.substr(0, static_cast<size_t>(Clamp(count, 0, GetLength()))));
}

CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
    // first is clamped before count, so the remaining length cannot be negative: Mid(3, 10) on
    // "hello" gives "lo".
    first = Clamp(first, 0, GetLength());
    count = Clamp(count, 0, GetLength() - first);
    return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Right(int count) const {
    count = Clamp(count, 0, GetLength());
    return CString(m_text.substr(static_cast<size_t>(GetLength() - count)));
}

CString CString::SpanIncluding(const char* chars) const {
    // npos means that every character belongs to the set, and substr then returns the whole text.
    size_t end = m_text.find_first_not_of(NonNull(chars));
    return CString(m_text.substr(0, end));
}

CString CString::SpanExcluding(const char* chars) const {
    size_t end = m_text.find_first_of(NonNull(chars));
    return CString(m_text.substr(0, end));
}

// Call repeatedly with the same start variable until it becomes -1. On "a,,b" with ",", start 0
// gives "a" and moves to 2, the next call skips the empty field, gives "b" and moves to 4, and the
// third sets -1 and returns an empty string.
CString CString::Tokenize(const char* delimiters, int& start) const {
    if (start < 0 || start >= GetLength()) {
        start = -1;
        return CString();
    }
    size_t first = m_text.find_first_not_of(NonNull(delimiters), static_cast<size_t>(start));
    if (first == std::string::npos) {
        start = -1;
        return CString();
    }
    size_t end = m_text.find_first_of(NonNull(delimiters), first);
    if (end == std::string::npos)
        end = m_text.size();
    // Steps over the one delimiter that ended the token; at the end of the text start stays at the
    // length, so the last token is still returned as valid.
    start = static_cast<int>(end == m_text.size() ? end : end + 1);
    return CString(m_text.substr(first, end - first));
}

CString& CString::MakeUpper() {
    for (char& ch : m_text)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return *this;
}

CString& CString::MakeLower() {
    for (char& ch : m_text)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

CString& CString::Trim() {
    return TrimRight().TrimLeft();
}

CString& CString::TrimLeft() {
    m_text.erase(m_text.begin(), std::find_if_not(m_text.begin(), m_text.end(), IsSpace));
    return *this;
}

CString& CString::TrimRight() {
    // base() points just after the last character that is not a space; for text of spaces only it
    // is the beginning, and everything is erased.
    m_text.erase(std::find_if_not(m_text.rbegin(), m_text.rend(), IsSpace).base(), m_text.end());
    return *this;
}

CString& CString::Trim(const char* chars) {
    return TrimRight(chars).TrimLeft(chars);
}

CString& CString::TrimLeft(const char* chars) {
    // If all characters are in the set, the search gives npos and erase clears the text.
    m_text.erase(0, m_text.find_first_not_of(NonNull(chars)));
    return *this;
}

CString& CString::TrimRight(const char* chars) {
    size_t last = m_text.find_last_not_of(NonNull(chars));
    m_text.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

// Arguments must not point into this string's own text, because it is cleared before they are
// read.
void CString::FormatV(const char* format, va_list args) {
    m_text.clear();
    AppendFormatV(format, args);
}

void CString::AppendFormatV(const char* format, va_list args) {
    va_list sizing;
    // A va_list can be walked only once, so the measuring pass uses a copy and the writing pass
    // the original.
    va_copy(sizing, args);
    int length = std::vsnprintf(nullptr, 0, NonNull(format), sizing);
    va_end(sizing);
    // A formatting error or an empty result leaves the existing text as it was.
    if (length <= 0)
        return;
    size_t old = m_text.size();
    // The extra character makes room for the terminator vsnprintf writes; the last resize removes
    // it.
    m_text.resize(old + static_cast<size_t>(length) + 1);
    std::vsnprintf(&m_text[old], static_cast<size_t>(length) + 1, NonNull(format), args);
    m_text.resize(old + static_cast<size_t>(length));
}

// Grows the text with null characters but does not shrink it. The pointer holds until the string
// is next changed.
char* CString::GetBuffer(int minLength) {
    if (minLength > GetLength())
        m_text.resize(static_cast<size_t>(minLength));
    return &m_text[0];
}

char* CString::GetBufferSetLength(int length) {
    m_text.resize(static_cast<size_t>(length < 0 ? 0 : length));
    return &m_text[0];
}

// A negative length cuts at the first null character: after GetBuffer(10) on an empty string and
// writing "abc", the length becomes 3. Other lengths can only shorten the text.
void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0)
        m_text.resize(strnlen(m_text.c_str(), m_text.size()));
    else
        m_text.resize(static_cast<size_t>(Clamp(newLength, 0, GetLength())));
}

bool operator==(const CString& a, const CString& b) {
    return a.Str() == b.Str();
}
bool operator==(const CString& a, const char* b) {
    return a.Compare(b) == 0;
}
bool operator==(const char* a, const CString& b) {
    return b.Compare(a) == 0;
}
bool operator!=(const CString& a, const CString& b) {
    return !(a == b);
}
bool operator!=(const CString& a, const char* b) {
    return !(a == b);
}
bool operator!=(const char* a, const CString& b) {
    return !(a == b);
}
// Orders by character value, so case matters and "B" comes before "a".
bool operator<(const CString& a, const CString& b) {
    return a.Str() < b.Str();
}
