/*
 * Keeps a list of edit rows in step with the windows of the current result. A refresh first adds
 * or removes rows at the end, then writes texts and tooltips by index; without a result the rows
 * stay and are only emptied.
 */
#include "viewer/panes/windows/lists/MView.h"

#include "setupdialogs/widgets/controls/AdjustedEditCtrl.h"
#include "setupdialogs/widgets/controls/AdjustedListCtrl.h"
#include "signalcore/model/InjectionResult.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/panes/core/valuerows/ChargeabilityWindowRows.h"

#include <memory>

MView::MView(const QString& caption, CChildFrame* owner, COmbrel2Doc& document,
             AppLanguage language, bool decay, QWidget* parent)
    : ViewerDockablePane(caption, owner, parent), m_document(document), m_language(language),
      m_decay(decay), m_list(new AdjustedListCtrl) {
    resizeRows(s_initial_window_rows);
    setWidget(m_list);
}

void MView::updateValues() {
    // The local shared_ptr keeps the result alive for the whole refresh.
    const std::shared_ptr<InjectionResult> result = m_document.injectionResult;
    if (!result) {
        clearValues();
        return;
    }
    resizeRows(windowCount(*result, m_decay));
    // Comes after the resize, as it is given the new row count. When it yields nothing, the rows
    // keep their earlier texts.
    if (const auto texts = windowRowTexts(*result, m_decay, rowCount())) {
        for (std::size_t index = 0; index < texts->size(); ++index) {
            row(index).setEditText((*texts)[index].text, false);
            row(index).setTooltip((*texts)[index].tooltip);
        }
    }
    m_list->setNeedResize(true);
    m_list->update();
}

void MView::clearValues() {
    for (std::size_t index = 0; index < rowCount(); ++index) {
        row(index).setEditText("", false);
        row(index).setTooltip("");
    }
}

std::size_t MView::rowCount() const {
    return m_list->GetNElements();
}

AdjustedEditCtrl& MView::row(std::size_t index) const {
    return static_cast<AdjustedEditCtrl&>(*m_list->GetElement(index));
}

void MView::resizeRows(std::size_t count) {
    while (rowCount() < count) {
        // Titles count from 1: with 20 rows present, the next one is titled for window 21.
        m_list->AddElement(new AdjustedEditCtrl(windowRowTitle(m_language, rowCount() + 1), ""));
    }
    while (rowCount() > count) {
        const std::size_t last = rowCount() - 1;
        // Fetched before the removal, since the row is deleted here once it is out of the list.
        AdjustedElementCtrl* removed = m_list->GetElement(last);
        m_list->RemoveElement(last, false);
        delete removed;
    }
}
