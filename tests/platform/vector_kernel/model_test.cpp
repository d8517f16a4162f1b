// The drawing model: lifecycle, objects and ids, enumeration order, extents,
// size computation, state, attached data, lists and descriptions.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/raster_kernel/memory.h"
#include "platform/vector_kernel/descriptions.h"
#include "platform/vector_kernel/enumerate.h"
#include "platform/vector_kernel/lists.h"
#include "platform/win32/allocation_hook.h"
#include "tests/platform/vector_kernel/kernel_fixture.h"

namespace svgfilter::vector::testing {
namespace {

std::vector<ObjectDescriptor> enumerated(VectorHandle& handle) {
  std::vector<ObjectDescriptor> objects;
  // The callback captures nothing; the result vector reaches it through the user pointer.
  // Returning kOk lets the walk go on, so the vector holds one copy of each descriptor in the
  // order visited.
  const auto collect = [](VectorHandle&, const ObjectDescriptor& object, void* user) -> std::int32_t {
    static_cast<std::vector<ObjectDescriptor>*>(user)->push_back(object);
    return kOk;
  };
  EXPECT_EQ(enumerateObjects(handle, collect, &objects, 0), kOk);
  return objects;
}

TEST(VectorHandleTest, InitKeepsTheModeWordAndReleaseAllowsAnotherInit) {
  auto* handle = static_cast<VectorHandle*>(raster::allocate(sizeof(VectorHandle)));
  ASSERT_NE(handle, nullptr);
  // The mode is set before initialisation, which has to leave it alone while it fills in the rest
  // of the handle.
  handle->mode = kDrawingCreateMode;
  ASSERT_EQ(initDrawing(*handle), kOk);
  const std::int32_t mode = handle->mode;  // a packed field: read it by value
  EXPECT_EQ(mode, kDrawingCreateMode);
  EXPECT_EQ(initDrawing(*handle), kMissing);  // already holds a drawing
  releaseDrawing(*handle);
  releaseDrawing(*handle);  // a second release does nothing
  KernelPoint minimum{}, maximum{};
  // The handle is still valid memory after the release but holds no drawing, so queries are
  // refused until the next initDrawing.
  EXPECT_EQ(getExtents(*handle, minimum, maximum), kMissing);
  EXPECT_EQ(initDrawing(*handle), kOk);
  releaseDrawing(*handle);
  // releaseDrawing gives up the drawing, not the handle's own block, which was allocated
  // separately above.
  raster::release(handle);
}

TEST(VectorHandleTest, InitFailsCleanlyWithoutMemory) {
  VectorHandle handle{};
  // 1 makes the next hooked allocation fail, and 0 switches the failures off again. The hook has
  // to be reset before the test ends, or it could still be armed in later tests.
  platform::testing::failNthAllocation(1);
  EXPECT_EQ(initDrawing(handle), kNoMemory);
  platform::testing::failNthAllocation(0);
  // Copied out first because the handle is packed and gtest's macros bind their arguments by
  // reference.
  const Drawing* drawing = handle.drawing;
  EXPECT_EQ(drawing, nullptr);
}

using ObjectTest = DrawingTest;

TEST_F(ObjectTest, RecordsAndArraysAreCopiedAndIdsAreTheDescriptorsThirdWord) {
  std::vector<KernelPoint> corners = points({{0, 0}, {10, 0}, {10, 10}});
  PolygonRecord polygon{};
  objectDefaults(&polygon);
  // The object id starts as -1; the kernel assigns the real one, and the stored copy read back
  // below carries id 1.
  polygon.header = ObjectHeader{sizeof(PolygonRecord), kPolygonKind, 0, {}, kHiddenFlag, -1};
  polygon.points = corners.data();
  polygon.count = 3;
  polygon.pen = noPen();
  polygon.brush = brush(kSolidBrush, kRed);
  polygon.fillMode = kAlternateFill;
  const RectangleRecord rect = rectangle(1, 2, 3, 4, noPen(), noBrush());

  ObjectDescriptor first{}, second{};
  ASSERT_EQ(addObject(handle_, kPolygonKind, &polygon, &first), kOk);
  ASSERT_EQ(addObject(handle_, kRectangleKind, &rect, &second), kOk);
  corners.assign(3, point(99, 99));  // the caller's array may change at once

  std::int32_t words[8];
  // Copying the bytes out shows the descriptor as plain 32-bit words, which pins the position of
  // the id and not just its name.
  std::memcpy(words, &second, sizeof words);
  EXPECT_EQ(words[2], second.objectId);
  EXPECT_EQ(first.objectId, 1);
  EXPECT_EQ(second.objectId, 2);
  EXPECT_EQ(first.kind, kPolygonKind);
  EXPECT_EQ(first.flags, kHiddenFlag);

  ObjectDescriptor found{};
  ASSERT_EQ(findObject(handle_, 1, found), kOk);
  AnyObjectRecord data{};
  ASSERT_EQ(getObjectData(handle_, found, kPolygonKind, &data, sizeof data), kOk);
  EXPECT_EQ(data.polygon.header.objectId, 1);
  ASSERT_EQ(data.polygon.count, 3);
  // The stored record points at the kernel's own array. That is why its second point still has x =
  // 10 after the caller's corners were all overwritten with 99.
  EXPECT_NE(data.polygon.points, corners.data());
  EXPECT_EQ(data.polygon.points[1].x, 10);
  EXPECT_EQ(data.polygon.fillMode, kAlternateFill);
  EXPECT_EQ(data.polygon.brush.colour, kRed);

  // Reading needs the object's own kind and a large enough buffer; 100 bytes cannot hold the
  // polygon record.
  EXPECT_EQ(getObjectData(handle_, found, kRectangleKind, &data, sizeof data), kMissing);
  EXPECT_EQ(getObjectData(handle_, found, kPolygonKind, &data, 100), kMissing);
  EXPECT_EQ(findObject(handle_, 3, found), kMissing);
  // Ids start at 1, so 0 names no object, and 3 has not been given out yet.
  EXPECT_EQ(findObject(handle_, 0, found), kMissing);
}

TEST_F(ObjectTest, RejectsRecordsThatDoNotMatchTheirKind) {
  RectangleRecord rect = rectangle(0, 0, 1, 1, noPen(), noBrush());
  ObjectDescriptor added{};
  EXPECT_EQ(addObject(handle_, kLineKind, &rect, &added), kMissing);
  // A refused add still writes the descriptor, with -1 in place of an id.
  EXPECT_EQ(added.objectId, -1);
  rect.header.size = 300;
  EXPECT_EQ(addObject(handle_, kRectangleKind, &rect, nullptr), kMissing);
  rect.header = ObjectHeader{sizeof(RectangleRecord), kPointKind, 0, {}, 0, -1};
  EXPECT_EQ(addObject(handle_, kPointKind, &rect, nullptr), kMissing);  // a kind the kernel does not make

  PolyDraw path(noPen(), noBrush());
  PolyDrawRecord missing = path.moveTo(0, 0).lineTo(1, 1).record();
  // The count still says two points, so a missing type array has to be refused before anything
  // reads it.
  missing.types = nullptr;
  EXPECT_EQ(addObject(handle_, kPolyDrawKind, &missing, nullptr), kMissing);

  // The drawing has no groups at this point, so the instance refers to nothing.
  const GroupInstanceRecord orphan = instance(GroupId{5, 0});
  EXPECT_EQ(addObject(handle_, kGroupInstanceKind, &orphan, nullptr), kMissing);
  const GroupId container = group();
  // An instance inside a group is refused. This one would even place the group within itself,
  // which a walk that expands instances could never finish.
  const GroupInstanceRecord nested = instance(container);
  EXPECT_EQ(addObjectToContainer(handle_, container, kGroupInstanceKind, &nested, nullptr), kMissing);
  EXPECT_EQ(addObjectToContainer(handle_, GroupId{0, 0}, kRectangleKind, &rect, nullptr), kMissing);
  // None of the refusals may leave a partly added object behind.
  EXPECT_TRUE(enumerated(handle_).empty());
}

TEST_F(ObjectTest, EveryAllocationFailureLeavesTheDrawingAsItWas) {
  PolyDraw path(noPen(), noBrush());
  const PolyDrawRecord& record = path.moveTo(0, 0).lineTo(5, 5).lineTo(5, 0).close().record();
  // Fails the first allocation of the add, then the second, and so on. Each round must report
  // kNoMemory and leave the drawing empty. Once n passes the number of allocations the add makes,
  // nothing fails, the add succeeds and the loop ends, so the count need not be known here.
  for (std::int64_t n = 1;; ++n) {
    platform::testing::failNthAllocation(n);
    const std::int32_t result = addObject(handle_, kPolyDrawKind, &record, nullptr);
    // Switched off before the checks, so that they run with allocation working normally.
    platform::testing::failNthAllocation(0);
    if (result == kOk) break;
    ASSERT_EQ(result, kNoMemory);
    ASSERT_TRUE(enumerated(handle_).empty()) << "after failing allocation " << n;
  }
  // A single object shows that the failed rounds added nothing that surfaces later.
  EXPECT_EQ(enumerated(handle_).size(), 1u);
}

TEST_F(ObjectTest, EnumeratesLayersInOrderAndGroupContentsAfterTheirInstance) {
  const RectangleRecord rect = rectangle(0, 0, 1, 1, noPen(), noBrush());
  const std::int32_t a = add(kRectangleKind, &rect);
  LayerRecord layer{};
  layer.size = sizeof(LayerRecord);
  layer.name[0] = u'1';
  layer.visible = 1;
  std::int32_t second = -1;
  ASSERT_EQ(addLayer(handle_, layer, &second, 4), kOk);
  ASSERT_EQ(second, 1);
  // Top-level objects go to the selected layer, so the ones added from here on belong to layer 1
  // while the first stays on layer 0.
  ASSERT_EQ(selectLayer(handle_, second), kOk);
  EXPECT_EQ(selectLayer(handle_, 2), kMissing);

  const GroupId drawn = group();
  const GroupId neverInstanced = group();
  const std::int32_t g1 = addTo(drawn, kRectangleKind, &rect);
  const std::int32_t b = add(kRectangleKind, &rect);
  // This group has no instance, so its rectangle must not turn up in the walk at all.
  addTo(neverInstanced, kRectangleKind, &rect);
  const GroupInstanceRecord use = instance(drawn);
  const std::int32_t i = add(kGroupInstanceKind, &use);
  const std::int32_t g2 = addTo(drawn, kRectangleKind, &rect);  // later additions are painted too
  const std::int32_t c = add(kRectangleKind, &rect);

  const std::vector<ObjectDescriptor> objects = enumerated(handle_);
  // The order follows the drawing's structure, not the order of the calls: g1 was added before b
  // but comes after the instance i, and g2 was added after i but still precedes c.
  const std::int32_t expectedIds[] = {a, b, i, g1, g2, c};
  // Group contents are one level deeper than the instance that brings them in, and they report
  // that instance's layer.
  const std::int32_t expectedDepths[] = {0, 0, 0, 1, 1, 0};
  const std::int32_t expectedLayers[] = {0, 1, 1, 1, 1, 1};
  ASSERT_EQ(objects.size(), std::size(expectedIds));
  for (std::size_t k = 0; k < objects.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(objects[k].objectId, expectedIds[k]);
    EXPECT_EQ(objects[k].depth, expectedDepths[k]);
    EXPECT_EQ(objects[k].layer, expectedLayers[k]);
  }
  EXPECT_EQ(objects[3].container, drawn.id);
  EXPECT_EQ(objects[2].kind, kGroupInstanceKind);

  // A result other than 1 stops the walk and is returned.
  int calls = 0;
  const auto stopAtThird = [](VectorHandle&, const ObjectDescriptor&, void* user) -> std::int32_t {
    // The counter reaches 3 on the third object, so the walk must end there with -776 and leave
    // the other three unvisited.
    return ++*static_cast<int*>(user) == 3 ? -776 : kOk;
  };
  EXPECT_EQ(enumerateObjects(handle_, stopAtThird, &calls, 0), -776);
  EXPECT_EQ(calls, 3);
  // The last argument has to be 0; any callback work is skipped when it is not.
  EXPECT_EQ(enumerateObjects(handle_, stopAtThird, &calls, 1), kMissing);
}

using ExtentsTest = DrawingTest;

TEST_F(ExtentsTest, FromObjectsCountPaintedGeometryOnly) {
  KernelPoint minimum{}, maximum{};
  ASSERT_EQ(getExtents(handle_, minimum, maximum), kOk);  // an empty drawing
  EXPECT_EQ(minimum.x, 0);
  EXPECT_EQ(maximum.y, 0);

  // Neither pen nor brush is set, yet the geometry counts towards the extents. Its y values are
  // given in descending order.
  const RectangleRecord rect = rectangle(10, -20, 40, -60, noPen(), noBrush());
  add(kRectangleKind, &rect);
  const CircleRecord round = circle(100, 0, 5, noPen(), noBrush());
  add(kCircleKind, &round);
  RectangleRecord hidden = rectangle(-1000, -1000, 1000, 1000, noPen(), noBrush());
  hidden.header.flags = kHiddenFlag;
  add(kRectangleKind, &hidden);
  RectangleRecord clip = hidden;
  // The copy's flags are replaced, not added to, so this rectangle is left out for being a clip
  // outline and not for being hidden.
  clip.header.flags = kClipOutlineFlag;
  add(kRectangleKind, &clip);
  // A group's rectangle from (0, 0) to (2, 2), placed by its instance at (200, 10) scaled by 3.
  const GroupId moved = group();
  const RectangleRecord inner = rectangle(0, 0, 2, 2, noPen(), noBrush());
  addTo(moved, kRectangleKind, &inner);
  GroupInstanceRecord use = instance(moved);
  // The inner rectangle scales to (0, 0)-(6, 6) and then moves to (200, 10)-(206, 16).
  use.translation = point(200, 10);
  use.scale = KernelPoint{3, 3, 1, 0};
  add(kGroupInstanceKind, &use);
  // A Bézier bulging to y = 7.5 with control points at y = 10.
  PolyDraw curve(noPen(), noBrush());
  const PolyDrawRecord& bulge = curve.moveTo(0, 0).bezierTo(0, 10, 10, 10, 10, 0).record();
  add(kPolyDrawKind, &bulge);

  // Two null corners ask for extents computed from the objects.
  ASSERT_EQ(vector::setExtents(handle_, nullptr, nullptr), kOk);
  ASSERT_EQ(getExtents(handle_, minimum, maximum), kOk);
  // The curve supplies the smallest x, 0; the first rectangle supplies the smallest y, -60; the
  // placed group supplies both maxima, 206 and 16. The hidden and clip rectangles would have
  // stretched the result to 1000 either way.
  EXPECT_DOUBLE_EQ(minimum.x, 0);
  EXPECT_DOUBLE_EQ(minimum.y, -60);
  EXPECT_DOUBLE_EQ(maximum.x, 206);
  EXPECT_DOUBLE_EQ(maximum.y, 16);
  EXPECT_EQ(minimum.z, 0);

  // The corners come as a pair: both given or both null.
  ASSERT_EQ(vector::setExtents(handle_, &minimum, nullptr), kMissing);
}

TEST_F(ExtentsTest, FinishingStepsOrderTheCornersOrTakeThemFromTheObjects) {
  const RectangleRecord rect = rectangle(5, 5, 15, 25, noPen(), noBrush());
  add(kRectangleKind, &rect);
  ASSERT_EQ(finishExtents(handle_, 0), kOk);  // never set: from the objects
  KernelPoint minimum{}, maximum{};
  ASSERT_EQ(getExtents(handle_, minimum, maximum), kOk);
  EXPECT_EQ(minimum.x, 5);
  EXPECT_EQ(maximum.y, 25);

  // The corners are passed in the wrong order on both axes. Finishing sorts each axis separately,
  // giving (0, -50) and (100, 0), and since extents are now set, the rectangle no longer decides
  // them.
  setExtents(100, 0, 0, -50);
  ASSERT_EQ(finishExtents(handle_, 0), kOk);
  ASSERT_EQ(finishDrawing(handle_, 0), kOk);
  ASSERT_EQ(getExtents(handle_, minimum, maximum), kOk);
  EXPECT_EQ(minimum.x, 0);
  EXPECT_EQ(minimum.y, -50);
  EXPECT_EQ(maximum.x, 100);
  EXPECT_EQ(maximum.y, 0);
  EXPECT_EQ(finishExtents(handle_, 1), kMissing);
}

TEST_F(ExtentsTest, SizeComputationByMode) {
  setExtents(0, -100, 200, 0);  // 200 x 100
  struct Case {
    std::int32_t mode, width, height, expectedWidth, expectedHeight;
  };
  // Fitting scales by the smaller of the two ratios: for 640 x 480 they are 3.2 and 4.8, so 3.2
  // gives 640 x 320; for 1000 x 100 they are 5 and 1, so the size stays 200 x 100. The last two
  // modes leave the caller's size as it was.
  constexpr Case kCases[] = {
      {kSizeFitAspect, 640, 480, 640, 320},   // limited by the width
      {kSizeFitAspect, 100, 400, 100, 50},
      {kSizeFitAspect, 1000, 100, 200, 100},  // limited by the height
      {kSizeFitAspect, 0, 100, 0, 100},       // no size to fit into
      {kSizeNatural, 640, 480, 200, 100},
      {1, 640, 480, 640, 480},
      {7, 33, 44, 33, 44},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " " << c.width << "x" << c.height);
    // Width and height carry the available size in and the computed size out, so each case needs
    // fresh copies.
    std::int32_t width = c.width, height = c.height;
    ASSERT_EQ(computeSize(handle_, c.mode, width, height), kOk);
    EXPECT_EQ(width, c.expectedWidth);
    EXPECT_EQ(height, c.expectedHeight);
  }
  // Both sides are under one unit, yet the computed size must not drop to 0.
  setExtents(0, 0, 0.2, 0.3);
  std::int32_t width = 9, height = 9;
  ASSERT_EQ(computeSize(handle_, kSizeNatural, width, height), kOk);
  EXPECT_EQ(width, 1);
  EXPECT_EQ(height, 1);
  // The 1 x 1 result above is now the box to fit into. The height limits the scale to about 3.33,
  // which makes the width about 0.67, reported as 1.
  ASSERT_EQ(computeSize(handle_, kSizeFitAspect, width, height), kOk);
  EXPECT_EQ(width, 1);
}

using StateTest = DrawingTest;

TEST_F(StateTest, CombineModeStartsAtReplaceAndTakesOnlyKnownModes) {
  DrawState state{};
  ASSERT_EQ(readState(handle_, state), kOk);
  EXPECT_EQ(state.size, std::int32_t(sizeof(DrawState)));
  EXPECT_EQ(state.combineMode, kCombineReplace);
  state.combineMode = kCombineAdd;
  ASSERT_EQ(writeState(handle_, state), kOk);
  // 3 is no known mode. The refused write must leave the stored state alone, so the next read
  // still gives kCombineAdd.
  state.combineMode = 3;
  EXPECT_EQ(writeState(handle_, state), kMissing);
  ASSERT_EQ(readState(handle_, state), kOk);
  EXPECT_EQ(state.combineMode, kCombineAdd);
}

TEST_F(StateTest, AttachedDataIsKeptPerObjectAndKey) {
  const RectangleRecord rect = rectangle(0, 0, 1, 1, noPen(), noBrush());
  ObjectDescriptor object{};
  ASSERT_EQ(addObject(handle_, kRectangleKind, &rect, &object), kOk);
  ASSERT_EQ(attachObjectData(handle_, object, 7, 70, 0), kOk);
  ASSERT_EQ(attachObjectData(handle_, object, 8, 80, 0), kOk);
  // The same key again replaces its value, 70 becoming 71, and key 8 keeps its own.
  ASSERT_EQ(attachObjectData(handle_, object, 7, 71, 0), kOk);
  std::int32_t value = 0;
  ASSERT_EQ(getAttachedData(handle_, object, 7, value), kOk);
  EXPECT_EQ(value, 71);
  ASSERT_EQ(getAttachedData(handle_, object, 8, value), kOk);
  EXPECT_EQ(value, 80);
  EXPECT_EQ(getAttachedData(handle_, object, 9, value), kMissing);
  ObjectDescriptor missing = object;
  // The rest of the descriptor is genuine, so the refusal comes from the id, which no object has.
  missing.objectId = 42;
  EXPECT_EQ(attachObjectData(handle_, missing, 7, 1, 0), kMissing);
  EXPECT_EQ(attachObjectData(handle_, object, 7, 1, 1), kMissing);
}

TEST(KernelListTest, GrowsByItsStepAndKeepsItsItems) {
  KernelList list{};
  // A list is created only with the expected signature.
  EXPECT_EQ(createList(list, 8, 3, 0x1234), kMissing);
  ASSERT_EQ(createList(list, 8, 3, kListSignature), kOk);
  for (std::int32_t i = 0; i < 10; ++i) {
    const std::int32_t item[2] = {i, -i};
    // Appending returns the new item's index, so a negative result can only mean failure.
    ASSERT_EQ(appendToList(list, item, 8), i);
  }
  EXPECT_EQ(list.count, 10);
  // Capacity grows in steps of 3, so ten items need four steps: 3, 6, 9, 12.
  EXPECT_EQ(list.capacity, 12);
  for (std::int32_t i = 0; i < 10; ++i) {
    const auto* item = static_cast<const std::int32_t*>(listItem(list, i));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item[0], i);
    EXPECT_EQ(item[1], -i);
  }
  EXPECT_EQ(listItem(list, 10), nullptr);
  const std::int32_t item[2] = {1, 2};
  EXPECT_EQ(appendToList(list, item, 4), kMissing);  // not the list's item size
  // These two fill the remaining places, 10 and 11, without growing, so the failure armed next
  // hits the append that needs a fifth step.
  EXPECT_EQ(appendToList(list, item, 8), 10);
  EXPECT_EQ(appendToList(list, item, 8), 11);
  platform::testing::failNthAllocation(1);  // the next append has to grow
  EXPECT_EQ(appendToList(list, item, 8), kNoMemory);
  platform::testing::failNthAllocation(0);
  // The failed growth leaves the existing items counted and the list usable.
  EXPECT_EQ(list.count, 12);
  destroyList(list);
  EXPECT_EQ(appendToList(list, item, 8), kMissing);
}

