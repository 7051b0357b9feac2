/*
 * Builds the rows of the pane, each with the control its kind calls for, and moves values between
 * them and the document. Refreshes go through the nested Rows sink, which turns row numbers into
 * typed controls, so the fill functions need not know the widgets. The getters go the other way
 * and turn what the user typed or chose into times, period data and an injection type. All typed
 * access passes through rowOf, which throws when a row is of another kind.
 */
#include "viewer/panes/windows/lists/ValueView.h"

#include "setupdialogs/widgets/controls/AdjustedComboBoxCtrl.h"
#include "setupdialogs/widgets/controls/AdjustedDateTimeCtrl.h"
#include "setupdialogs/widgets/controls/AdjustedEditValueCtrl.h"
#include "setupdialogs/widgets/controls/AdjustedListCtrl.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/panes/core/valuerows/InjectionRows.h"
#include "viewer/panes/core/valuerows/TimeWindowRows.h"
#include "viewer/panes/core/valuerows/ValueRows.h"
#include "viewer/panes/core/valuerows/ValueRowsFill.h"
#include "viewer/panes/core/valuerows/ValueRowsSink.h"
#include "viewer/shell/core/frame/FrameState.h"

#include <QComboBox>
#include <stdexcept>

namespace {

AdjustedElementCtrl* makeRow(AppLanguage language, unsigned row) {
    const std::string caption = valueRowCaption(language, row);
    switch (valueRowControl(row)) {
    case ValueRowControl::number:
        return new AdjustedEditNumericCtrl(caption, "");
    case ValueRowControl::choice: {
        auto* choice = new AdjustedComboBoxCtrl(caption, "");
        choice->setNLines(valueRowChoiceLines(row));
        return choice;
    }
    case ValueRowControl::dateTime:
        return new AdjustedDateTimeCtrl(caption, "");
    default:
        return new AdjustedEditCtrl(caption, "");
    }
}

// A failed cast means the number and the control built by makeRow do not agree. Callers get an
// exception instead of a null pointer.
template <class Row> Row& rowOf(const AdjustedListCtrl& list, unsigned row) {
    auto* typed = dynamic_cast<Row*>(list.GetElement(row));
    if (typed == nullptr) {
        throw std::out_of_range("value row " + std::to_string(row) + " is of another kind");
    }
    return *typed;
}

void replaceEntries(AdjustedComboBoxCtrl& row, const std::vector<std::string>& entries) {
    QComboBox& combo = *row.GetComboBox();
    combo.clear();
    for (const std::string& entry : entries) {
        combo.addItem(QString::fromStdString(entry));
    }
    // Qt selects the first entry added to an empty combo box. Resetting the index leaves nothing
    // chosen until the user or a fill selects an entry.
    combo.setCurrentIndex(-1);
}

} // namespace

// The rows as the fill writes them.
class ValueView::Rows : public ValueRowsSink {
public:
    explicit Rows(const ValueView& view) : m_view(view) {}

    void setText(unsigned row, const std::string& text) override {
        m_view.editRow(row).setEditText(text, false);
    }
    void setTooltip(unsigned row, const std::string& text) override {
        m_view.row(row).setTooltip(text);
    }
    void setTime(unsigned row, const HighPrecisionTime& time, int gmtOffsetSeconds) override {
        m_view.dateTimeRow(row).setTime(time, gmtOffsetSeconds);
    }
    void setChoices(unsigned row, const std::vector<std::string>& entries) override {
        replaceEntries(m_view.choiceRow(row), entries);
    }
    void select(unsigned row, const std::string& entry) override {
        m_view.choiceRow(row).select(entry);
    }

private:
    // A const view is enough, because its row accessors are const and still return controls that
    // can be changed.
    const ValueView& m_view;
};

ValueView::ValueView(const QString& caption, CChildFrame* owner, COmbrel2Doc& document,
                     AppLanguage language, QWidget* parent)
    : ViewerDockablePane(caption, owner, parent), m_document(document), m_language(language),
      m_list(new AdjustedListCtrl), m_rows(std::make_unique<Rows>(*this)) {
    for (unsigned row = 0; row < s_value_rows; ++row) {
        // Rows are added in number order, so a row's number is also its index in the list.
        m_list->AddElement(makeRow(language, row));
    }
    // Only possible once the rows exist, as choiceRow looks them up in the list.
    replaceEntries(choiceRow(valuerow::injectionTime), injectionTimeEntries());
    replaceEntries(choiceRow(valuerow::injectionType), injectionTypeEntries(language));
    setWidget(m_list);
}

