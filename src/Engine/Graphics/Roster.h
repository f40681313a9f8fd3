#pragma once

// The things of one kind that are switched on, so that drawing never has to look at those that are not.

#include <cstddef>
#include <vector>

namespace Engine {

// A member of T: its owner's place in the list of all T. Joining and leaving take constant time.
template <class T>
class Roster {
public:
    explicit Roster(T& owner) : owner_(owner) {}
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;
    ~Roster() { Leave(); }

    // In no particular order.
    static const std::vector<T*>& All() { return owners_; }

    void Join() {
        if (index_ != absent) return;
        index_ = owners_.size();
        owners_.push_back(&owner_);
        places_.push_back(this);
    }

    void Leave() {
        if (index_ == absent) return;
        owners_[index_] = owners_.back();
        places_[index_] = places_.back();
        places_[index_]->index_ = index_;
        owners_.pop_back();
        places_.pop_back();
        index_ = absent;
    }

private:
    static constexpr std::size_t absent = -1;
    static inline std::vector<T*> owners_;
    static inline std::vector<Roster*> places_;

    T& owner_;
    std::size_t index_ = absent;
};

}  // namespace Engine
