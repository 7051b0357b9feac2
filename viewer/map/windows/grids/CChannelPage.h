#pragma once

#include "commonkit/Language.h"
#include "viewer/map/windows/grids/CChannelListCtrl.h"

#include <QWidget>
#include <memory>

class ProjectFile;

// The lower page of the positions window: the channel grid of the chosen
// device, which the window drives directly.
class CChannelPage : public QWidget {
    Q_OBJECT

public:
    explicit CChannelPage(AppLanguage language, QWidget* parent = nullptr);

    void initialize(std::shared_ptr<ProjectFile> project,
                    ChannelGridModel::ChannelSelected onChannelSelected);

    CChannelListCtrl& grid() const { return *m_grid; }

private:
    CChannelListCtrl* m_grid;
};
