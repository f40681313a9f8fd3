#include "API/Table/Field.h"

namespace Zd::API {

template class Field<int>;
template class Field<std::int64_t>;
template class Field<bool>;
template class Field<std::string>;
template class Field<Runtime::DateTime, Wire::DateAndTime>;

}  // namespace Zd::API
