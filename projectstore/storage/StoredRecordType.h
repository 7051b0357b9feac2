#pragma once

#include "platform/h5/CompoundType.h"
#include "platform/h5/DataType.h"

// Refuses rows stored as no record of this library, before HDF5 converts
// any of them: the stored type must be a compound whose members end inside
// the record, and each member that `record` also has must be held as the
// same class of value (a variable-length string as one) and, for a number,
// of the same size. With `everyMember`, a member of `record` that the
// stored type lacks is refused too; without, it reads as 0 (older layouts).
// A refusal throws std::runtime_error "corrupted file".
void checkStoredRecord(const h5::DataType& stored, const h5::CompoundType& record,
                       bool everyMember);
