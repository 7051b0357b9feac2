/*
 * Runs the configuration commands against real files in the configuration folder, with a scripted
 * prompt in place of the user. The fixture stores one extra configuration, "mine", starts a
 * session and hands the commands a context with a document. The tests then compare four things
 * that have to stay in step: the file, the setup in use, the stored choice and the combo's list.
 * Answers are queued before a command is called, and the prompt's record shows afterwards what was
 * asked or reported.
 */
#include "viewer/shell/commands/configuration/ConfigurationCommands.h"

#include "commonkit/tests/JournalCapture.h"
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/shell/core/frame/FrameConfiguration.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Written out again rather than taken from the command's table, so a changed text makes the tests
// fail.
const std::string s_overwriteQuestion =
    "This configuration already exist.\nWould you like erase it?";
const std::string s_deleteQuestion = "Would you like erase this configuration ?";

std::filesystem::path configFile(const std::string& name) {
    return ProcessingSetup::getPathFolderConfig() / name;
}

// Reads in binary mode, so that comparing two results compares the exact file content. A file that
// cannot be opened gives an empty string.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> itemTexts(const ComboModel& combo) {
    std::vector<std::string> texts;
    for (const ComboItem& item : combo.items) {
        texts.push_back(item.text);
    }
    return texts;
}

std::string selectedText(const ComboModel& combo) {
    // A negative index means that nothing is selected and gives an empty text; an index past the
    // end makes at() throw.
    return combo.selected < 0 ? "" : combo.items.at(static_cast<std::size_t>(combo.selected)).text;
}

// The frame's configuration started over the built-in configurations and a
// stored "mine" (the default one with absolute resistivity), "default" in
// use, and a document without project as the active one.
class ConfigurationCommandsTest : public testing::Test {
protected:
    // The files are written before startSession, so that the session begins with "mine" already
    // stored. The journal is drained last, which leaves it without the entries of the set-up.
    ConfigurationCommandsTest() {
        ProcessingSetup::createAllDefaultConfig();
        ProcessingSetup mine(ProcessingSetup::getNameDefaultConfig());
        mine.setAbsRho(true);
        mine.saveConfig("mine");
        configuration.startSession();
        applied = 0;
        drainJournal();
    }

    const ProcessingSetup& setup() const { return context.frame.setup; }
    std::string storedChoice() const { return FrameState::storedConfigurationChoice(); }

    // The order of the members matters: the document and the configuration are built from the
    // context, and the command context refers to all three.
    TestDocumentContext context;
    std::unique_ptr<COmbrel2Doc> document = context.makeDocument();
    int applied = 0;
    FrameConfiguration configuration{context.frame, context.app.language, context.app.switchL,
                                     [this] { ++applied; }};
    ConfigurationCommandContext commands{context.frame, configuration, document.get()};
};

// The enable rules: the three elements need a document; the buttons refuse
// the two built-in names, compared with their case.
struct RuleCase {
    const char* name;
    bool withDocument;
    std::string editText;
    bool comboEnabled;
    bool buttonsEnabled;
};

class ConfigurationRulesTest : public ConfigurationCommandsTest,
                               public testing::WithParamInterface<RuleCase> {};

TEST_P(ConfigurationRulesTest, EnableTheElements) {
    const RuleCase& rule = GetParam();
    // The fixture makes a document for each test; a case without one just clears the pointer the
    // commands see.
    if (!rule.withDocument) {
        commands.document = nullptr;
    }
    EXPECT_EQ(comboConfigState(commands).enabled, rule.comboEnabled);
    EXPECT_EQ(saveConfigState(commands, rule.editText).enabled, rule.buttonsEnabled);
    EXPECT_EQ(deleteConfigState(commands, rule.editText).enabled, rule.buttonsEnabled);
}

