#include "standin/host/drawing/dxf.h"

#include <map>

#include "standin/host/drawing/dxf_records.h"
#include "standin/host/drawing/exact.h"

namespace zol {
namespace {

// What a group means can depend on the kind of its record.
enum GroupCode {
  kName = 2,
  kX = 10,
  kSecondX = 11,
  kY = 20,
  kZ = 30,
  kElevation = 38,
  kRadius = 40,
  kKnot = 40,
  kWeight = 41,
  kBulge = 42,
  kStartAngle = 50,
  kEndAngle = 51,
  kColour = 62,
  kPaperSpace = 67,
  kFlags = 70,
  kDegree = 71,
  kKnotCount = 72,
  kControlPointCount = 73,
  kVertexCount = 90,
  kExtrusionX = 210,
  kExtrusionY = 220,
  kExtrusionZ = 230,
};

constexpr int kClosedFlag = 1;
constexpr int kSpatialFlags = 8 | 16 | 64;  // a 3D polyline, or one of the two kinds of mesh
constexpr int kFrameVertexFlag = 16;        // steers a smoothed polyline, but does not lie on it

struct Polyline {
  ViewMatrix plane;
  bool closed = false;
  double elevation = 0;
  std::vector<Vec3> vertices;
  std::vector<double> bulges;  // of the segment that starts at each vertex
};

class Reader {
 public:
  explicit Reader(std::string_view text) : records_(text) {}

  DxfReading Read() && {
    if (FindEntities()) {
      while (records_.Next() && records_.kind() != "ENDSEC") ReadEntity();
    }
    std::string counts;
    for (const auto& [kind, count] : passed_over_) {
      counts += (counts.empty() ? "" : ", ") + std::to_string(count) + " " + kind;
    }
    return {std::move(drawing_), counts, records_.fault()};
  }

 private:
  bool FindEntities() {
    while (records_.Next()) {
      const DxfGroup* name = records_.Find(kName);
      if (records_.kind() == "SECTION" && name != nullptr && name->value == "ENTITIES") return true;
      if (records_.kind() == "EOF") records_.Refuse("comes before any ENTITIES section");
    }
    return false;
  }

  void ReadEntity() {
    const std::string_view kind = records_.kind();
    // These belong to an entity that has been passed over.
    if (kind == "VERTEX" || kind == "ATTRIB" || kind == "SEQEND") return;
    if (records_.Integer(kPaperSpace, 0) != 0) return PassOver(" in paper space");

    // 256 stands for the layer's colour.
    const int colour = records_.Integer(kColour, 0);
    marker_ = colour >= 0 && colour <= UINT8_MAX ? static_cast<uint8_t>(colour) : 0;

    if (kind == "POINT") return Add(MakePoint(records_.Point(kX)));
    if (kind == "LINE") return ReadLine();
    if (kind == "ARC" || kind == "CIRCLE") return ReadArc();
    if (kind == "LWPOLYLINE") return ReadLightPolyline();
    if (kind == "POLYLINE") return ReadPolyline();
    if (kind == "SPLINE") return ReadSpline();
    if (kind == "EOF") return records_.Refuse("lies inside the ENTITIES section");
    PassOver("");
  }

  void ReadLine() {
    const Vec3 first = records_.Point(kX);
    Add(MakeLine(first, records_.Point(kSecondX)));
  }

  void ReadArc() {
    const bool circle = records_.kind() == "CIRCLE";
    const Vec3 centre = records_.Point(kX);
    const double radius = records_.Number(kRadius);
    const double start = circle ? 0 : records_.Number(kStartAngle);
    const double end = circle ? kFullTurn : records_.Number(kEndAngle);
    if (radius == 0) return PassOver(" of radius 0");
    if (radius < 0) return records_.Refuse("needs a positive radius");
    Add(MakeArc(Plane(), centre, radius, start, end));
  }

  void ReadLightPolyline() {
    Polyline polyline = StartPolyline(kElevation);
    polyline.vertices = Points();
    for (const DxfGroup& group : records_.groups()) {
      if (group.code == kX) polyline.bulges.push_back(0);
      if (group.code == kBulge && !polyline.bulges.empty()) {
        polyline.bulges.back() = records_.NumberIn(group);
      }
    }
    CheckCount(kVertexCount, polyline.vertices.size(), "vertices");
    AddSegments(polyline);
  }

