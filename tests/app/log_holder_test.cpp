#include "app/log_holder.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/run/progress_log.h"
#include "tests/support/test_desktop.h"

// A copy of the program started beside a running one tells apart a log held by the running
// copy from one it may simply not write.
namespace grovix::testing {
namespace {

TEST(LogHolderTest, ALogHeldForItselfByAnotherProgramIsTold) {
  TempFolder folder;
  const std::string log = folder.File("grovix.log");
  EXPECT_FALSE(LogHeldByAnotherProgram(log));  // no log at all
  WriteFile(log, "");
  EXPECT_FALSE(LogHeldByAnotherProgram(log));  // a log nobody holds

  // Held by the running copy's own progress log.
  ProgressLog running;
  ASSERT_TRUE(running.Create(log));
  EXPECT_TRUE(LogHeldByAnotherProgram(log));
  running.Close();
  EXPECT_FALSE(LogHeldByAnotherProgram(log));
}

TEST(LogHolderTest, WhatIsNoRegularFileIsNoHeldLog) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo(folder.File("grovix.log").c_str(), 0600), 0);
  EXPECT_FALSE(LogHeldByAnotherProgram(folder.File("grovix.log")));
}

}  // namespace
}  // namespace grovix::testing
