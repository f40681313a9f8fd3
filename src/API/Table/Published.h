#pragma once

// Master rows that are live for a time on the server's clock, and the searches over them.

#include "API/Table/Holder.h"
#include "Common/Util.h"

namespace Zd::API {

inline bool IsNowWithin(Runtime::DateTime start, Runtime::DateTime end) {
    const Runtime::DateTime now = Common::Util::DateTimeNow();
    return start <= now && now < end;
}

// Live from its start on.
template <class Self>
struct PublishedRow : MasterRow<Self> {
    Flag publish{this, "publish", true};
    Timestamp publishStart{this, "publish_start"};

    bool IsPublish() const { return publish && publishStart <= Common::Util::DateTimeNow(); }
};

// Live from its start until just before its end.
template <class Self>
struct WindowedRow : PublishedRow<Self> {
    Timestamp publishEnd{this, "publish_end", Runtime::DateTime::MaxValue()};

    bool IsPublishAt(Runtime::DateTime time) const {
        return this->publish && this->publishStart <= time && publishEnd > time;
    }
    bool IsPublish() const { return IsPublishAt(Common::Util::DateTimeNow()); }
};

template <class T>
class PublishedHolder : public Holder<T> {
public:
    // The live rows, and the first of them or an empty row.
    Rows<T> GetAll() const { return this->Where(&T::IsPublish); }
    Row<T> GetActiveOne() const { return this->First(&T::IsPublish); }
    bool publish() const { return static_cast<bool>(GetActiveOne()); }

    // The first row that starts at or after the active one's end, or after now if none is active.
    Row<T> GetNextPublish() const {
        const Row<T> active = GetActiveOne();
        const Runtime::DateTime from = active ? active->publishEnd.Get() : Common::Util::DateTimeNow();
        return this->First([from](const T& row) { return row.publish && row.publishStart >= from; });
    }
};

}  // namespace Zd::API
