#pragma once

// Counts the requests in flight, for the request indicator. It outlives restarts of the service layer.

#include <algorithm>

#include "Runtime/Property.h"

namespace Zd::Presenter {

class LoadingIconPresenter {
public:
    static LoadingIconPresenter& instance() {
        static LoadingIconPresenter presenter;
        return presenter;
    }

    // True while at least one is.
    const Runtime::Property<bool>& isRequestingRP() const { return isRequesting_; }

    void SetRequestStart() { SetCount(count_ + 1); }
    void SetRequestEnd() { SetCount(std::max(count_ - 1, 0)); }

private:
    void SetCount(int count) {
        count_ = count;
        isRequesting_ = count > 0;
    }

    int count_ = 0;
    Runtime::Property<bool> isRequesting_;
};

}  // namespace Zd::Presenter
