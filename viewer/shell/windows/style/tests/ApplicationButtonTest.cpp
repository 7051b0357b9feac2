/*
 * Renders the button into an image without showing it and checks the pixels, then checks the
 * caption's shortening directly.
 */
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/shell/windows/style/CWindows10Style.h"
#include "viewer/shell/windows/style/CWindows10StyleApplicationButton.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

QImage render(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels; black differs from the accent, so a spot the button
    // fails to paint is caught.
    image.fill(Qt::black);
    widget.render(&image);
    return image;
}

TEST(ApplicationButton, EmptyCaptionShowsOnlyTheAccentRectangle) {
    offscreenApplication();
    CWindows10StyleApplicationButton button("");

    const QImage image = render(button);

    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(QColor(image.pixel(x, y)), CWindows10Style::accentColour()) << x << "," << y;
        }
    }
}

TEST(ApplicationButton, CaptionIsDrawnInTheHighlightedTextColourOnTheAccent) {
    offscreenApplication();
    CWindows10StyleApplicationButton button("Project");
    const QColor textColour = button.palette().color(QPalette::HighlightedText);

    const QImage image = render(button);

    // One pixel of the exact colour is enough, since antialiased glyph edges blend with the
    // accent.
    bool textSeen = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            textSeen = textSeen || QColor(image.pixel(x, y)) == textColour;
        }
    }
    EXPECT_TRUE(textSeen);
    EXPECT_EQ(QColor(image.pixel(0, 0)), CWindows10Style::accentColour());
}

TEST(ApplicationButton, LongCaptionEndsWithAnEllipsis) {
    offscreenApplication();
    CWindows10StyleApplicationButton button("A caption far too long for the application button");

    // The constructor's setFixedSize makes width() 56 without the button being shown; the 2000
    // below leaves room for the whole caption, which then comes back unchanged.
    const QString shown = button.shownCaption(button.width());

    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_EQ(button.shownCaption(2000), button.text());
}

} // namespace
