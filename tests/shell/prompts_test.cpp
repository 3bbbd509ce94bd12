/*
 * Tests when the vote and version-check prompts ask, what each box says, what a Yes opens and that
 * the date is saved before asking. SetUp points DataDir at a temporary folder, resets g_options
 * and puts a script named xdg-open first on PATH. The script appends each address it is given to
 * opened.log, so every opened address becomes one line there. The program starts the opener
 * without waiting for it, so opened() polls that log. Boxes are answered by MessageBoxRecorder, or
 * in one test by a hook.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "data/data_dir.h"
#include "platform/window.h"
#include "resources/web_links.h"
#include "settings/options.h"
#include "shell/prompts.h"
#include "support/memory_windows.h"
#include "support/message_box_recorder.h"
#include "support/temp_dir.h"
#include "support/test_host.h"

namespace {

// The exact caption and text the prompts must show; the line break and the trailing space in the
// vote text are part of the comparison.
const char kVoteCaption[] = "Thank you for using Flurrydale";
const char kVoteText[] =
    "Seems that you like Flurrydale! \nWould you be so kind to vote for it? This will help others "
    "to find it! ";
const char kCheckCaption[] = "Notification";
const char kCheckText[] = "Would you like to check if your version of Flurrydale is latest?";

// A data directory, a browser opener on PATH that records what it is asked
// to open, and fresh settings.
class PromptsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setWindowBackend(platform::WindowBackend::InMemory);
        DataDir = dir.path() + "/";
        g_options = Options();
        // The script writes its first argument on a line of its own; the log's path is fixed when
        // the script is written.
        dir.write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >>\"" + dir.file("opened.log") + "\"\n");
        std::string bin = dir.file("bin/xdg-open");
        // Without the execute bit the opener found on PATH could not run.
        chmod(bin.c_str(), 0755);
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
        // Putting the folder first keeps the recorder ahead of any other xdg-open on PATH.
        setenv("PATH", (dir.file("bin") + ":" + oldPath).c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", oldPath.c_str(), 1);
        DataDir.clear();
    }

    // The addresses opened so far, once count of them have arrived (the
    // opener runs detached) or two seconds have passed.
    std::vector<std::string> opened(std::size_t count) {
        std::vector<std::string> lines;
        // 200 tries of 10 ms make the two seconds. Each try parses the whole file again, and a
        // last line without a newline is not counted yet.
        for (int i = 0; i < 200; ++i) {
            lines.clear();
            std::string text = readFileOrEmpty(dir.file("opened.log"));
            std::size_t start = 0, end;
            while ((end = text.find('\n', start)) != std::string::npos) {
                lines.push_back(text.substr(start, end - start));
                start = end + 1;
            }
            if (lines.size() >= count) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return lines;
    }

    TempDir dir;
    MessageBoxRecorder boxes;
    std::string oldPath;
};

TEST_F(PromptsTest, VoteAskedOnlyOnThe33rdRun) {
    // Runs just before, just after and far from 33 must stay silent.
    for (int run : {1, 32, 34, 100}) {
        g_options.RunCount = run;
        PromptVote(nullptr);
    }
    EXPECT_EQ(boxes.count(), 0u);

    g_options.RunCount = 33;
    boxes.answerNext(IDYES);
    PromptVote(nullptr);
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.calls()[0].owner, nullptr);
    EXPECT_EQ(boxes.calls()[0].caption, kVoteCaption);
    EXPECT_EQ(boxes.calls()[0].text, kVoteText);
    // The box has no owner and offers only Yes and No.
    EXPECT_EQ(boxes.calls()[0].type, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(opened(1), std::vector<std::string>{VoteUrl});
}

TEST_F(PromptsTest, NoOpensNothing) {
    g_options.RunCount = 33;
    boxes.answerNext(IDNO);
    PromptVote(nullptr);
    boxes.answerNext(IDNO);
    // A No on either prompt opens nothing; 3/5 is a version-check day.
    PromptVersionCheckOnDate(nullptr, 3, 5);
    // A Yes afterwards is the fence: its address must be the only one.
    boxes.answerNext(IDYES);
    PromptVersionCheckOnDate(nullptr, 21, 5);
    EXPECT_EQ(boxes.count(), 3u);
    EXPECT_EQ(opened(1), std::vector<std::string>{VersionCheckUrl});
}

TEST_F(PromptsTest, VersionCheckDays) {
    struct Case {
        int day, month, lastDay, lastMonth;
        bool due;
    };
    // With no date stored, days 3 and 21 of any month are due. 21/5 after 3/5 is due because the
    // day differs, and 3/6 after 3/5 because the month does. The stored day and month itself is
    // not due, and any other day never is.
    const Case cases[] = {
        {3, 5, 0, 0, true},    {21, 5, 0, 0, true},  {21, 5, 3, 5, true},
        {3, 6, 3, 5, true},    {3, 5, 3, 5, false},  {21, 12, 21, 12, false},
        {4, 5, 0, 0, false},   {20, 5, 3, 5, false}, {1, 1, 0, 0, false},
        {31, 1, 0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(versionCheckDue(c.day, c.month, c.lastDay, c.lastMonth), c.due)
            << c.day << "/" << c.month << " after " << c.lastDay << "/" << c.lastMonth;
}

TEST_F(PromptsTest, VersionCheckStoresTheDayBeforeAsking) {
    g_options.RunCount = 12;
    std::string fileAtQuestion;
    int questions = 0;
    platform::setMessageBoxHook([&](const platform::MessageBoxCall& call) {
        ++questions;
        EXPECT_EQ(call.caption, kCheckCaption);
        EXPECT_EQ(call.text, kCheckText);
        EXPECT_EQ(call.type, static_cast<UINT>(MB_YESNO));
        // Reading options.xml while the box is up shows that the date and the run count were
        // written before the question.
        fileAtQuestion = readFileOrEmpty(dir.file("options.xml"));
        return IDNO;
    });
    PromptVersionCheckOnDate(nullptr, 3, 5);
    EXPECT_EQ(questions, 1);
    EXPECT_NE(fileAtQuestion.find("Day=\"3\""), std::string::npos) << fileAtQuestion;
    EXPECT_NE(fileAtQuestion.find("Month=\"5\""), std::string::npos) << fileAtQuestion;
    EXPECT_NE(fileAtQuestion.find("<RunCount v=\"12\""), std::string::npos) << fileAtQuestion;
    EXPECT_EQ(g_options.Day, 3);
    EXPECT_EQ(g_options.Month, 5);

    // Once a day only, answer or not.
    PromptVersionCheckOnDate(nullptr, 3, 5);
    EXPECT_EQ(questions, 1);
    // Removes the hook so that it does not outlive this test's captures.
    platform::setMessageBoxHook(nullptr);
}

TEST_F(PromptsTest, NotAPromptDayTouchesNothing) {
    g_options.Day = 21;
    g_options.Month = 4;
    // 22/4 is not a prompt day, so there is no box and no options file, and the stored day stays.
    PromptVersionCheckOnDate(nullptr, 22, 4);
    EXPECT_EQ(boxes.count(), 0u);
    EXPECT_FALSE(fileExists(dir.file("options.xml")));
    EXPECT_EQ(g_options.Day, 21);
}

}  // namespace
