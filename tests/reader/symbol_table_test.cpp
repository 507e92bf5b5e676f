/*
 * Fills a CSymbolTable and checks which index a search by name or handle returns, also after the
 * table was edited. Searches stand between the edits, so a lookup that keeps stale positions would
 * show.
 */
#include "reader/symbol_table.h"

#include <gtest/gtest.h>

namespace korvo {
namespace {

using Table = CSymbolTable<TableRecord>;

TEST(SymbolTable, FindsTheExactNameBeforeOneInAnotherCaseAndNeverADeletedOne) {
  Table table;
  table.Add({"wall", Handle{1}, TableRecord::kDeleted});
  table.Add({"Wall"});
  table.Add({"WALL"});
  table.Add({"WALL"});
  // Of two equal names the first wins. The deleted entry 0 matches "wall" exactly, yet the search
  // by name passes on to 1, while its handle is still found.
  EXPECT_EQ(table.FindByName("WALL"), 2);
  EXPECT_EQ(table.FindByName("wall"), 1);
  EXPECT_EQ(table.FindByName("WALLS"), kNoIndex);
  EXPECT_EQ(table.FindByHandle(Handle{1}), 0);
  EXPECT_EQ(table.FindByHandle(Handle::kNone), kNoIndex);
}

TEST(SymbolTable, SearchesFollowEveryEdit) {
  Table table;
  table.Add({"A", Handle{10}});
  table.Add({"B", Handle{11}});
  table.Add({"C", Handle{12}});
  table.Replace(1, {"D", Handle{13}});
  EXPECT_EQ(table.FindByName("b"), kNoIndex);
  EXPECT_EQ(table.FindByHandle(Handle{11}), kNoIndex);
  // The order goes from A, D, C to C, A, D, and then to C, D.
  table.MoveToFront(2);
  table.RemoveIf([](const TableRecord& entry) { return entry.name == "A"; });
  EXPECT_EQ(table.FindByName("c"), 0);
  EXPECT_EQ(table.FindByHandle(Handle{13}), 1);
}

// Indices run from 0 to 32766. The pointer taken first must still hold after all the additions.
TEST(SymbolTable, EntriesStayInPlaceUntilTheTableIsFull) {
  Table table;
  const TableRecord* first = table.GetAt(table.Add({"0"}));
  for (int i = 1; i < 32767; ++i) {
    ASSERT_EQ(table.Add({std::to_string(i)}), i);
  }
  EXPECT_EQ(table.Add({"one too many"}), kNoIndex);
  EXPECT_EQ(table.GetAt(0), first);
  EXPECT_EQ(table.GetAt(32767), nullptr);
  EXPECT_EQ(table.GetAt(-1), nullptr);
}

}  // namespace
}  // namespace korvo