// Defined here because the unique_ptr needs the complete Rows class to delete it, and the header
// only declares that class.
ValueView::~ValueView() = default;

void ValueView::updateValues() {
    const bool dateTimeMode = m_document.context().frame.enabledDateTimeMode;
    // Both pairs of time rows always exist; the mode decides which one shows, so row numbers do
    // not shift.
    row(valuerow::tMinSeconds).setVisibility(!dateTimeMode);
    row(valuerow::tMaxSeconds).setVisibility(!dateTimeMode);
    row(valuerow::tMinDate).setVisibility(dateTimeMode);
    row(valuerow::tMaxDate).setVisibility(dateTimeMode);
    // Emptied first, so a row the fill does not write cannot keep a figure of the previous result.
    clearValues();
    // If this throws, the two calls below are skipped; clearValues has by then already updated the
    // layout.
    fillValueRows(m_document, m_language, *m_rows);
    m_list->setUpdateLayout();
    m_list->update();
}

void ValueView::clearValues() {
    for (unsigned index = 0; index < s_value_rows; ++index) {
        // The cast picks out the text and number rows; a null result means another kind of row,
        // which is left alone.
        if (auto* edit = dynamic_cast<AdjustedEditBaseCtrl*>(&row(index))) {
            edit->setEditText("", false);
            edit->setTooltip("");
        }
    }
    m_list->setUpdateLayout();
    m_list->update();
}

void ValueView::showTimeWindow(const HighPrecisionTime& tMin, const HighPrecisionTime& tMax) {
    if (!writeTimeWindow(m_document, tMin, tMax, *m_rows)) {
        return;
    }
    for (unsigned seconds : {valuerow::tMinSeconds, valuerow::tMaxSeconds}) {
        // The marks are cleared after the write, for both pairs of rows, whichever pair is
        // showing. A seconds row that is not an AdjustedEditValueCtrl would throw here.
        rowOf<AdjustedEditValueCtrl>(*m_list, seconds).setEdited(false);
    }
    for (unsigned date : {valuerow::tMinDate, valuerow::tMaxDate}) {
        dateTimeRow(date).setEdited(false);
    }
}

HighPrecisionTime ValueView::getEditedTime(bool min) const {
    if (!m_document.context().frame.enabledDateTimeMode) {
        return editedSeconds(
            editRow(min ? valuerow::tMinSeconds : valuerow::tMaxSeconds).getText());
    }
    // The date-time row holds an instant, so the reference start is passed along to turn it into
    // seconds on the same scale as the other branch.
    return editedSecondsOfInstant(
        dateTimeRow(min ? valuerow::tMinDate : valuerow::tMaxDate).getTime(),
        referenceStart(m_document));
}

std::shared_ptr<InjectionPeriodData> ValueView::getSelectedPeriodData() const {
    try {
        return periodDataOfEntry(choiceRow(valuerow::injectionTime).getSelectedItem());
    } catch (const std::out_of_range&) {
        // An out_of_range from the lookup of the entry counts as no selection. One from choiceRow,
        // for a row of another kind, would end up here too.
        return {};
    }
}

InjectionType ValueView::getInjectionType() const {
    // As above, text that matches no entry becomes a plain value, so callers need not catch
    // anything for it. The entries depend on the language, so the lookup must use the one they
    // were filled with.
    try {
        return injectionTypeOfEntry(m_language,
                                    choiceRow(valuerow::injectionType).getSelectedItem());
    } catch (const std::out_of_range&) {
        return InjectionType::Undefined;
    }
}

AdjustedElementCtrl& ValueView::row(unsigned row) const {
    // No check of the kind of row here; the three typed accessors below add it.
    return *m_list->GetElement(row);
}

AdjustedEditBaseCtrl& ValueView::editRow(unsigned row) const {
    return rowOf<AdjustedEditBaseCtrl>(*m_list, row);
}

AdjustedComboBoxCtrl& ValueView::choiceRow(unsigned row) const {
    return rowOf<AdjustedComboBoxCtrl>(*m_list, row);
}

AdjustedDateTimeCtrl& ValueView::dateTimeRow(unsigned row) const {
    return rowOf<AdjustedDateTimeCtrl>(*m_list, row);
}
