// The configuration dialog on the in-memory toolkit and the in-memory
// window backend: no display at all. A small data directory of three scenes
// (their pictures missing, which the scenes survive), message boxes recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalogue/current_scenario.h"
#include "catalogue/scenario.h"
#include "config_ui/configure.h"
#include "resources/resource_ids.h"
#include "settings/options.h"
#include "support/data_dir_test.h"
#include "support/memory_dialogs.h"
#include "support/memory_windows.h"

class MemoryDialogTest : public DataDirTest {
protected:
    void SetUp() override {
        DataDirTest::SetUp();
        platform::setWindowBackend(platform::WindowBackend::InMemory);
        platform::resetInMemoryWindows();
        const char* scenes[][3] = {{"Alpine", "Alpine Night", "Ann"},
                                   {"Birches", "Birch Wood", "Bo & Co"},
                                   {"Coast", "Frozen Coast", "Cy"}};
        for (auto& s : scenes)
            writeScene(s[0], std::string("<SCENE><Info Title=\"") + s[1] + "\" Author=\"" + s[2] +
                                 "\" Description=\"About " + s[1] + "\"/></SCENE>");
        g_options = Options();
    }
    void TearDown() override {
        close();
        DataDirTest::TearDown();
    }

    void open() {
        dialog.reset(new CConfigure(toolkit));
        ASSERT_TRUE(dialog->BeginModal());
        // The scenes' missing pictures have been reported by now.
        boxes.clear();
    }
    void close() {
        if (!dialog) return;
        dialog->FinishModal();
        dialog.reset();
    }

    dlg::MemoryControl* control(const dlg::CDialog* page, int id) {
        dlg::MemoryControl* c = dlg::memoryControl(*page, id);
        EXPECT_NE(c, nullptr) << "control " << id;
        return c;
    }
    CPage1* scenes() { return dialog->scenesPage(); }
    dlg::MemoryControl* list() { return control(scenes(), res::IDC_SCENE_LIST); }
    void click(const dlg::CDialog* page, int id) { control(page, id)->click(); }
    int indexOf(const char* folder) {
        for (int i = 0; i < currentScenario->count(); ++i)
            if (std::string(currentScenario->path(i)) == folder) return i;
        ADD_FAILURE() << folder << " is not listed";
        return 0;
    }

    dlg::MemoryToolkit toolkit;
    std::unique_ptr<CConfigure> dialog;
};
