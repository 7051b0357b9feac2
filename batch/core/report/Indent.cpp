/*
 * Produces indentation by repeated insertion and returns the stream for chaining.
 */
#include "batch/core/report/Indent.h"

std::ostream& operator<<(std::ostream& stream, const Indent& indentation) {
    for (int written = 0; written < indentation.count; ++written) {
        stream << indentation.unit;
    }
    return stream;
}
