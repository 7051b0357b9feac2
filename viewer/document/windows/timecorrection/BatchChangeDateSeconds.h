#pragma once

#include "viewer/document/windows/timecorrection/BatchChangeDate.h"

// "Duvid change time": moves every checked start by the whole number of
// seconds typed, which may be negative.
class BatchChangeDateSeconds : public BatchChangeDate {
    Q_OBJECT

public:
    BatchChangeDateSeconds(std::shared_ptr<ProjectFile> project, AppLanguage language,
                           ViewerPrompt& prompt, ProgressRunner& progress,
                           QWidget* parent = nullptr);

protected:
    BatchOutcome acceptValue(ProjectFile& project, const StartCheckTree& starts,
                             const std::string& field) override;
};
