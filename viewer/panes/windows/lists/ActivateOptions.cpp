/*
 * Creates one edit row per option in the constructor and afterwards only rewrites the texts. A
 * row's index therefore stands for the same option in the titles, the values and the tooltip
 * choice.
 */
#include "viewer/panes/windows/lists/ActivateOptions.h"

#include "setupdialogs/widgets/controls/AdjustedEditCtrl.h"
#include "setupdialogs/widgets/controls/AdjustedListCtrl.h"
#include "viewer/panes/core/valuerows/ActiveOptionRows.h"

ActivateOptions::ActivateOptions(const QString& caption, CChildFrame* owner, COmbrel2Doc& document,
                                 AppLanguage language, QWidget* parent)
    : ViewerDockablePane(caption, owner, parent), m_document(document), m_language(language),
      m_list(new AdjustedListCtrl) {
    for (unsigned index = 0; index < s_active_option_rows; ++index) {
        m_list->AddElement(new AdjustedEditCtrl(activeOptionTitle(language, index), ""));
    }
    setWidget(m_list);
}

void ActivateOptions::UpdateValues() {
    const auto values = activeOptionValues(m_document, m_language);
    // Runs over the values, not the rows, so there must not be more values than
    // s_active_option_rows.
    for (unsigned index = 0; index < values.size(); ++index) {
        row(index).setEditText(values[index], false);
        if (activeOptionHasTooltip(index)) {
            row(index).setTooltip(values[index]);
        }
    }
    m_list->setUpdateLayout();
    m_list->update();
}

AdjustedEditCtrl& ActivateOptions::row(unsigned index) const {
    // The cast is unchecked. It holds because the constructor adds nothing but AdjustedEditCtrl
    // rows.
    return static_cast<AdjustedEditCtrl&>(*m_list->GetElement(index));
}