// "Default" has its buttons enabled because the built-in names are compared with their case.
// Without a document the name makes no difference: both cases expect everything disabled.
INSTANTIATE_TEST_SUITE_P(
    Configuration, ConfigurationRulesTest,
    testing::Values(RuleCase{"Default", true, "default", true, false},
                    RuleCase{"DefaultDevice", true, "default_device", true, false},
                    RuleCase{"OtherName", true, "mine", true, true},
                    RuleCase{"DefaultInCapitals", true, "Default", true, true},
                    RuleCase{"NoDocument", false, "mine", false, false},
                    RuleCase{"NoDocumentDefault", false, "default", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigurationCommandsTest, PickingANameMakesItTheConfigurationInUse) {
    onComboConfig(commands, "mine");
    EXPECT_EQ(setup().getName(), "mine");
    // "mine" was stored with absolute resistivity on, so this shows that the stored settings were
    // loaded and not just the name changed.
    EXPECT_TRUE(setup().getProcess().isAbsRho());
    EXPECT_EQ(storedChoice(), "mine");
}

// The names are chosen so that each command would have an effect with a document: "mine" could be
// loaded or deleted, and "new" could be written.
TEST_F(ConfigurationCommandsTest, NothingHappensWithoutDocument) {
    commands.document = nullptr;
    onComboConfig(commands, "mine");
    onSaveConfig(commands, "new");
    onDeleteConfig(commands, "mine");
    EXPECT_EQ(setup().getName(), "default");
    EXPECT_FALSE(std::filesystem::exists(configFile("new")));
    EXPECT_TRUE(std::filesystem::exists(configFile("mine")));
    EXPECT_THAT(context.prompt.asked, IsEmpty());
}

TEST_F(ConfigurationCommandsTest, SavingUnderANewNameListsSelectsAndStoresIt) {
    // Changes the setup in use before saving; reading "fitted" back from its file at the end shows
    // that the change was stored.
    context.frame.setup.setFitColeCole(true);
    onSaveConfig(commands, "fitted");

    EXPECT_THAT(context.prompt.asked, IsEmpty()) << "a new name is not asked about";
    EXPECT_EQ(setup().getName(), "fitted");
    EXPECT_EQ(storedChoice(), "fitted");
    EXPECT_THAT(itemTexts(configuration.configurationCombo()), Contains("fitted"));
    EXPECT_EQ(selectedText(configuration.configurationCombo()), "fitted");
    EXPECT_TRUE(ProcessingSetup("fitted").getProcess().isFitColeCole());
}

// The record stored keeps the settings of the configuration in use that the
// ribbon offers no other way to get back: its programmable windows, its
// anti-spikes, its skipped-data mode, and in the setup in use also the
// manual time, the A/B choice and the polarisation; the default global grid
// is on.
TEST_F(ConfigurationCommandsTest, SavingKeepsTheSettingsOfTheConfigurationInUse) {
    ProcessingSetup& inUse = context.frame.setup;
    inUse.setUserWindowPP({200, 20, 40, 80});
    inUse.setAntiSpike(true);
    inUse.setSkippedData(ProjectProcessorOptions::Append);
    inUse.setManualTime(true);
    inUse.setApplyCaCbFromI(false);
    inUse.setPolarizationComputeType(PolarizationComputeType::Standard);
    // Switched off on purpose: finding it on after the save shows that the command itself turned
    // it on.
    inUse.setDefaultGlobalGridCheckbox(false);

    onSaveConfig(commands, "kept");

    // Loaded afresh from the file. The checks that follow look first at this stored record, then
    // at the setup in use, because the manual time, the A/B choice and the polarisation are
    // expected only in the latter.
    const ProcessingSetup stored("kept");
    EXPECT_EQ(stored.getProcess().getUserWindowsPP(),
              (std::vector<std::uint64_t>{200, 20, 40, 80}));
    EXPECT_TRUE(stored.getOptions().isAntiSpikes());
    EXPECT_EQ(stored.getOptions().getSkippedData(), ProjectProcessorOptions::Append);
    const Options options = setup().getOptions();
    EXPECT_EQ(setup().getProcess().getUserWindowsPP(),
              (std::vector<std::uint64_t>{200, 20, 40, 80}));
    EXPECT_TRUE(options.isAntiSpikes());
    EXPECT_EQ(options.getSkippedData(), ProjectProcessorOptions::Append);
    EXPECT_TRUE(options.isManualTime());
    EXPECT_FALSE(options.isApplyCaCbFromI());
    EXPECT_EQ(options.getPolarizationComputeType(), PolarizationComputeType::Standard);
    EXPECT_TRUE(options.isDefaultGlobalGridCheckbox());
}

// Saves twice over the same name, first answering No, then Yes. After the No neither the file nor
// the configuration in use may have changed; after the Yes both follow.
TEST_F(ConfigurationCommandsTest, SavingOverAStoredNameAsksFirst) {
    const std::string before = bytesOf(configFile("mine"));
    // Gives the setup in use a setting to look for in the file after the second save.
    context.frame.setup.setReversePolarity(true);

    context.prompt.yesNoAnswers = {false};
    onSaveConfig(commands, "mine");
    EXPECT_EQ(bytesOf(configFile("mine")), before) << "No keeps the stored one";
    EXPECT_EQ(setup().getName(), "default");

    context.prompt.yesNoAnswers = {true};
    onSaveConfig(commands, "mine");
    EXPECT_TRUE(ProcessingSetup("mine").getProcess().isReversePolarity());
    EXPECT_EQ(setup().getName(), "mine");
    EXPECT_EQ(storedChoice(), "mine");
    // The prompt's record covers both calls, so two entries mean one question per save. ASSERT
    // keeps the indexing below within bounds.
    ASSERT_EQ(context.prompt.asked.size(), 2u);
    EXPECT_EQ(context.prompt.asked[0].kind, "yesno");
    EXPECT_EQ(context.prompt.asked[0].text, s_overwriteQuestion);
    EXPECT_EQ(context.prompt.asked[0].defaultAnswer, PromptAnswer::No);
}

class BuiltInNameTest : public ConfigurationCommandsTest,
                        public testing::WithParamInterface<std::string> {};

TEST_P(BuiltInNameTest, IsNeverSavedOverNorDeleted) {
    const std::string& name = GetParam();
    const std::string before = bytesOf(configFile(name));
    context.frame.setup.setAbsRho(true);
    // Two Yes answers are ready, one per command, so a question would be granted. The files
    // therefore stay unchanged because of the name check and not because of a No, and the empty
    // record confirms that nothing was asked.
    context.prompt.yesNoAnswers = {true, true};

    onSaveConfig(commands, name);
    onDeleteConfig(commands, name);

    EXPECT_EQ(bytesOf(configFile(name)), before);
    EXPECT_THAT(context.prompt.asked, IsEmpty());
    EXPECT_THAT(itemTexts(configuration.configurationCombo()), Contains(name));
}

INSTANTIATE_TEST_SUITE_P(Configuration, BuiltInNameTest,
                         testing::Values("default", "default_device"));

// A name that would reach outside the configuration folder, or name no file
// at all, is refused with a message: nothing is written, removed or chosen.
class RefusedNameTest : public ConfigurationCommandsTest,
                        public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        // A file beside the configuration folder, the one "../outside" would reach. Its known
        // content shows whether a command wrote to it or removed it.
        outside = ProcessingSetup::getPathFolderConfig().parent_path() / "outside";
        std::ofstream(outside) << "not a configuration";
        // With Yes ready for any question, only the refusal of the name can stop the command.
        context.prompt.yesNoAnswers = {true, true};
    }

    // Shared by the save and the delete test. ElementsAre with one matcher demands exactly one
    // message. The rest checks that the outside file, the setup in use, the stored choice and the
    // list are as they were before the command.
    void expectRefused() {
        EXPECT_THAT(context.prompt.messages(),
                    ElementsAre("Error : invalid configuration name : \"" + GetParam() + "\""));
        EXPECT_EQ(bytesOf(outside), "not a configuration");
        EXPECT_EQ(setup().getName(), "default");
        EXPECT_EQ(storedChoice(), "default");
        EXPECT_THAT(itemTexts(configuration.configurationCombo()), Not(Contains(GetParam())));
    }

    std::filesystem::path outside;
};

