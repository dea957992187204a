// The status vector that every call of the client library fills, turned into an exception.
#pragma once

#include <ibase.h>

namespace velvora::firebird {

class Status {
public:
    operator ISC_STATUS*() { return vector_; }

    // Throws DatabaseError when the last call failed.
    void Check() const;

private:
    ISC_STATUS_ARRAY vector_{};
};

} // namespace velvora::firebird
