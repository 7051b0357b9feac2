#pragma once

#include "commonkit/Language.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/model/InjectionType.h"
#include "viewer/shell/windows/style/ViewerDockablePane.h"

#include <memory>

class AdjustedComboBoxCtrl;
class AdjustedDateTimeCtrl;
class AdjustedEditBaseCtrl;
class AdjustedElementCtrl;
class AdjustedListCtrl;
class COmbrel2Doc;
class InjectionPeriodData;

// The "Values" pane: the figures of the document's current result in the
// nineteen rows of ValueRows.h, and the inputs the next computation takes
// (the injected current, the injection time and type, and the time window
// as seconds or, in the frame's date-time mode, as date-times on the
// recorder's clock). Its rows stay as the last refresh left them.
class ValueView : public ViewerDockablePane {
public:
    ValueView(const QString& caption, CChildFrame* owner, COmbrel2Doc& document,
              AppLanguage language, QWidget* parent = nullptr);
    ~ValueView() override;

    // Refreshes every row from the document: the pair of time rows of the
    // frame's mode shows, the rows are emptied, then filled. An exception of
    // the document or the result is thrown on, the rows filled so far kept.
    void updateValues();
    // Empties the text and tooltip of the text and number rows; the
    // drop-down and date-time rows keep theirs.
    void clearValues();
    // Shows a window given in seconds from the reference start in rows 15
    // to 18 and clears their edited marks; nothing without reference start.
    void showTimeWindow(const HighPrecisionTime& tMin, const HighPrecisionTime& tMax);
    // T min (min true) or T max as the user sees it, in seconds from the
    // reference start: read from the seconds row, or from the date-time row
    // in date-time mode. std::runtime_error "<text> not a number" for a
    // seconds row that does not hold one number.
    HighPrecisionTime getEditedTime(bool min) const;
    // The known period data of the injection time selected; empty when none
    // is.
    std::shared_ptr<InjectionPeriodData> getSelectedPeriodData() const;
    // The injection type selected; Undefined when none is.
    InjectionType getInjectionType() const;

    // The rows, by their number in ValueRows.h (std::out_of_range for a row
    // of another kind).
    AdjustedElementCtrl& row(unsigned row) const;
    AdjustedEditBaseCtrl& editRow(unsigned row) const;
    AdjustedComboBoxCtrl& choiceRow(unsigned row) const;
    AdjustedDateTimeCtrl& dateTimeRow(unsigned row) const;
    AdjustedListCtrl& list() const { return *m_list; }

private:
    class Rows;

    COmbrel2Doc& m_document;
    AppLanguage m_language;
    AdjustedListCtrl* m_list;
    std::unique_ptr<Rows> m_rows;
};
