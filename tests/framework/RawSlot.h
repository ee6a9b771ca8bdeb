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
