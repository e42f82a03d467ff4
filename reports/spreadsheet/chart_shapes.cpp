/*
 * Holds the freeform shapes drawn on a chart, together with the checks on their colour, fill and
 * line settings. A FreeformBuilder starts with one node, takes further straight nodes through
 * AddNodes and hands a copy of them to ChartShapes::Add on ConvertToShape. ChartShapes owns each
 * Shape and names it by its position. A shape's position and size come from the bounding box of
 * its nodes.
 */
#include "reports/spreadsheet/chart_shapes.h"

#include <algorithm>

#include "reports/spreadsheet/sheet_errors.h"

namespace grovix::sheet {

namespace {

constexpr double kMaxLineWeight = 1584.0;
constexpr int kMaxSchemeColor = 63;

}  // namespace

void ShapeColor::SetSchemeColor(int scheme) {
  if (scheme < 0 || scheme > kMaxSchemeColor) {
    Refuse("Unknown scheme colour " + std::to_string(scheme));
  }
  scheme_ = scheme;
}

void ShapeFill::SetTransparency(double transparency) {
  // Written negated so that NaN, which fails both comparisons, is refused too.
  if (!(transparency >= 0 && transparency <= 1)) {
    Refuse("A fill transparency must lie between 0 and 1");
  }
  transparency_ = transparency;
}

void ShapeLine::SetWeight(double points) {
  if (!(points >= 0 && points <= kMaxLineWeight)) {
    Refuse("A line weight must lie between 0 and 1584 points");
  }
  weight_ = points;
}

// Bounding box over the nodes: nodes (10, 20) and (50, 5) give Left 10, Top 5, Width 40 and Height
// 15. A builder starts with one node, so its shapes have at least one.
double Shape::Left() const {
  return std::min_element(nodes_.begin(), nodes_.end(), [](auto& a, auto& b) { return a.x < b.x; })
      ->x;
}

double Shape::Top() const {
  return std::min_element(nodes_.begin(), nodes_.end(), [](auto& a, auto& b) { return a.y < b.y; })
      ->y;
}

double Shape::Width() const {
  return std::max_element(nodes_.begin(), nodes_.end(), [](auto& a, auto& b) { return a.x < b.x; })
             ->x -
         Left();
}

double Shape::Height() const {
  return std::max_element(nodes_.begin(), nodes_.end(), [](auto& a, auto& b) { return a.y < b.y; })
             ->y -
         Top();
}

FreeformBuilder::FreeformBuilder(ChartShapes& shapes, double x, double y)
    : shapes_(&shapes), nodes_{ChartPoint{x, y}} {}

void FreeformBuilder::AddNodes(int segmentType, int editingType, double x, double y) {
  if (segmentType != kSegmentLine || editingType != kEditingAuto) {
    Refuse("Only straight freeform nodes can be drawn");
  }
  nodes_.push_back(ChartPoint{x, y});
}

Shape& FreeformBuilder::ConvertToShape() {
  // nodes_ is passed by value and therefore copied, so the builder keeps its nodes and a second
  // call adds another shape.
  return shapes_->Add(nodes_);
}

FreeformBuilder ChartShapes::BuildFreeform(int editingType, double x, double y) {
  if (editingType != kEditingAuto) {
    Refuse("Only straight freeform nodes can be drawn");
  }
  return FreeformBuilder(*this, x, y);
}

Shape& ChartShapes::Add(std::vector<ChartPoint> nodes) {
  shapes_.push_back(std::make_unique<Shape>(std::move(nodes)));
  Shape& shape = *shapes_.back();
  // Named after the count just reached, so the first shape is "Freeform 1".
  shape.SetName("Freeform " + std::to_string(shapes_.size()));
  return shape;
}

const Shape& ChartShapes::Item(int index) const {
  if (index < 1 || index > Count()) {
    Refuse("The chart has no shape " + std::to_string(index));
  }
  return *shapes_[static_cast<std::size_t>(index - 1)];
}

}  // namespace grovix::sheet