TEST_P(RefusedNameTest, ForSaving) {
    onSaveConfig(commands, GetParam());
    expectRefused();
}

TEST_P(RefusedNameTest, ForDeleting) {
    onDeleteConfig(commands, GetParam());
    expectRefused();
    // The two built-in configurations and "mine" are still there.
    EXPECT_EQ(ProcessingSetup::getListConfig().size(), 3u);
}

// The cases cover a path upwards, a subfolder with either separator, the two dot names and an
// empty name. They are numbered because GoogleTest allows only letters, digits and underscores in
// test names, which these values break.
INSTANTIATE_TEST_SUITE_P(Configuration, RefusedNameTest,
                         testing::Values("../outside", "a/b", "..", ".", "", "sub\\name"),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(ConfigurationCommandsTest, DeletingAsksThenLoadsTheFirstStoredConfiguration) {
    // Puts "mine" in use first, so that its deletion also has to move the selection to another
    // configuration.
    onComboConfig(commands, "mine");

    context.prompt.yesNoAnswers = {false};
    onDeleteConfig(commands, "mine");
    EXPECT_TRUE(std::filesystem::exists(configFile("mine"))) << "No keeps it";
    // ASSERT guards the back() call below, which is undefined on an empty record.
    ASSERT_FALSE(context.prompt.asked.empty());
    EXPECT_EQ(context.prompt.asked.back().defaultAnswer, PromptAnswer::No) << "Return keeps it";

    context.prompt.yesNoAnswers = {true};
    onDeleteConfig(commands, "mine");
    EXPECT_FALSE(std::filesystem::exists(configFile("mine")));
    // Taken from the list after the deletion instead of a fixed name, so the test does not depend
    // on which configuration comes first.
    const std::string first = ProcessingSetup::getListConfig().front();
    EXPECT_EQ(setup().getName(), first);
    EXPECT_EQ(storedChoice(), first);
    EXPECT_THAT(itemTexts(configuration.configurationCombo()), Not(Contains("mine")));
    EXPECT_EQ(selectedText(configuration.configurationCombo()), first);
    ASSERT_EQ(context.prompt.asked.size(), 2u);
    EXPECT_EQ(context.prompt.asked[1].text, s_deleteQuestion);
}

// The existence check comes before the question, so an unknown name ends the command without
// troubling the user.
TEST_F(ConfigurationCommandsTest, DeletingANameThatIsNotStoredAsksNothing) {
    onDeleteConfig(commands, "never");
    EXPECT_THAT(context.prompt.asked, IsEmpty());
}

// A prompt that, as the user agrees, lets something else put a folder with
// a file in it in place of the configuration file, so that removing it fails.
class FolderInPlacePrompt : public ScriptedPrompt {
public:
    explicit FolderInPlacePrompt(std::filesystem::path file) : m_file(std::move(file)) {}

    // Swaps the file while the question is open: after the command has seen that the configuration
    // exists, and before it removes it. std::filesystem::remove does not delete a directory that
    // is not empty, so the file inside is what makes the removal fail. The answer itself still
    // comes from the scripted base class.
    bool askYesNo(const std::string& text, MessageIcon icon, PromptAnswer defaultAnswer) override {
        std::filesystem::remove(m_file);
        std::filesystem::create_directory(m_file);
        std::ofstream(m_file / "inside") << "x";
        return ScriptedPrompt::askYesNo(text, icon, defaultAnswer);
    }

private:
    std::filesystem::path m_file;
};

TEST_F(ConfigurationCommandsTest, AFailedRemovalIsReportedAndTheItemStays) {
    onComboConfig(commands, "mine");
    FolderInPlacePrompt prompt(configFile("mine"));
    prompt.yesNoAnswers = {true};
    // The commands reach the prompt through the document, so a second document is built on a
    // context that differs from the fixture's in its prompt. Both are locals and live until the
    // test ends, as the command context keeps a pointer to the document.
    DocumentContext documentContext{context.app,      context.frame,    prompt,
                                    context.progress, context.programs, context.dialogs};
    COmbrel2Doc active(documentContext);
    commands.document = &active;

    onDeleteConfig(commands, "mine");

    const std::vector<std::string> messages = prompt.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0], testing::StartsWith("Error : " + configFile("mine").string() + " : "));
    // Only the length is compared, because the wording of the reason comes from the operating
    // system.
    EXPECT_GT(messages[0].size(), ("Error : " + configFile("mine").string() + " : ").size())
        << "the reason is given";
    // The failed removal ends the command before another configuration is selected, so the list,
    // the setup in use and the stored choice all still name "mine".
    EXPECT_THAT(itemTexts(configuration.configurationCombo()), Contains("mine"));
    EXPECT_EQ(setup().getName(), "mine");
    EXPECT_EQ(storedChoice(), "mine");
}

} // namespace
