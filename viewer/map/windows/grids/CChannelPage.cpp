/*
 * Wraps one channel grid without margins. The grid exists from construction on, but gets its
 * project and callback in initialize, which has to come before a fill that should show channels.
 */
#include "viewer/map/windows/grids/CChannelPage.h"

#include <QVBoxLayout>
#include <utility>

CChannelPage::CChannelPage(AppLanguage language, QWidget* parent)
    : QWidget(parent), m_grid(new CChannelListCtrl(language, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void CChannelPage::initialize(std::shared_ptr<ProjectFile> project,
                              ChannelGridModel::ChannelSelected onChannelSelected) {
    m_grid->setProject(std::move(project));
    m_grid->setOnChannelSelected(std::move(onChannelSelected));
}
