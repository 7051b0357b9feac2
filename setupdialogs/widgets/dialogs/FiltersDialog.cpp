/*
 * Wraps the filter grid in a dialog with an add button and OK and Cancel. The given filters are
 * copied into the member and from there into grid rows; edits then live in the grid alone.
 * Accepting reads them back into the member, and rejecting leaves it as it was.
 */
#include "setupdialogs/widgets/dialogs/FiltersDialog.h"

#include "setupdialogs/widgets/dialogs/FiltersListCtrl.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A green plus on a transparent square.
QIcon addIcon() {
    constexpr int size = 32;
    // The two bars cross in the middle: each starts at (32 - 8) / 2 = 12 across its width and runs
    // from 4 for 24 pixels, leaving a margin of 4 at both ends.
    constexpr int bar = 8;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QColor green(0, 150, 0);
    painter.fillRect((size - bar) / 2, 4, bar, size - 8, green);
    painter.fillRect(4, (size - bar) / 2, size - 8, bar, green);
    return QIcon(pixmap);
}

} // namespace

FiltersDialog::FiltersDialog(AppLanguage language, const ProcessOM::FilterList& filters,
                             QWidget* parent)
    : CDllDialog(language, parent), m_filters(filters), m_grid(new FiltersListCtrl(language)),
      m_add(new QToolButton) {
    setWindowTitle(QStringLiteral("Filters"));
    m_add->setIcon(addIcon());
    m_add->setIconSize(QSize(24, 24));
    m_add->setAutoRaise(true);
    m_add->setToolTip(QStringLiteral("Add filter"));
    connect(m_add, &QToolButton::clicked, m_grid, &FiltersListCtrl::addDefaultRow);

    for (const auto& [typeName, scale] : m_filters) {
        m_grid->addRow(typeName, scale);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &FiltersDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FiltersDialog::reject);

    // The widgets were created without a parent; adding them to the layout installed on this
    // dialog makes the dialog their owner.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_add, 0, Qt::AlignLeft);
    layout->addWidget(m_grid, 1);
    layout->addWidget(buttons);
    resize(560, 330);
}

void FiltersDialog::accept() {
    // Copied before the base class ends the dialog, so a caller woken by its end already finds the
    // edited list.
    m_filters = m_grid->getFilters();
    CDllDialog::accept();
}
