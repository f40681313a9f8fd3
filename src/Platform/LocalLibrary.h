#pragma once

// A library that the game opens itself instead of being linked with it. It and the libraries that it brings along stay
// out of the list that each library loaded later looks its symbols up in. It stays loaded, as the leak checker needs.

#include <dlfcn.h>

namespace Platform {

class LocalLibrary {
public:
    explicit LocalLibrary(const char* file) : handle_(::dlopen(file, RTLD_NOW | RTLD_LOCAL)) {}

    bool IsOpen() const { return handle_ != nullptr; }

    // False, with the function null, when the library is not open or has no such name.
    template <class Function>
    bool Find(Function*& function, const char* name) const {
        function = handle_ ? reinterpret_cast<Function*>(::dlsym(handle_, name)) : nullptr;
        return function != nullptr;
    }

private:
    void* handle_;
};

}  // namespace Platform
