#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace grovix::sheet {

// Editing and segment types of freeform nodes (the only ones the component offers).
inline constexpr int kEditingAuto = 0;
inline constexpr int kSegmentLine = 0;

// A point of a chart, in points from the chart area's top-left corner.
struct ChartPoint {
  double x = 0;
  double y = 0;
  bool operator==(const ChartPoint&) const = default;
};

// A colour by scheme colour number: 0 black, 1 white, 2 red, 3 green, 4 blue, 5 yellow,
// 6 magenta, 7 cyan, then 8 + n − 1 the classic palette's colour index n.
class ShapeColor {
 public:
  // 0 to 63; anything else is refused.
  void SetSchemeColor(int scheme);
  int SchemeColor() const { return scheme_; }

 private:
  int scheme_ = 4;
};

class ShapeFill {
 public:
  // 0 (opaque) to 1 (clear); anything else is refused.
  void SetTransparency(double transparency);
  double Transparency() const { return transparency_; }
  ShapeColor& ForeColor() { return foreColor_; }
  const ShapeColor& ForeColor() const { return foreColor_; }

 private:
  double transparency_ = 0;
  ShapeColor foreColor_;
};

class ShapeLine {
 public:
  // Line weight in points, 0 to 1584; anything else is refused.
  void SetWeight(double points);
  double Weight() const { return weight_; }
  ShapeColor& ForeColor() { return foreColor_; }
  const ShapeColor& ForeColor() const { return foreColor_; }

 private:
  double weight_ = 0.75;
  ShapeColor foreColor_;
};

// A closed shape drawn over a chart. It is kept, and saved, as the rectangle that bounds its
// nodes; parts of it outside the chart area are cut off when the workbook is saved.
class Shape {
 public:
  explicit Shape(std::vector<ChartPoint> nodes) : nodes_(std::move(nodes)) {}

  void SetName(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }
  ShapeFill& Fill() { return fill_; }
  const ShapeFill& Fill() const { return fill_; }
  ShapeLine& Line() { return line_; }
  const ShapeLine& Line() const { return line_; }

  // The bounding rectangle, in points of the chart area.
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;

 private:
  std::string name_;
  std::vector<ChartPoint> nodes_;
  ShapeFill fill_;
  ShapeLine line_;
};

class ChartShapes;

// A freeform being drawn: nodes are added one by one, then it becomes a shape.
class FreeformBuilder {
 public:
  FreeformBuilder(ChartShapes& shapes, double x, double y);
  // Adds a straight node; segment and editing types other than 0 are refused.
  void AddNodes(int segmentType, int editingType, double x, double y);
  // The new shape, drawn over the shapes before it.
  Shape& ConvertToShape();

 private:
  ChartShapes* shapes_;
  std::vector<ChartPoint> nodes_;
};

// The shapes drawn over a chart, in drawing order.
class ChartShapes {
 public:
  // Starts a freeform at (x, y); an editing type other than 0 is refused.
  FreeformBuilder BuildFreeform(int editingType, double x, double y);
  int Count() const { return static_cast<int>(shapes_.size()); }
  // By position from 1; an unknown one is refused.
  const Shape& Item(int index) const;

  Shape& Add(std::vector<ChartPoint> nodes);

 private:
  std::vector<std::unique_ptr<Shape>> shapes_;
};

}  // namespace grovix::sheet
