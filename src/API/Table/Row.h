#pragma once

// A handle that shares a record, or is empty. Following an empty one throws NullReferenceError.

#include <memory>
#include <vector>

#include "Runtime/Errors.h"

namespace Zd::API {

template <class T>
class Row {
public:
    Row() = default;
    Row(std::nullptr_t) {}
    explicit Row(std::shared_ptr<T> record) : record_(std::move(record)) {}

    static Row Make() { return Row(std::make_shared<T>()); }

    explicit operator bool() const { return record_ != nullptr; }
    T& operator*() const { return Runtime::Required(record_); }
    T* operator->() const { return &**this; }
    // The same object, not merely the same key.
    bool operator==(const Row&) const = default;

private:
    std::shared_ptr<T> record_;
};

template <class T>
using Rows = std::vector<Row<T>>;

}  // namespace Zd::API
