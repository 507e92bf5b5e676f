#pragma once

#include <cstdint>

#include "reader/entity_record.h"
#include "reader13/dwg/dwg_file.h"

namespace korvo {

// Reads what all objects have in common. An object is its type and handle, extended data, its own
// fields, and behind those, at a position that it states, the handles that it refers to.
class CObjectReader : public CBitReader {
 public:
  explicit CObjectReader(const DwgObject& object)
      : CBitReader(object.bits), whole_(object.bits), type_(object.type), handle_(object.handle) {}

  ObjectType GetType() const { return type_; }
  Handle GetHandle() const { return handle_; }

  // Moves to the first field of an object that is no entity.
  void ReadObjectHead();
  // Moves past the owner, the reactors and the extension dictionary to the object's own handles.
  // Returns the owner. Fields that ran past the end of the object leave the handles readable.
  Handle ReadCommonHandles(bool ownerPresent = true);
  Handle ReadReference() { return ReadHandle(handle_); }

  // Whether the fields read so far end exactly where the handles begin.
  bool AtHandles() const { return GetPosition() == handlesPosition_; }

  // For fields that make no entity, such as a spline of no known kind. Reading stops here.
  void PassOver() {
    passedOver_ = true;
    Fail();
  }
  bool IsPassedOver() const { return passedOver_; }

 protected:
  // For each application its handle, as the file codes it, and its items.
  EedBlob ReadEed();
  void ReadHandlesPosition() { handlesPosition_ = ReadRawLong(); }
  void ReadReactorCount() { reactorCount_ = ReadSizedLong(); }

 private:
  CBitReader whole_;  // as it stood before the first field
  ObjectType type_;
  Handle handle_;
  std::uint32_t handlesPosition_ = 0;
  std::uint32_t reactorCount_ = 0;
  bool passedOver_ = false;
};

}  // namespace korvo
