#pragma once

#include <cstdint>

namespace stopgo::platform {

// A checked id of a scene object: slot index plus generation. Index 0 is null.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

// Base of everything that lives in a scene (game objects and components). Registers itself in a
// slot table so weak references can tell whether it still exists.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return _id; }

    // Resolves an id to its object, or null once that object is destroyed.
    static Object* Find(ObjectId id);

protected:
    Object();

private:
    ObjectId _id;
};

// A weak reference to a scene object: reads null once the object is destroyed (after the end of the
// frame in which Destroy was called). T must derive from Object without virtual inheritance.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : _id(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}
    Ref(T& object) : Ref(&object) {}

    T* Get() const { return static_cast<T*>(Object::Find(_id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsSet() const { return _id.index != 0; }
    void Reset() { _id = {}; }
    ObjectId Id() const { return _id; }
    bool operator==(const Ref& other) const { return _id == other._id; }

private:
    ObjectId _id;
};

} // namespace stopgo::platform
