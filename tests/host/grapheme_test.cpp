// Grapheme clusters: a letter with its marks, Hangul syllables, emoji sequences, flags, Indic
// conjuncts and a CR LF each stay whole; the steps forward and back find the same boundaries;
// and a cluster never grows past its bound, however many marks pile up.
#include "host/grapheme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/utf8.h"

using namespace gridgadget;

namespace {

// Each cluster starts where the last one ended, so joining the result gives the text again. The
// loop ends only because ClusterEnd moves past i.
std::vector<std::string> ClustersForward(const std::string& text) {
    std::vector<std::string> clusters;
    for (size_t i = 0; i < text.size();) {
        size_t end = ClusterEnd(text, i);
        clusters.push_back(text.substr(i, end - i));
        i = end;
    }
    return clusters;
}

// Walks from the end and inserts each cluster at the front, so the list comes out in text order
// and can be compared directly with that of ClustersForward.
std::vector<std::string> ClustersBackward(const std::string& text) {
    std::vector<std::string> clusters;
    for (size_t end = text.size(); end > 0;) {
        size_t start = PreviousClusterStart(text, end);
        clusters.insert(clusters.begin(), text.substr(start, end - start));
        end = start;
    }
    return clusters;
}

std::string Repeat(const std::string& part, int count) {
    std::string text;
    for (int k = 0; k < count; ++k) text += part;
    return text;
}

}  // namespace

TEST(Grapheme, ClustersOfEveryKind) {
    const std::string acute = "\u0301";
    // Built by appending: GCC 12 warns wrongly about "a" + a string.
    std::string heaped = "a", fullCluster = "a";
    heaped.append(Repeat(acute, 40));
    // One less than the bound, because the letter itself counts as a character of the cluster.
    fullCluster.append(Repeat(acute, kMostJoinedCharacters - 1));
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> clusters;
    };
    const Case cases[] = {
        {"plain letters", "abc", {"a", "b", "c"}},
        {"combining marks", "e\u0301\u0302x", {"e\u0301\u0302", "x"}},
        {"precomposed", "\u00E9t\u00E9", {"\u00E9", "t", "\u00E9"}},
        {"CR LF", "a\r\nb\r\r", {"a", "\r\n", "b", "\r", "\r"}},
        {"a mark after a control", "\t\u0301", {"\t", "\u0301"}},
        {"Hangul syllables", "\uD55C\uAD6D", {"\uD55C", "\uAD6D"}},
        {"Hangul jamo", "\u1100\u1161\u11A8\uAC00\u11A8", {"\u1100\u1161\u11A8", "\uAC00\u11A8"}},
        {"emoji with a skin tone", "\U0001F44D\U0001F3FDx", {"\U0001F44D\U0001F3FD", "x"}},
        {"family of joined emoji",
         "\U0001F468\u200D\U0001F469\u200D\U0001F467!",
         {"\U0001F468\u200D\U0001F469\u200D\U0001F467", "!"}},
        {"joiner after a letter", "a\u200D\U0001F600", {"a\u200D", "\U0001F600"}},
        {"emoji presentation", "\u2764\uFE0F", {"\u2764\uFE0F"}},
        {"two flags and a lone indicator",
         "\U0001F1EF\U0001F1F5\U0001F1F0\U0001F1F7\U0001F1EB",
         {"\U0001F1EF\U0001F1F5", "\U0001F1F0\U0001F1F7", "\U0001F1EB"}},
        {"Devanagari conjuncts",
         "\u0928\u092E\u0938\u094D\u0924\u0947",
         {"\u0928", "\u092E", "\u0938\u094D\u0924\u0947"}},
        {"Devanagari conjunct with a vowel sign",
         "\u0915\u094D\u0937\u093F",
         {"\u0915\u094D\u0937\u093F"}},
        {"Thai vowels above",
         "\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35",
         {"\u0E2A", "\u0E27\u0E31", "\u0E2A", "\u0E14\u0E35"}},
        {"Thai sara am", "\u0E01\u0E33", {"\u0E01\u0E33"}},
        {"Arabic number sign", "\u06001", {"\u06001"}},
        {"Hebrew with points", "\u05E9\u05C1\u05B8\u05DC", {"\u05E9\u05C1\u05B8", "\u05DC"}},
        {"malformed bytes", "\x80\x80\u0301", {"\x80", "\x80\u0301"}},
        {"more marks than a cluster holds", heaped,
         [&] {
             // The first cluster takes the letter and kMostJoinedCharacters - 1 marks. Each mark
             // left over from the 40 is then a cluster of its own; with a bound of 32, for
             // example, that would be 9 of them.
             std::vector<std::string> expected{fullCluster};
             for (size_t k = kMostJoinedCharacters - 1; k < 40; ++k) expected.push_back(acute);
             return expected;
         }()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClustersForward(c.text), c.clusters) << c.name;
        EXPECT_EQ(ClustersBackward(c.text), c.clusters) << c.name;
    }
}

// A long row of joined emoji or of flags is bounded like a long row of marks, and a boundary
// inside it is found by reading no further back than kClusterLookBytes.
TEST(Grapheme, LongJoinedRowsAreBounded) {
    // The rows are 700, 404 and 600 bytes long. The odd number of flag indicators leaves one
    // without a partner.
    const std::string rows[] = {
        Repeat("\U0001F468\u200D", 100),
        Repeat("\U0001F1EF", 101),
        Repeat("\u0915\u094D", 100),
    };
    for (const std::string& text : rows) {
        for (const std::string& cluster : ClustersForward(text)) {
            size_t characters = 0;
            // NextCodePoint moves i forward itself; only the number of steps matters here, so its
            // result is dropped.
            for (size_t i = 0; i < cluster.size(); NextCodePoint(cluster, i)) ++characters;
            EXPECT_LE(characters, kMostJoinedCharacters);
        }
        // Starting at kClusterLookBytes keeps the subtraction below from going under zero.
        for (size_t i = kClusterLookBytes; i < text.size(); i = CharacterEnd(text, i)) {
            // The shortened text begins 4 bytes inside the limit and then skips at most 3
            // continuation bytes, so that it starts on a whole character. That leaves at most
            // kClusterLookBytes - 4 bytes before i.
            size_t from = i - (kClusterLookBytes - 4);
            while (IsUtf8Continuation(text[from])) ++from;
            // Position i of the whole text is i - from in the shortened one. Equal answers mean
            // that nothing before from has a say in the boundary.
            EXPECT_EQ(IsClusterBoundary(std::string_view(text).substr(from), i - from),
                      IsClusterBoundary(text, i))
                << i;
        }
    }
}
