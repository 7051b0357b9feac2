#pragma once

#include "platform/exceptions/MessageException.h"

namespace h5 {

// Every failure of the HDF5 layer. The text names the operation and carries
// the HDF5 library's error stack; the derived kinds tell which object failed.
class Exception : public MessageException {
public:
    using MessageException::MessageException;
};

class FileException : public Exception {
public:
    using Exception::Exception;
};

class GroupException : public Exception {
public:
    using Exception::Exception;
};

class DataSetException : public Exception {
public:
    using Exception::Exception;
};

class AttributeException : public Exception {
public:
    using Exception::Exception;
};

class DataSpaceException : public Exception {
public:
    using Exception::Exception;
};

class DataTypeException : public Exception {
public:
    using Exception::Exception;
};

class PropertyException : public Exception {
public:
    using Exception::Exception;
};

class ObjectException : public Exception {
public:
    using Exception::Exception;
};

} // namespace h5
