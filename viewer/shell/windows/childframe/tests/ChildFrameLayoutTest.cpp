/*
 * Checks where a child frame puts its panes by default, at two area sizes and after loading a
 * saved layout, and that its creation fails when a part cannot be made. Most tests take the
 * arrangement as a map from pane id to a place text and compare it with the default table or with
 * a map taken earlier. Layouts pass through the key store, so what one frame or a helper stores is
 * found by the next frame. The tests of default places count on starting without a saved layout.
 */
#include "hiveaccess/HiveAccess.h"
#include "viewer/shell/windows/childframe/ChildFrameLayoutStore.h"
#include "viewer/shell/windows/childframe/tests/ChildFrameTestKit.h"
#include "viewer/shell/windows/style/ViewerDockablePane.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <functional>

namespace {

// The first project ever opened: every pane, its caption and id, and where
// it sits without a saved layout.
struct DefaultPlace {
    const char* name;
    ChildFramePane pane;
    int id;
    const char* caption;
    // The side, followed for a tabbed pane by the ids of the others in its group: "right tabbed
    // with 335,400" is pane 371 sharing tabs with two panes.
    const char* place;
    bool inFront; // of its tab group, for a tabbed pane
};

// These are the places after the frame has arranged its panes, not the sides of
// childFramePaneSide: pane 376 has the right side there but ends at the bottom, tabbed with 319.
// Panes of a group name each other, and one row of each group is in front, so moving a pane means
// changing its partners' rows as well.
const DefaultPlace s_defaultPlaces[] = {
    {"Fft", ChildFramePane::fft, 319, "FFT", "bottom tabbed with 376", false},
    {"Stack", ChildFramePane::stack, 320, "Stack", "bottom", true},
    {"RisingChargeability", ChildFramePane::chargeabilityRising, 321, "Rising Chargeability",
     "bottom tabbed with 322", false},
    {"DecayChargeability", ChildFramePane::chargeabilityDecay, 322, "Decay Chargeability",
     "bottom tabbed with 321", true},
    {"Positions", ChildFramePane::positions, 334, "Position", "left", true},
    {"Map", ChildFramePane::map, 370, "Map", "left", true},
    {"Values", ChildFramePane::values, 335, "Values", "right", true},
    {"ChargeabilityWindowsDecay", ChildFramePane::chargeabilityWindowsDecay, 371,
     "Chargeability decay (mV/V)", "right tabbed with 400", true},
    {"ChargeabilityWindowsRising", ChildFramePane::chargeabilityWindowsRising, 400,
     "Chargeability rising (mV/V)", "right tabbed with 371", false},
    {"ActiveOptions", ChildFramePane::activeOptions, 376, "Actives options",
     "bottom tabbed with 319", true},
    {"DataSelector", ChildFramePane::dataSelector, 313, "I Wave", "top", true},
};

// Comparing the whole map also reveals a pane that is missing or one too many, which looking up
// single ids would not.
std::map<int, std::string> defaultArrangement() {
    std::map<int, std::string> places;
    for (const DefaultPlace& place : s_defaultPlaces) {
        places[place.id] = place.place;
    }
    return places;
}

void settle() {
    // The first show arranges the panes once more, from the event loop.
    QApplication::processEvents();
    // The second pass handles what the first one posted.
    QApplication::processEvents();
}

void showAtSize(CChildFrame& frame) {
    frame.resize(1200, 800);
    frame.show();
    settle();
}

class DefaultArrangement : public ChildFrameTest,
                           public ::testing::WithParamInterface<DefaultPlace> {};

TEST_P(DefaultArrangement, PaneSitsWhereTheFirstProjectPutsIt) {
    const DefaultPlace& expected = GetParam();
    const auto frame = makeFrame();
    showAtSize(*frame);
    ViewerDockablePane* pane = frame->pane(expected.pane);

    EXPECT_EQ(childFramePaneId(expected.pane), expected.id);
    EXPECT_EQ(pane->windowTitle().toStdString(), expected.caption);
    EXPECT_EQ(arrangement(*frame).at(expected.id), expected.place);
    // Only a pane that shares its place has a tab, so for a pane standing alone inFront is not
    // checked.
    if (!frame->dockHost().tabifiedDockWidgets(pane).isEmpty()) {
        EXPECT_EQ(frontTabs(*frame).contains(expected.caption), expected.inFront);
    }
    EXPECT_EQ(pane->childFrame, frame.get());
}

// The name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(ChildFrame, DefaultArrangement, ::testing::ValuesIn(s_defaultPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

// As in the main frame: the frame is added to a tabbed MDI area of that
// size, which lays it out smaller before it fills the area. Null when the
// frame cannot be created.
class ChildFrameInArea : public ChildFrameTest {
protected:
    CChildFrame* openInTabbedArea(QMdiArea& area, int width, int height) {
        area.setViewMode(QMdiArea::TabbedView);
        area.resize(width, height);
        auto* frame = new CChildFrame(factory, frameState, AppLanguage::English);
        // The frame is not in the area yet, so after a failure it must be deleted here. Once added
        // it belongs to the area, and the caller must not delete it.
        if (frame->OnCreate() != 0) {
            delete frame;
            return nullptr;
        }
        area.addSubWindow(frame);
        area.show();
        frame->showMaximized();
        settle();
        return frame;
    }
};

TEST_F(ChildFrameInArea, DefaultRowsAndColumnsFollowTheirOrderAndShares) {
    QMdiArea area;
    CChildFrame* frame = openInTabbedArea(area, 1280, 800);
    ASSERT_NE(frame, nullptr);
    // Reads the position at the moment of the call; all panes are measured in the same
    // coordinates, so their edges can be compared directly.
    const auto geometry = [frame](ChildFramePane pane) { return frame->pane(pane)->geometry(); };
    using enum ChildFramePane;

    // Bottom row, left to right: stack, chargeability graphs, FFT, sharing
    // the width 20 %, 50 %, 30 %.
    EXPECT_LT(geometry(stack).x(), geometry(chargeabilityDecay).x());
    // activeOptions and chargeabilityDecay are the front tabs of their groups, so their geometry
    // stands for the FFT's group and the chargeability graphs.
    EXPECT_LT(geometry(chargeabilityDecay).x(), geometry(activeOptions).x());
    const double rowWidth = frame->dockHost().width();
    // The tolerance leaves room for separators and rounding: in a host 1280 wide, 0.20 with 0.02
    // either way accepts a stack of about 231 to 281 pixels.
    EXPECT_NEAR(geometry(stack).width() / rowWidth, 0.20, 0.02);
    EXPECT_NEAR(geometry(chargeabilityDecay).width() / rowWidth, 0.50, 0.02);
    EXPECT_NEAR(geometry(activeOptions).width() / rowWidth, 0.30, 0.02);
    // The panes' sizes: 200 high at the bottom, 187 at the top, 200 wide on
    // the sides.
    EXPECT_EQ(geometry(stack).height(), 200);
    EXPECT_EQ(geometry(dataSelector).height(), 187);
    EXPECT_EQ(geometry(positions).width(), 200);
    EXPECT_EQ(geometry(values).width(), 200);
    // The positions over the map, the values over the chargeability windows.
    EXPECT_LT(geometry(positions).bottom(), geometry(map).top());
    EXPECT_LT(geometry(values).bottom(), geometry(chargeabilityWindowsDecay).top());
}

// The main frame at its first-run size gives its project about 1280 by 640:
// halves of the side columns would show neither the values list nor the map,
// so each side column shows its panes as tabs of its whole height, and the
// stack's chart gets room for its legend.
TEST_F(ChildFrameInArea, ACompactFrameShowsEachSideColumnAsTabs) {
    QMdiArea area;
    CChildFrame* frame = openInTabbedArea(area, 1280, 640);
    ASSERT_NE(frame, nullptr);
    using enum ChildFramePane;
    const auto places = arrangement(*frame);
    // The map is now tabbed with the positions, and the values join the two chargeability-window
    // lists, where the taller frame stacks them one above the other.
    EXPECT_EQ(places.at(childFramePaneId(map)), "left tabbed with 334");
    EXPECT_EQ(places.at(childFramePaneId(chargeabilityWindowsDecay)), "right tabbed with 335,400");
    const std::set<std::string> front = frontTabs(*frame);
    EXPECT_TRUE(front.contains("Position"));
    EXPECT_TRUE(front.contains("Values"));
    // The height between the top row and the bottom row, which is what a side column can use. A
    // pane must fill it to within 40 pixels, so one that got only half of a clearly taller column
    // fails.
    const int column =
        frame->pane(stack)->geometry().top() - frame->pane(dataSelector)->geometry().bottom();
    EXPECT_GE(frame->pane(values)->height(), column - 40);
    EXPECT_GE(frame->pane(map)->height(), column - 40);
    const double rowWidth = frame->dockHost().width();
    // The share is 0.30 here, against 0.20 in the frame that is 800 high.
    EXPECT_NEAR(frame->pane(stack)->width() / rowWidth, 0.30, 0.02);
}

TEST_F(ChildFrameTest, CreatingWithoutASavedLayoutLeavesNoLayoutBehind) {
    const auto frame = makeFrame();
    // Restoring with nothing saved must leave the places alone and must not create the section,
    // which a plain read of the key store would do.
    frame->restoreLayout();

    EXPECT_FALSE(ChildFrameLayoutStore::exists(ChildFrameLayoutStore::childFrameSection));
    EXPECT_EQ(arrangement(*frame), defaultArrangement());
}

// Moves panes away from their default places.
void rearrange(CChildFrame& frame) {
    using enum ChildFramePane;
    QMainWindow& host = frame.dockHost();
    // The steps differ in kind: a pane changes its side, two panes become tabs, another changes
    // its side, and one is hidden. A layout that comes back equal has therefore kept more than the
    // sides.
    host.addDockWidget(Qt::TopDockWidgetArea, frame.pane(map));
    host.tabifyDockWidget(frame.pane(values), frame.pane(positions));
    host.addDockWidget(Qt::LeftDockWidgetArea, frame.pane(stack));
    frame.pane(fft)->hide();
}

TEST_F(ChildFrameTest, NextFrameOpensWithTheLayoutSavedAtTheLastClose) {
    const auto first = makeFrame();
    rearrange(*first);
    const std::map<int, std::string> saved = arrangement(*first);
    // Without this difference the comparison at the end would hold even if nothing had been
    // loaded.
    ASSERT_NE(saved, defaultArrangement());
    ASSERT_FALSE(ChildFrameLayoutStore::exists(ChildFrameLayoutStore::childFrameSection));

    // Closing is what saves the layout; the section did not exist before. The next frame has to be
    // made afterwards, because it loads the layout during its creation.
    ASSERT_TRUE(first->close());
    const auto next = makeFrame();

    EXPECT_TRUE(ChildFrameLayoutStore::exists(ChildFrameLayoutStore::childFrameSection));
    EXPECT_EQ(arrangement(*next), saved);
    showAtSize(*next);
    // The first show arranges the panes once more, and that must not put the defaults over the
    // loaded layout.
    EXPECT_EQ(arrangement(*next), saved);
}

TEST_F(ChildFrameTest, LayoutRoundTripsThroughANamedSection) {
    const auto first = makeFrame();
    rearrange(*first);
    // A section of its own keeps the layout out of the shared one, so the second frame still opens
    // with the defaults and changes only through loadLayout.
    first->saveLayout("OtherFrames");
    const auto second = makeFrame();
    ASSERT_EQ(arrangement(*second), defaultArrangement());

    EXPECT_TRUE(second->loadLayout("OtherFrames"));

    EXPECT_EQ(arrangement(*second), arrangement(*first));
}

// What is found in the layout's section instead of a state of this frame.
struct SavedBytes {
    const char* name;
    // Run inside the test and not while the parameters are built, since some cases create widgets,
    // which need the application object.
    std::function<void()> store;
};

std::string sectionKey() {
    return HiveAccess::keyOmbrel2Workspace + "\\" + ChildFrameLayoutStore::childFrameSection;
}

// Writes the value directly, without the encoding that save applies, so that text which is not
// base64 can be put there.
void storeText(const std::string& text) {
    HiveAccess::setValue(text, "dockState", sectionKey(), HKEY_CURRENT_USER);
}

void storeBytes(const QByteArray& bytes) {
    ChildFrameLayoutStore::save(ChildFrameLayoutStore::childFrameSection, bytes);
}

// The state of a plain window holding docks of the panes' names, all on the
// left, saved with the given version.
QByteArray stateOfAnotherWindow(int version) {
    QMainWindow window;
    for (ChildFramePane pane : allChildFramePanes) {
        auto* dock = new QDockWidget(&window);
        // Qt finds docks by object name when it restores a state. Using the panes' own names means
        // the state cannot be refused merely because its docks are unknown.
        dock->setObjectName(QStringLiteral("pane%1").arg(childFramePaneId(pane)));
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    }
    // The version is stored in the state, and Qt refuses to restore a state whose version differs
    // from the one asked for. The docks are children of the window and go with it.
    return window.saveState(version);
}

class UnusableSavedLayout : public ChildFrameTest,
                            public ::testing::WithParamInterface<SavedBytes> {};

TEST_P(UnusableSavedLayout, FallsBackToTheDefaultArrangement) {
    GetParam().store();
    // Makes sure the section is there, so the defaults that follow come from refusing its content
    // and not from finding nothing.
    ASSERT_TRUE(ChildFrameLayoutStore::exists(ChildFrameLayoutStore::childFrameSection));

    const auto frame = makeFrame();

    // The frame has already met this section during its creation; the explicit second attempt must
    // report the failure and still move nothing.
    EXPECT_FALSE(frame->loadLayout(ChildFrameLayoutStore::childFrameSection));
    EXPECT_EQ(arrangement(*frame), defaultArrangement());
    showAtSize(*frame);
    EXPECT_EQ(arrangement(*frame), defaultArrangement());
}

// In the first three cases load returns empty bytes: no value, an empty text, and a text that
// fails to decode. In the other cases it returns the stored bytes, and the frame has to refuse
// them itself.
INSTANTIATE_TEST_SUITE_P(
    ChildFrame, UnusableSavedLayout,
    ::testing::Values(
        SavedBytes{"SectionWithoutTheValue",
                   [] { HiveAccess::setValue("x", "other", sectionKey(), HKEY_CURRENT_USER); }},
        SavedBytes{"EmptyValue", [] { storeText(""); }},
        SavedBytes{"TextThatIsNotBase64", [] { storeText("<not a layout>"); }},
        SavedBytes{"RandomBytes",
                   [] {
                       QByteArray bytes;
                       for (int k = 0; k < 4096; ++k) {
                           // A fixed sequence, so each run stores the same bytes: 13, 151, 38 and
                           // so on, with values from 0 to 250.
                           bytes.append(static_cast<char>((k * 7919 + 13) % 251));
                       }
                       storeBytes(bytes);
                   }},
        SavedBytes{"StateOfAnotherWindow", [] { storeBytes(stateOfAnotherWindow(0)); }},
        SavedBytes{"StateOfAnOlderFormWithTheSamePaneNames",
                   [] { storeBytes(stateOfAnotherWindow(1)); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChildFrameTest, TruncatedSavedLayoutFallsBackToTheDefaultArrangement) {
    {
        const auto frame = makeFrame();
        rearrange(*frame);
        // Kept apart from the shared section, which is to hold nothing but the shortened copy.
        frame->saveLayout("Scratch");
    }
    const QByteArray state = ChildFrameLayoutStore::load("Scratch");
    // The first half of a real state starts out correctly, so restoring can fail after it has
    // begun. The frame must end in the default arrangement all the same, not in a partly restored
    // one.
    storeBytes(state.left(state.size() / 2));

    const auto frame = makeFrame();

    EXPECT_FALSE(frame->loadLayout(ChildFrameLayoutStore::childFrameSection));
    EXPECT_EQ(arrangement(*frame), defaultArrangement());
}

class PaneThatCannotBeMade : public ChildFrameTest,
                             public ::testing::WithParamInterface<ChildFramePane> {};

TEST_P(PaneThatCannotBeMade, FailsTheCreation) {
    // The factory must be told before OnCreate, which makes the panes. Running once for each pane
    // covers a failure at the first, at the last and at those between, with the frame destroyed
    // afterwards in that state.
    factory.failingPane = GetParam();
    CChildFrame frame(factory, frameState, AppLanguage::English);

    EXPECT_EQ(frame.OnCreate(), -1);
}

INSTANTIATE_TEST_SUITE_P(ChildFrame, PaneThatCannotBeMade, ::testing::ValuesIn(allChildFramePanes),
                         [](const auto& info) {
                             // The parameter has no name field, so the control id serves as a
                             // unique one, such as "319".
                             return std::to_string(childFramePaneId(info.param));
                         });

TEST_F(ChildFrameTest, DocumentViewThatCannotBeMadeFailsTheCreation) {
    // The view comes from its own factory call, so the runs over the panes do not cover it.
    factory.failingView = true;
    CChildFrame frame(factory, frameState, AppLanguage::English);

    EXPECT_EQ(frame.OnCreate(), -1);
}

} // namespace
