#pragma once

#include <memory>
#include <utility>

#include "drawing/entity/entity.h"
#include "reader/entity_bodies.h"

// The kinds that draw straight from their record.
namespace korvo {

// LINE and 3DLINE.
class CLineEntity final : public CEntity {
 public:
  explicit CLineEntity(std::unique_ptr<LineRecord> record)
      : CEntity(std::move(record), Coordinates::kWorld) {}

  bool HitTest(const Point3D& point) override;

 private:
  void Draw() override;
  std::optional<Reach> OwnReach() const override;
};

// Drawn as the mark that PDMODE and PDSIZE describe.
class CPointEntity final : public CEntity {
 public:
  explicit CPointEntity(std::unique_ptr<PointRecord> record)
      : CEntity(std::move(record), Coordinates::kWorld) {}

 private:
  void Draw() override;
  std::optional<Reach> OwnReach() const override;
  // None when the mark's size follows the view.
  std::optional<double> FixedMarkSize() const;
  // Along the x and the y axis.
  void DrawMark(const Point2D& size);
};

class CCircleEntity final : public CEntity {
 public:
  explicit CCircleEntity(std::unique_ptr<CircleRecord> record) : CEntity(std::move(record)) {}

  bool HitTest(const Point3D& point) override;

 private:
  void Draw() override;
  std::optional<Reach> OwnReach() const override;
};

class CArcEntity final : public CEntity {
 public:
  explicit CArcEntity(std::unique_ptr<ArcRecord> record) : CEntity(std::move(record)) {}

  bool HitTest(const Point3D& point) override;

 private:
  void Draw() override;
  std::optional<Reach> OwnReach() const override;
};

// SOLID and TRACE.
class CSolidEntity final : public CEntity {
 public:
  explicit CSolidEntity(std::unique_ptr<SolidRecord> record) : CEntity(std::move(record)) {}

  bool HitTest(const Point3D& point) override;

 private:
  void Draw() override;
  std::optional<Reach> OwnReach() const override;
};

class CFace3DEntity final : public CEntity {
 public:
  explicit CFace3DEntity(std::unique_ptr<Face3DRecord> record) : CEntity(std::move(record)) {}

  bool HitTest(const Point3D& point) override;

 private:
  void Draw() override;
  std::optional<Reach> OwnReach() const override;
};

}  // namespace korvo
