#pragma once
#include <stdexcept>
#include <string>

// A check of the soak that failed: what was wrong, in one line.
class CSoakFailure : public std::runtime_error {
public:
    explicit CSoakFailure(const std::string& what) : std::runtime_error(what) {}
};
