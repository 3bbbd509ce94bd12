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
#include "config_ui/sample_scenes.h"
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
        for (const SampleScene& s : kSampleScenes) writeScene(s.folder, sampleSceneXml(s));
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
