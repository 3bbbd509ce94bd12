// The scenes page's logic on the in-memory toolkit: the list and its check
// marks, the selection and its texts, All ON / All OFF, and OK while no
// scene is enabled.
#include "memory_dialog_fixture.h"

#include "support/temp_dir.h"

namespace {

using namespace res;

// Adds two readers to the dialog fixture so each test can compare what the scenes page shows and
// what was written to disk.
class ScenesPageLogic : public MemoryDialogTest {
protected:
    // Reads a scenes-page control's current text by its id.
    std::string text(int id) { return control(scenes(), id)->text(); }
    // An absent list file reads as an empty string, so the comparisons also work when nothing has
    // been written yet.
    std::string savedList() { return readFileOrEmpty(listPath()); }
};

TEST_F(ScenesPageLogic, OpensWithEveryFolderListedCheckedAndOneSelected) {
    open();
    ASSERT_NE(currentScenario, nullptr);
    dlg::MemoryControl* l = list();
    ASSERT_EQ(l->itemCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(l->itemChecked(i)) << i;
    ASSERT_GE(l->selection(), 0);
    // The page keeps g_selectedScene equal to the list's selection, starting from the first
    // selection it makes on opening.
    EXPECT_EQ(g_selectedScene, l->selection());
    EXPECT_EQ(text(IDC_TITLE), currentScenario->title(l->selection()));
    // The page's ready counter is exactly 1 once the page has opened.
    EXPECT_EQ(g_scenesPageReady, 1);
}

TEST_F(ScenesPageLogic, SelectingASceneShowsItsTexts) {
    open();
    struct Case {
        const char* folder;
        const char* title;
        const char* author;
    };
    // The cases are looked up by folder name through indexOf, so they hold whatever order the list
    // sorts the folders into.
    const Case cases[] = {{"Birches", "Birch Wood", "Bo & Co"}, {"Coast", "Frozen Coast", "Cy"},
                          {"Alpine", "Alpine Night", "Ann"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        // userSelect acts as the user, so the page's selection handler runs and fills the three
        // text controls.
        list()->userSelect(indexOf(c.folder));
        EXPECT_EQ(g_selectedScene, indexOf(c.folder));
        EXPECT_EQ(text(IDC_TITLE), c.title);
        EXPECT_EQ(text(IDC_AUTHOR), c.author);
        EXPECT_EQ(text(IDC_DESCRIPTION), std::string("About ") + c.title);
    }
}

TEST_F(ScenesPageLogic, AllOffAllOnAndOneCheckMarkReachTheEnabledFlags) {
    open();
    const std::string listAtOpen = savedList();
    dlg::MemoryControl* l = list();
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<int> enabled;  // by list entry
    };
    // Birches' place in the list is found at run time: if it is entry 0, onlyBirchesOff is {0, 1,
    // 1} and onlyBirchesOn is {1, 0, 0}.
    const int birches = indexOf("Birches");
    std::vector<int> onlyBirchesOff{1, 1, 1};
    onlyBirchesOff[birches] = 0;
    std::vector<int> onlyBirchesOn{0, 0, 0};
    onlyBirchesOn[birches] = 1;
    // The steps run in this order, and each one starts from the state the one before it left.
    const Step steps[] = {
        {"All OFF", [&] { click(scenes(), IDC_ALL_OFF); }, {0, 0, 0}},
        {"one check mark", [&] { l->userToggle(birches); }, onlyBirchesOn},
        {"All ON", [&] { click(scenes(), IDC_ALL_ON); }, {1, 1, 1}},
        {"one check mark off", [&] { l->userToggle(birches); }, onlyBirchesOff},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        for (int i = 0; i < 3; ++i) {
            // The check marks and the scenario's enabled flags must agree after every step.
            EXPECT_EQ(l->itemChecked(i), s.enabled[i] != 0) << i;
            EXPECT_EQ(currentScenario->isEnabled(i), s.enabled[i]) << i;
        }
    }
    // Only OK writes: Cancel leaves the files as they were.
    click(dialog.get(), IDC_CANCEL);
    // Cancel ends the modal loop with IDCANCEL.
    EXPECT_TRUE(dialog->modalEnded());
    EXPECT_EQ(dialog->FinishModal(), IDCANCEL);
    EXPECT_EQ(savedList(), listAtOpen);
    EXPECT_FALSE(fileExists(tmp.file("options.xml")));
}

TEST_F(ScenesPageLogic, OkWithNoSceneEnabledAsksThenRetryOrRestore) {
    open();
    const std::string listAtOpen = savedList();
    click(scenes(), IDC_ALL_OFF);

    // Retry: the dialog stays open and nothing is written.
    boxes.answerNext(IDRETRY);
    // The recorder answers the error box with IDRETRY; that box is the only one shown so far.
    click(dialog.get(), IDC_OK);
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.calls()[0].caption, "Configuration error");
    EXPECT_FALSE(dialog->modalEnded());
    EXPECT_EQ(savedList(), listAtOpen);
    EXPECT_FALSE(fileExists(tmp.file("options.xml")));
    EXPECT_EQ(currentScenario->countEnabled(), 0);

    // Cancel in the box: every scene is enabled again, and OK goes on.
    boxes.answerNext(IDCANCEL);
    // The second box is answered with IDCANCEL, which enables every scene again and lets OK close
    // the dialog.
    click(dialog.get(), IDC_OK);
    EXPECT_EQ(boxes.count(), 2u);
    EXPECT_TRUE(dialog->modalEnded());
    EXPECT_EQ(dialog->FinishModal(), IDOK);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(list()->itemChecked(i)) << i;
    EXPECT_EQ(currentScenario->countEnabled(), 3);
    EXPECT_TRUE(fileExists(tmp.file("options.xml")));
    // Loading the scenario again from its file checks what OK wrote, not only the state held in
    // memory.
    Scenario saved;
    saved.load("defaultScenario.xml");
    EXPECT_EQ(saved.countEnabled(), 3);
}

}  // namespace
