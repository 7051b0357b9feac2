#include "recorderloader/tarkel/IAB_VMN_FileDummy.h"

IAB_VMN_FileDummy::IAB_VMN_FileDummy(const IAB_VMN_PageHeader& header, bool complete,
                                     const IAB_VMN_RawPage&)
    : IAB_VMN_FilePage(header, complete) {}