  void ReadPolyline() {
    if (HasFlag(kSpatialFlags)) return PassOver(" in 3D");
    Polyline polyline = StartPolyline(kZ);
    while (records_.Next() && records_.kind() == "VERTEX") {
      if (HasFlag(kFrameVertexFlag)) continue;
      polyline.vertices.push_back(records_.Point(kX));
      polyline.bulges.push_back(records_.Number(kBulge, 0));
    }
    if (records_.kind() != "SEQEND") return records_.Refuse("stands in place of a SEQEND");
    AddSegments(polyline);
  }

  void ReadSpline() {
    Nurbs curve{records_.Integer(kDegree, 0), Numbers(kKnot), Points(), Numbers(kWeight)};
    CheckCount(kControlPointCount, curve.points.size(), "control points");
    if (curve.points.empty()) return PassOver(" without control points");
    CheckCount(kKnotCount, curve.knots.size(), "knots");
    if (curve.weights.empty()) curve.weights.assign(curve.points.size(), 1);
    if (const auto fault = curve.Fault()) return records_.Refuse(*fault);
    Add(MakeSpline(std::move(curve)));
  }

  Polyline StartPolyline(GroupCode elevation) {
    return {Plane(), HasFlag(kClosedFlag), records_.Number(elevation, 0)};
  }

  void AddSegments(const Polyline& polyline) {
    const size_t count = polyline.vertices.size();
    if (count < 2) return (void)++passed_over_["polyline without a segment"];
    const auto vertex = [&](size_t i) {
      return Vec3{polyline.vertices[i].x, polyline.vertices[i].y, polyline.elevation};
    };
    for (size_t i = 0; i < (polyline.closed ? count : count - 1); ++i) {
      Add(MakeSegment(polyline.plane, vertex(i), vertex((i + 1) % count), polyline.bulges[i]));
    }
  }

  void Add(Entity entity) {
    if (!IsFinite(entity.first) || !IsFinite(entity.second) || !IsFinite(entity.centre) ||
        !std::isfinite(entity.radius + entity.sweep)) {
      return records_.Refuse("has numbers too large to work with");
    }
    if (entity.kind == EntityKind::kArc) {
      const auto view = drawing_.views.NumberOf(entity.plane);
      if (!view) return records_.Refuse("lies in one plane more than there are view numbers");
      entity.view = *view;
    }
    entity.marker = marker_;
    drawing_.entities.push_back(std::move(entity));
  }

  void PassOver(const char* reason) { ++passed_over_[Printable(records_.kind()) + reason]; }

  bool HasFlag(int flags) { return (records_.Integer(kFlags, 0) & flags) != 0; }

  ViewMatrix Plane() {
    const auto plane =
        ViewOfExtrusion({records_.Number(kExtrusionX, 0), records_.Number(kExtrusionY, 0),
                         records_.Number(kExtrusionZ, 1)});
    if (!plane) records_.Refuse("needs an extrusion direction");
    return plane.value_or(ViewMatrix{});
  }

  std::vector<double> Numbers(GroupCode code) {
    std::vector<double> numbers;
    for (const DxfGroup& group : records_.groups()) {
      if (group.code == code) numbers.push_back(records_.NumberIn(group));
    }
    return numbers;
  }

  std::vector<Vec3> Points() {
    std::vector<Vec3> points;
    size_t with_y = 0;
    for (const DxfGroup& group : records_.groups()) {
      if (group.code == kX) points.push_back({records_.NumberIn(group)});
      if (points.empty()) continue;
      if (group.code == kZ) points.back().z = records_.NumberIn(group);
      if (group.code == kY && with_y + 1 == points.size()) {
        points[with_y++].y = records_.NumberIn(group);
      }
    }
    if (with_y != points.size()) records_.Refuse("has a point without its y");
    return points;
  }

  // A stated count is never trusted, but a wrong one shows that something is missing.
  void CheckCount(GroupCode code, size_t count, const std::string& things) {
    const int found = static_cast<int>(count);
    if (const int stated = records_.Integer(code, found); stated != found) {
      records_.Refuse("states " + std::to_string(stated) + " " + things + " and has " +
                      std::to_string(found));
    }
  }

  DxfRecords records_;
  Drawing drawing_;
  std::map<std::string, int> passed_over_;
  uint8_t marker_ = 0;
};

}  // namespace

DxfReading ReadDxf(std::string_view text) { return Reader(text).Read(); }

}  // namespace zol
