// The ring of row handles against a deque doing the same steps: inserts and deletes at both
// ends and in the middle, a row moved from one end to the other, the ring growing meanwhile.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>
#include <vector>

#include "model/row_ring.h"

using namespace gridgadget;

namespace {

// Long enough that a moved-from text is seen empty rather than kept in place.
std::string Row(int n) {
    return "row number " + std::to_string(n) + " with a text on the heap";
}

TEST(RowRing, DoesWhatADequeDoes) {
    enum Step {
        kPushBack,
        kPushFront,
        kInsert,
        kErase,
        kPopFront,
        kPopBack,
        kFrontToBack,
        kBackToFront,
        kSteps
    };
    std::mt19937 random(20270103);
    RowRing<std::string> ring;
    std::deque<std::string> expected;
    for (int i = 0; i < 4000; ++i) {
        int step = static_cast<int>(random() % kSteps);
        if (expected.empty() && step != kPushBack && step != kInsert) step = kPushFront;
        size_t at = expected.empty() ? 0 : random() % (expected.size() + (step == kInsert));
        switch (step) {
            case kPushBack:
                ring.push_back(Row(i));
                expected.push_back(Row(i));
                break;
            case kPushFront:
                ring.push_front(Row(i));
                expected.push_front(Row(i));
                break;
            case kInsert:
                ring.insert(ring.begin() + static_cast<std::ptrdiff_t>(at), Row(i));
                expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), Row(i));
                break;
            case kErase:
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at));
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            case kPopFront:
                ring.pop_front();
                expected.pop_front();
                break;
            case kPopBack:
                ring.pop_back();
                expected.pop_back();
                break;
            case kFrontToBack:
                ring.push_back(std::move(ring.front()));
                ring.pop_front();
                expected.push_back(std::move(expected.front()));
                expected.pop_front();
                break;
            case kBackToFront:
                ring.push_front(std::move(ring.back()));
                ring.pop_back();
                expected.push_front(std::move(expected.back()));
                expected.pop_back();
                break;
        }
        ASSERT_EQ(ring.size(), expected.size()) << "step " << i;
        ASSERT_TRUE(std::equal(ring.begin(), ring.end(), expected.begin())) << "step " << i;
    }
}

}  // namespace
