/*
 * Ties HDF5's own reference count to the lifetime of C++ handles: copying raises it, destruction
 * lowers it, and empty handles leave it alone.
 */
#include "platform/h5/Object.h"

#include "platform/h5/Exceptions.h"
#include "platform/h5/LibraryCall.h"

#include <utility>

namespace h5 {

Object::Object(const Object& other) {
    if (!other.isValid())
        return;
    checked<ObjectException>("cannot share an HDF5 object", [&] { return H5Iinc_ref(other.m_id); });
    m_id = other.m_id;
}

Object& Object::operator=(Object other) noexcept {
    // The parameter leaves with the old identifier and releases it, which also makes
    // self-assignment harmless.
    std::swap(m_id, other.m_id);
    return *this;
}

Object::~Object() {
    if (!isValid())
        return;
    const auto lock = lockLibrary();
    // A destructor must not throw, so a failure is dropped and its errors cleared.
    if (H5Idec_ref(m_id) < 0)
        H5Eclear2(H5E_DEFAULT);
}

} // namespace h5
