/*
 * Connects the controls of the data selector pane to its model. A user action or a call from the
 * child frame runs through update, which calls the model and then redraws the whole pane from the
 * model's state. No selection is kept here, so the controls can be refilled at any time by
 * showModel. That also matches the number of V rows to the model and ends in adjustLayout, which
 * measures the controls and places them by hand.
 */
#include "viewer/panes/windows/selector/DataSelector.h"

#include "viewer/panes/core/selector/SelectorLayout.h"
#include "viewer/panes/core/selector/SelectorTexts.h"
#include "viewer/panes/windows/selector/ChannelSelector.h"
#include "viewer/shell/core/startup/ApplicationState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

// The pane's area: it lays the controls out whenever its size changes.
class SelectorArea : public QWidget {
public:
    // The area is handed to the dock widget by setWidget, so it is the area's size, without the
    // title bar, that the controls must follow.
    explicit SelectorArea(DataSelector* pane) : QWidget(pane), m_pane(pane) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        m_pane->adjustLayout();
    }

private:
    DataSelector* m_pane;
};

constexpr int s_docked_min_height = 167;
constexpr int s_floating_min_height = 147;

void place(QWidget& widget, const LayoutRect& rect) {
    widget.setGeometry(rect.x, rect.y, rect.width, rect.height);
}

} // namespace

// The order of the steps matters. The area is set first because the channel rows take widget() as
// their parent, and the model gets its document before showModel reads it. The dialog chooser is a
// member declared ahead of the model, so the reference given to the model is valid when no other
// chooser is passed.
DataSelector::DataSelector(const QString& caption, COmbrel2Doc* document, FrameState& frame,
                           const ApplicationState& app, ViewerPrompt& prompt, CChildFrame* owner,
                           GmtChooser* gmtChooser, QWidget* parent)
    : ViewerDockablePane(caption, owner, parent), m_dialogChooser(this),
      m_model(frame, app, prompt, gmtChooser != nullptr ? *gmtChooser : m_dialogChooser),
      m_area(new SelectorArea(this)) {
    setObjectName("DataSelector");
    setWidget(m_area);
    m_area->setMinimumSize(10, s_docked_min_height);
    // The minimum height depends on the state of the pane: 167 while docked, 147 while floating.
    connect(this, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        m_area->setMinimumSize(10, floating ? s_floating_min_height : s_docked_min_height);
    });
    m_model.setDocument(document);
    makeControls(app.language);
    showModel();
}

DataSelector::~DataSelector() = default;

// The local object's destructor redraws the pane on leaving, whether the call returns or throws. A
// returned value is computed before the redraw. Because the return type is deduced, this
// definition must stand above the methods that use it.
template <class Call> auto DataSelector::update(Call&& call) {
    struct ShowAfter {
        DataSelector& pane;
        ~ShowAfter() { pane.showModel(); }
    } showAfter{*this};
    return call();
}

void DataSelector::makeControls(AppLanguage language) {
    m_iWave = new QCheckBox(QString::fromStdString(selectorText<10>(language)), m_area);
    m_vWave = new QCheckBox(QString::fromStdString(selectorText<11>(language)), m_area);
    m_iWave->setLayoutDirection(Qt::RightToLeft);
    m_vWave->setLayoutDirection(Qt::RightToLeft);
    m_addRow = new QPushButton("+", m_area);
    m_removeRow = new QPushButton("-", m_area);
    m_iRow = new ChannelSelector(this, 0, false);
    m_vRows.push_back(new ChannelSelector(this, 0, true));
    m_resultList = new QComboBox(m_area);
    m_resultList->setObjectName("413");
    m_resultList->setMaxVisibleItems(5);
    m_deleteResult = new QPushButton(m_area);
    m_deleteResult->setObjectName("414");
    m_deleteResult->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    m_resultCaption = new QLabel(QString::fromStdString(selectorText<114>(language)), m_area);
    for (const std::string& caption :
         {selectorText<167>(language), selectorText<168>(language), selectorText<169>(language)}) {
        m_iCaptions.push_back(new QLabel(QString::fromStdString(caption), m_area));
        m_vCaptions.push_back(new QLabel(QString::fromStdString(caption), m_area));
    }
    // The clicked signal comes from the user and not from setChecked, so the redraw in showModel
    // does not call the model again.
    connect(m_iWave, &QCheckBox::clicked, this,
            [this](bool checked) { update([&] { m_model.OnIWave(checked); }); });
    connect(m_vWave, &QCheckBox::clicked, this,
            [this](bool checked) { update([&] { m_model.OnVWave(checked); }); });
    connect(m_addRow, &QPushButton::clicked, this,
            [this] { update([&] { m_model.OnAddVRow(); }); });
    connect(m_removeRow, &QPushButton::clicked, this,
            [this] { update([&] { m_model.OnRemoveVRow(); }); });
    connect(m_resultList, &QComboBox::activated, this,
            [this](int index) { update([&] { m_model.OnSelchangeResult(index); }); });
    connect(m_deleteResult, &QPushButton::clicked, this,
            [this] { update([&] { m_model.OnDeleteResult(); }); });
}