TEST(DescriptionTest, PensAndBrushesAreDescribedAsRecorded) {
  PenDescription penDescription{};
  // The extra style bits must come back with the dash style, not be masked off.
  ASSERT_EQ(describePen(pen(kDashDotPen | 0x2200, 3, kBlue), penDescription), kOk);
  EXPECT_EQ(penDescription.style, std::uint32_t(kDashDotPen | 0x2200));
  EXPECT_EQ(penDescription.width, 3);
  EXPECT_EQ(penDescription.colour, kBlue);
  BrushDescription brushDescription{};
  // For this gradient brush the hatch field carries a colour value, which has to pass through
  // unchanged.
  ASSERT_EQ(describeBrush(brush(kGradientBrush, kRed, std::int32_t(kBlue)), brushDescription), kOk);
  EXPECT_EQ(brushDescription.style, std::uint32_t(kGradientBrush));
  EXPECT_EQ(brushDescription.colour, kRed);
  EXPECT_EQ(brushDescription.hatch, std::int32_t(kBlue));
  PenRecord bad = pen(0, 1, 0);
  // A size that is not the record's own is refused.
  bad.size = 12;
  EXPECT_EQ(describePen(bad, penDescription), kMissing);
}

}  // namespace
}  // namespace svgfilter::vector::testing
