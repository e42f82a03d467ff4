#include "app/log_holder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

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

  // Held as the running copy holds it: opened for writing with an exclusive lock.
  const int running = ::open(log.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(running, 0);
  ASSERT_EQ(::flock(running, LOCK_EX | LOCK_NB), 0);
  EXPECT_TRUE(LogHeldByAnotherProgram(log));
  ::close(running);
  EXPECT_FALSE(LogHeldByAnotherProgram(log));
}

TEST(LogHolderTest, WhatIsNoRegularFileIsNoHeldLog) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo(folder.File("grovix.log").c_str(), 0600), 0);
  EXPECT_FALSE(LogHeldByAnotherProgram(folder.File("grovix.log")));
}

}  // namespace
}  // namespace grovix::testing
