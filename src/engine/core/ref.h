#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

/// Names one object for ever: a slot, and the generation of its occupant.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  bool IsAlive() const { return generations_[index] == generation; }
  bool operator==(const ObjectId&) const = default;

 private:
  friend class Object;

  /// Of every slot. Within reach of the header, since each use of a handle looks here.
  static const std::uint32_t* generations_;
};

/// Anything that a `Ref` can point at.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }

 private:
  ObjectId id_;
};

/// A type's name as scenes write it: "Level1.Kneading".
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowDeadHandle(const char* function);

/// A handle that reads as none once its object is gone. Going through a dead one throws `GameError`.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* object) : id_(object ? object->Id() : ObjectId{}), object_(object) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : id_(other.Id()), object_(other.Pointer()) {}
  /// For an interface that the object `id` implements.
  Ref(ObjectId id, T* object) : id_(object ? id : ObjectId{}), object_(object) {}

  explicit operator bool() const { return id_.IsAlive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) ThrowDeadHandle(__PRETTY_FUNCTION__);
    return *object_;
  }

  /// Null once the object is gone. Never keep it.
  T* Pointer() const { return *this ? object_ : nullptr; }
  ObjectId Id() const { return id_; }

  /// The same object as another kind, or none.
  template <class U>
  Ref<U> As() const {
    return {id_, dynamic_cast<U*>(Pointer())};
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Pointer() == b.Pointer(); }

 private:
  ObjectId id_;
  T* object_ = nullptr;
};

template <std::derived_from<Object> T>
Ref(T*) -> Ref<T>;
