#pragma once

#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/document/selection/tests/SurveyDocument.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

// The list panes' tests: a document over the generated survey, on the
// offscreen application.
namespace listpanestests {

class ListPanesTest : public surveydocument::SurveyDocumentTest {
protected:
    ListPanesTest() { offscreenApplication(); }

    // Selects the survey's first pair and its stored result.
    void selectSurveyResult() {
        openSurvey(true);
        selectPair(iChannels().front(), vChannels().front());
        ASSERT_TRUE(document->loadInjectionResult(false));
    }

    // Writes a picture of the widget beside the build, for the developer to
    // look at (never compared pixel by pixel).
    static void savePicture(QWidget& widget, const char* name) {
        const std::filesystem::path folder = LISTS_PICTURES_DIR;
        std::filesystem::create_directories(folder);
        const std::filesystem::path path = folder / name;
        ASSERT_TRUE(widget.grab().save(QString::fromStdString(path.string())));
        std::printf("picture: %s\n", path.c_str());
        EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), widget.size());
    }
};

} // namespace listpanestests
