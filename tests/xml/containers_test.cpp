// The tree's own storage: byte strings that keep short contents inline, and
// owned lists that keep one item inline. Leaks and double frees show under
// the sanitizers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "xml/byte_string.h"
#include "xml/owned_list.h"

namespace XmlReader {
namespace {

// Sizes 16 and 17 lie on either side of the inline limit, so each copy and move below runs on both
// kinds of storage.
TEST(ByteString, HoldsAnyBytesInlineOrOnTheHeap) {
  for (const std::size_t size : {0u, 1u, 16u, 17u, 1000u}) {
    SCOPED_TRACE(size);
    std::string bytes(size, 'x');
    // A leading NUL exposes code that measures with strlen. The guard is needed because front() on
    // an empty string is undefined.
    if (size != 0) bytes.front() = '\0';
    ByteString original(bytes);
    EXPECT_EQ(original.view(), bytes);

    ByteString copy(original);
    ByteString assigned;
    assigned = copy;
    EXPECT_EQ(copy.view(), bytes);
    EXPECT_EQ(assigned.view(), bytes);

    ByteString moved(std::move(copy));
    EXPECT_EQ(moved.view(), bytes);
    EXPECT_EQ(copy.size(), 0u);
    // Gives the target long contents first, so that the move assignment has something to release.
    assigned = ByteString("replaced by a string longer than sixteen bytes");
    assigned = std::move(moved);
    EXPECT_EQ(assigned.view(), bytes);
  }
}

// Moves the test's counter up on construction and down on destruction: a leaked item leaves it
// above 0, one destroyed twice takes it too low.
struct Counted {
  explicit Counted(int& live) : live(live) { ++live; }
  ~Counted() { --live; }
  int& live;
};

TEST(OwnedList, KeepsOrderAcrossGrowthAndOwnsItsItems) {
  int live = 0;
  {
    OwnedList<Counted> list;
    EXPECT_TRUE(list.empty());
    // Raw pointers record identity: growth may move the owners but must keep the items themselves
    // and their order.
    std::vector<Counted*> pushed;
    for (int index = 0; index < 40; ++index) {
      list.push_back(std::make_unique<Counted>(live));
      pushed.push_back(list.back());
    }
    EXPECT_EQ(list.size(), 40u);
    EXPECT_EQ(std::vector<Counted*>(list.begin(), list.end()), pushed);

    list.reverse();
    EXPECT_EQ(list.front(), pushed.back());
    list.pop_back();  // the first one pushed goes
    EXPECT_EQ(live, 39);

    OwnedList<Counted> other;
    other.push_back(std::make_unique<Counted>(live));
    Counted* single = other.front();
    // Ownership passes without a new item: 39 and 1 make the 40 counted after the move.
    list.splice(other);
    EXPECT_TRUE(other.empty());
    EXPECT_EQ(list.back(), single);
    other.push_back(std::make_unique<Counted>(live));  // reusing its room

    OwnedList<Counted> moved(std::move(list));
    EXPECT_EQ(moved.size(), 40u);
    EXPECT_TRUE(list.empty());
    // 40 items in moved and the one pushed into other after the splice.
    EXPECT_EQ(live, 41);
  }
  EXPECT_EQ(live, 0);
}

}  // namespace
}  // namespace XmlReader
