/*
 * Checks where RunNotes sends each note. A step becomes a time-stamped line of the progress log
 * and shows no dialog. Each problem note shows exactly one message, and the test pins its text,
 * title, icon, buttons, help settings and modality. Every test builds a TestDesktop: the notes
 * write through its context, and its dialogs record each message shown.
 */
#include "engine/run/run_notes.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/run/program_context.h"
#include "engine/run/progress_log.h"
#include "tests/support/test_desktop.h"

namespace grovix {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::TestDesktop;

TEST(RunNotes, EachStepIsALineOfTheProgressLog) {
  TempFolder folder;
  TestDesktop t;
  // The log gets its opening line before the notes exist, so the step's line can be checked as the
  // one that follows it.
  WriteLog(t.ctx, "GROVIX execution begins.", true);
  RunNotes notes(t.ctx);
  notes.Step("Grow a stand that has been thinned.");
  // Each log line ends in a carriage return and a line feed.
  EXPECT_EQ(ReadFile(kLogFileName),
            "11-05-2024  21:05:07   GROVIX execution begins.\r\n"
            "11-05-2024  21:05:07   Grow a stand that has been thinned.\r\n");
  EXPECT_TRUE(t.dialogs.shown.empty());
}

TEST(RunNotes, MinimumDiameterSetToZeroIsACriticalSystemModalMessage) {
  TestDesktop t;
  RunNotes notes(t.ctx);
  notes.MinimumDiameterSetToZero();
  ASSERT_EQ(t.dialogs.shown.size(), 1u);
  const Message& m = t.dialogs.shown[0];
  EXPECT_EQ(m.text,
            "A minimum diameter after thinning could not be calculated.\r\nIt was set to zero.");
  EXPECT_EQ(m.title, "");
  EXPECT_EQ(m.icon, MsgIcon::Critical);
  EXPECT_EQ(m.buttons, MsgButtons::OK);
  EXPECT_TRUE(m.systemModal);
  EXPECT_FALSE(m.helpButton);
}

TEST(RunNotes, NoWeibullShapeShowsTheDiameters) {
  TestDesktop t;
  RunNotes notes(t.ctx);
  // The second argument is printed as the 93rd percentile and the third as the quadratic mean, so
  // 9.5 lands on the last diameter line and 40.125 on the middle one.
  notes.NoWeibullShape(3.25, 9.5, 40.125);
  ASSERT_EQ(t.dialogs.shown.size(), 1u);
  const Message& m = t.dialogs.shown[0];
  EXPECT_EQ(m.text,
            "The Weibull solution for C is not between 0.5 and 20\r\n"
            "Minimum dbh = 3.25\r\n"
            "Quadratic Mean dbh = 40.125\r\n"
            "93rd percentile = 9.5\r\n"
            "\r\n"
            "If you are sure that your input values are correct then contact the developer.");
  EXPECT_EQ(m.title, "Error");
  EXPECT_EQ(m.icon, MsgIcon::Critical);
  EXPECT_EQ(m.buttons, MsgButtons::OK);
  EXPECT_TRUE(m.helpButton);
  EXPECT_EQ(m.helpContext, 1000);
  EXPECT_TRUE(m.systemModal);
}

}  // namespace
}  // namespace grovix
