// The record of one element-table entry: one object of whichever record type
// the element's reader chose, held in a zero-filled block of movable global
// memory and destroyed with the entry. Readers create it, the converter
// reaches it through the entry with get<Record>(), which also checks that
// the entry holds that type.
#pragma once

#include <new>
#include <type_traits>
#include <utility>

#include "platform/win32/global_memory.h"

namespace svgfilter::svgread {

struct SvgPresentation;
struct SvgTransformList;

class ElementRecord {
 public:
  // Holds a handle and plain pointers; the record's bytes are elsewhere.
  using TriviallyRelocatable = void;

  ElementRecord() noexcept = default;
  ~ElementRecord() { reset(); }
  ElementRecord(ElementRecord&& other) noexcept
      : block_(std::exchange(other.block_, nullptr)),
        object_(std::exchange(other.object_, nullptr)),
        type_(std::exchange(other.type_, nullptr)) {}
  ElementRecord& operator=(ElementRecord&& other) noexcept {
    if (this != &other) {
      reset();
      block_ = std::exchange(other.block_, nullptr);
      object_ = std::exchange(other.object_, nullptr);
      type_ = std::exchange(other.type_, nullptr);
    }
    return *this;
  }
  ElementRecord(const ElementRecord&) = delete;
  ElementRecord& operator=(const ElementRecord&) = delete;

  // Replaces the held record with a value-initialised Record; null (nothing
  // held) when memory runs out.
  template <typename Record>
  Record* create() noexcept {
    static_assert(std::is_nothrow_default_constructible_v<Record>);
    reset();
    block_ = win32::globalAlloc(sizeof(Record));
    if (block_ == nullptr) return nullptr;
    auto* record = ::new (win32::globalLock(block_)) Record();
    object_ = record;
    type_ = &kTypeOf<Record>;
    return record;
  }

  // The held record when it is a Record; null otherwise.
  template <typename Record>
  Record* get() noexcept {
    return type_ == &kTypeOf<Record> ? static_cast<Record*>(object_) : nullptr;
  }
  template <typename Record>
  const Record* get() const noexcept {
    return type_ == &kTypeOf<Record> ? static_cast<const Record*>(object_) : nullptr;
  }

  // The record's presentation block, for records that carry one.
  const SvgPresentation* presentation() const noexcept {
    return type_ == nullptr ? nullptr : type_->presentation(object_);
  }

  // The record's own transform list (its `transform` member), for records
  // that have one; it maps the element and everything inside it.
  const SvgTransformList* transform() const noexcept {
    return type_ == nullptr ? nullptr : type_->transform(object_);
  }

  bool empty() const noexcept { return object_ == nullptr; }

  void reset() noexcept {
    if (object_ != nullptr) type_->destroy(object_);
    if (block_ != nullptr) {
      win32::globalUnlock(block_);
      win32::globalFree(block_);
    }
    block_ = nullptr;
    object_ = nullptr;
    type_ = nullptr;
  }

 private:
  // What the owner needs to know of a record type; one per type, and its
  // address tells the types apart.
  struct TypeInfo {
    void (*destroy)(void* record) noexcept;
    const SvgPresentation* (*presentation)(const void* record) noexcept;
    const SvgTransformList* (*transform)(const void* record) noexcept;
  };

  template <typename Record>
  static constexpr TypeInfo kTypeOf = {
      [](void* record) noexcept { static_cast<Record*>(record)->~Record(); },
      [](const void* record) noexcept -> const SvgPresentation* {
        if constexpr (requires(const Record& r) { r.presentation; }) {
          return &static_cast<const Record*>(record)->presentation;
        } else {
          return nullptr;
        }
      },
      [](const void* record) noexcept -> const SvgTransformList* {
        if constexpr (requires(const Record& r) { r.transform; }) {
          return &static_cast<const Record*>(record)->transform;
        } else {
          return nullptr;
        }
      },
  };

  win32::GlobalHandle block_ = nullptr;
  void* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
};

}  // namespace svgfilter::svgread
