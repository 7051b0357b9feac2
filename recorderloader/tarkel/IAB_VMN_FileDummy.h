#pragma once

#include "recorderloader/tarkel/IAB_VMN_FilePage.h"

// A page of an unknown kind: only its page header is kept.
class IAB_VMN_FileDummy : public IAB_VMN_FilePage {
public:
    IAB_VMN_FileDummy(const IAB_VMN_PageHeader& header, bool complete, const IAB_VMN_RawPage& page);
};
