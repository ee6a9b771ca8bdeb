#pragma once
#include <cstdint>
#include <type_traits>

// Calls slot `slot` of an object's table the way a module built apart does:
// a plain function whose first argument is the object.
template <class Result, class... Args>
Result CallSlot(void* object, int slot, Args... args) {
    using Function = Result (*)(void*, Args...);
    auto function = reinterpret_cast<Function>((*static_cast<void***>(object))[slot]);
    return function(object, args...);
}

// A slot's answer widened to 64 bits, so that one table can hold the
// answers of slots of every return type.
template <class T>
uint64_t Word(T value) {
    if constexpr (std::is_pointer_v<T>) {
        return reinterpret_cast<uintptr_t>(value);
    } else {
        return static_cast<uint64_t>(value);
    }
}

// A table row's call: slot n of the object, with those arguments, its
// answer widened to 64 bits.
#define SLOT(R, n, ...) [](void* o) { return Word(CallSlot<R>(o, n, ##__VA_ARGS__)); }
