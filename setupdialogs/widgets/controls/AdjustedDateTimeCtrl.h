#pragma once

#include "platform/chronokit/HighPrecisionTime.h"
#include "setupdialogs/widgets/controls/AdjustedElementCtrl.h"

#include <string>

class CDateTimeColorCtrl;

// A row whose control is a coloured date-time picker. The picker shows the
// time at the GMT offset given with it (in seconds) and reads an edited time
// back at the same offset.
class AdjustedDateTimeCtrl : public AdjustedElementCtrl {
public:
    AdjustedDateTimeCtrl(std::string title, std::string tooltip);

    CDateTimeColorCtrl* getDateTimeCtrl() const { return m_picker; }

    // Keeps t, then shows it; throws std::out_of_range "time out of range"
    // for a year before 1970 at the offset, the picker keeping its display.
    void setTime(const HighPrecisionTime& t, int gmtOffsetSeconds);
    // The time the user set, in whole seconds, once the picker is edited;
    // otherwise the time last given, unchanged.
    HighPrecisionTime getTime() const;

    bool isEdited() const;
    void setEdited(bool edited);

    // The picker's own preferred size.
    PixelSize GetCtrlExtent() const override;

private:
    CDateTimeColorCtrl* m_picker;
    HighPrecisionTime m_time;
    int m_gmtOffsetSeconds = 0; // of the time shown
};