// Hands the document to the model without a redraw, unlike the calls below; the controls show the
// new state at the next update.
void DataSelector::setDocument(COmbrel2Doc* document) {
    m_model.setDocument(document);
}

void DataSelector::fillIComboBox(std::uint64_t device, std::uint64_t start, std::uint64_t channel,
                                 bool notify) {
    update([&] { m_model.fillIComboBox(device, start, channel, notify); });
}

// Returns the model's own result; the V rows are already redrawn when the caller receives it.
unsigned DataSelector::fillVComboBoxes(std::uint64_t device, std::uint64_t start,
                                       std::uint64_t channel, bool notify) {
    return update([&] { return m_model.fillVComboBoxes(device, start, channel, notify); });
}

void DataSelector::fillResultComboBox(std::uint64_t result, bool notify) {
    update([&] { m_model.fillResultComboBox(result, notify); });
}

void DataSelector::checkWaveBoxes() {
    update([&] { m_model.checkWaveBoxes(); });
}

// Reached from a row's combo box. The choice may change other lists as well, so the whole pane is
// refilled and not just that row.
void DataSelector::chooseItem(bool isV, unsigned row, SelectorColumn column, int index) {
    update([&] { m_model.chooseItem(isV, row, column, index); });
}

void DataSelector::deleteCurrent(bool isV, unsigned row, SelectorColumn column) {
    update([&] { m_model.deleteCurrent(isV, row, column); });
}

// Brings the number of rows in line first, because the filling below pairs widget n with row n of
// the model. Rows come and go at the end, so the index a row got when it was made stays its
// position.
void DataSelector::showModel() {
    while (m_vRows.size() < m_model.vRows().size()) {
        auto* row = new ChannelSelector(this, static_cast<unsigned>(m_vRows.size()), true);
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        row->show();
        m_vRows.push_back(row);
    }
    while (m_vRows.size() > m_model.vRows().size()) {
        delete m_vRows.back();
        m_vRows.pop_back();
    }
    m_iRow->showRow(m_model.iRow());
    for (std::size_t row = 0; row < m_vRows.size(); ++row)
        m_vRows[row]->showRow(m_model.vRows()[row]);
    m_iWave->setChecked(m_model.iWaveChecked());
    m_iWave->setEnabled(m_model.iWaveEnabled());
    m_vWave->setChecked(m_model.vWaveChecked());
    m_removeRow->setEnabled(m_model.removeRowEnabled());
    {
        // Keeps the emptying and refilling from being signalled as changes of the index.
        const QSignalBlocker blocker(m_resultList);
        m_resultList->clear();
        for (const SelectorItem& item : m_model.resultList().items)
            m_resultList->addItem(QString::fromStdString(item.text));
        m_resultList->setCurrentIndex(m_model.resultList().current);
    }
    // An empty text means that the model has no title to give, and the present one stays.
    if (!m_model.windowText().empty())
        setWindowTitle(QString::fromStdString(m_model.windowText()));
    // Must come last: the number of V rows and of results, both just updated, are part of the
    // measures.
    adjustLayout();
}

// Collects the sizes the controls ask for, lets layoutPane compute the rectangles and applies
// them. It changes nothing in the model, so it can run on each resize.
void DataSelector::adjustLayout() {
    PaneMeasures measures;
    measures.width = m_area->width();
    for (std::size_t line = 0; line < 3; ++line) {
        const QSize iCaption = m_iCaptions[line]->sizeHint();
        const QSize vCaption = m_vCaptions[line]->sizeHint();
        measures.iCaptionWidths[line] = iCaption.width();
        measures.iCaptionHeights[line] = iCaption.height();
        measures.vCaptionWidths[line] = vCaption.width();
        measures.vCaptionHeights[line] = vCaption.height();
    }
    const int closedHeight = m_resultList->sizeHint().height();
    measures.iListHeights = measures.vListHeights = {closedHeight, closedHeight, closedHeight};
    measures.vRowCount = static_cast<int>(m_vRows.size());
    measures.resultCaptionWidth = m_resultCaption->sizeHint().width();
    measures.resultCaptionHeight = m_resultCaption->sizeHint().height();
    measures.resultList = {closedHeight, m_resultList->count(),
                           m_resultList->fontMetrics().height()};
    const PaneLayout pane = layoutPane(measures);
    place(*m_iWave, pane.iWave);
    place(*m_vWave, pane.vWave);
    place(*m_addRow, pane.addRow);
    place(*m_removeRow, pane.removeRow);
    for (std::size_t line = 0; line < 3; ++line) {
        place(*m_iCaptions[line], pane.iCaptions[line]);
        place(*m_vCaptions[line], pane.vCaptions[line]);
    }
    place(*m_iRow, pane.iRow);
    // A row whose size changes here gets a resize event and then places its own lists and buttons.
    for (std::size_t row = 0; row < m_vRows.size(); ++row)
        place(*m_vRows[row], pane.vRows[row]);
    place(*m_resultCaption, pane.resultCaption);
    // The list is as high as it is closed: its items drop down in a popup.
    m_resultList->setGeometry(pane.resultList.x, pane.resultList.y, pane.resultList.width,
                              closedHeight);
    place(*m_deleteResult, pane.deleteResult);
}
