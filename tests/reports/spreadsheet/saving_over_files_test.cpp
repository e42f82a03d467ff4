#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/services/errors.h"
#include "reports/report_file.h"
#include "reports/spreadsheet/sheet_errors.h"
#include "reports/spreadsheet/spreadsheet.h"
#include "tests/support/file_faults.h"
#include "tests/support/test_desktop.h"

namespace grovix::sheet {
namespace {

namespace fs = std::filesystem;
using grovix::testing::FilePermissions;
using grovix::testing::FolderEntries;
using grovix::testing::ReadFile;
using grovix::testing::StepFaults;
using grovix::testing::TempFolder;
using grovix::testing::WriteFile;

// Saves a one-cell workbook; false when the component refuses the file with its save error.
bool SaveWorkbook(Application& app, const std::string& path, const std::string& text = "Age") {
  Workbook& book = app.Workbooks().Add();
  book.Worksheets(1).Cells(1, 1).SetValue(text);
  try {
    book.SaveAs(path);
    return true;
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.Number(), kErrFileAccess);
    EXPECT_EQ(error.Source(), kSpreadsheetSource);
    return false;
  }
}

bool SaveTextReport(const std::string& path) {
  ReportFile report;
  if (!report.Open(path)) {
    return false;
  }
  report.Write("report\r\n");
  return report.Commit();
}

CellValue FirstCell(Application& app, const std::string& path) {
  Workbook& book = app.Workbooks().Open(path);
  CellValue value = book.Worksheets(1).ValueAt(1, 1);
  book.Close();
  return value;
}

TEST(SavingWorkbooks, EveryNameTheFolderAcceptsCanBeSavedAndSavedAgain) {
  TempFolder folder;
  Application app;
  for (const std::size_t length : {250u, 255u}) {
    const std::string path = folder.File(std::string(length - 5, 'w') + ".xlsx");
    ASSERT_TRUE(SaveWorkbook(app, path, "first")) << length;
    ASSERT_TRUE(SaveWorkbook(app, path, "second")) << length;
    EXPECT_EQ(FirstCell(app, path), CellValue("second"));
  }
  EXPECT_EQ(FolderEntries(folder.path()).size(), 2u);
}

// Files and links planted under the names a save could have used for its temporary file
// (the workbook's name with this process's number and a count) neither block the save nor are
// written through.
TEST(SavingWorkbooks, PlantedTemporaryNamesNeitherBlockNorRedirectTheSave) {
  TempFolder folder;
  WriteFile(folder.File("victim.txt"), "the user's data");
  for (int count = 0; count < 16; ++count) {
    const std::string stem =
        ".run.xlsx." + std::to_string(::getpid()) + "." + std::to_string(count);
    fs::create_symlink("victim.txt", folder.File(stem + ".tmp"));
    WriteFile(folder.File(stem + ".tmp.planted"), "x");
  }
  const auto planted = FolderEntries(folder.path());
  Application app;
  ASSERT_TRUE(SaveWorkbook(app, folder.File("run.xlsx"), "first"));
  ASSERT_TRUE(SaveWorkbook(app, folder.File("run.xlsx"), "second"));
  EXPECT_EQ(FirstCell(app, folder.File("run.xlsx")), CellValue("second"));
  EXPECT_EQ(ReadFile(folder.File("victim.txt")), "the user's data");
  auto now = FolderEntries(folder.path());
  now.erase(std::find(now.begin(), now.end(), "run.xlsx"));
  EXPECT_EQ(now, planted);
}

// Saving over an existing file does what the text report does with it: the file keeps its
// permissions, a link keeps leading to it, and a file the user may not write is refused.
TEST(SavingWorkbooks, TargetsAreTreatedAsTheTextReportTreatsThem) {
  struct Case {
    const char* name;
    mode_t mode;
    bool link;
  };
  const Case cases[] = {
      {"plain", 0644, false},
      {"private", 0600, false},
      {"read-only", 0444, false},
      {"linked", 0640, true},
  };
  TempFolder folder;
  Application app;
  for (const auto& c : cases) {
    const std::string tag = c.name;
    for (const std::string kind : {"report", "book"}) {
      WriteFile(folder.File(tag + "-" + kind + ".real"), "old");
      ::chmod(folder.File(tag + "-" + kind + ".real").c_str(), c.mode);
      if (c.link) {
        fs::create_symlink(tag + "-" + kind + ".real", folder.File(tag + "-" + kind));
      } else {
        fs::rename(folder.File(tag + "-" + kind + ".real"), folder.File(tag + "-" + kind));
      }
    }
    const std::string report = folder.File(tag + "-report");
    const std::string book = folder.File(tag + "-book");
    const bool reportSaved = SaveTextReport(report);
    EXPECT_EQ(SaveWorkbook(app, book), reportSaved) << tag;
    EXPECT_EQ(fs::is_symlink(book), fs::is_symlink(report)) << tag;
    EXPECT_EQ(FilePermissions(book), FilePermissions(report)) << tag;
    EXPECT_EQ(ReadFile(report) == "old", ReadFile(book) == "old") << tag;
  }
}

// Another user placed links under the names of a workbook and a text report in a folder shared
// by all users, leading to this user's notes: both saves are refused with their errors and the
// notes keep their text.
TEST(SavingWorkbooks, ALinkPlantedInASharedFolderIsRefusedLikeTheTextReport) {
  if (!grovix::testing::CanGiveFilesAway()) {
    GTEST_SKIP() << "links of other users are made by root";
  }
  using grovix::testing::MakeLinkOf;
  TempFolder folder;
  grovix::testing::MakeSharedFolder(folder.File("shared"), grovix::testing::kOtherUser);
  WriteFile(folder.File("notes.txt"), "the user's notes");
  MakeLinkOf(grovix::testing::kThirdUser, "../notes.txt", folder.File("shared/run.xlsx"));
  MakeLinkOf(grovix::testing::kThirdUser, "../notes.txt", folder.File("shared/run.txt"));
  Application app;
  EXPECT_FALSE(SaveWorkbook(app, folder.File("shared/run.xlsx")));
  EXPECT_FALSE(SaveTextReport(folder.File("shared/run.txt")));
  EXPECT_EQ(ReadFile(folder.File("notes.txt")), "the user's notes");
  EXPECT_EQ(FolderEntries(folder.File("shared")),
            (std::vector<std::string>{"run.txt", "run.xlsx"}));
}

// Run as a user without root's right to write into read-only files: the text report and the
// workbook both refuse a read-only file and leave it as it was.
TEST(SavingWorkbooks, AReadOnlyTargetIsRefusedLikeTheTextReport) {
  TempFolder folder;
  ::chmod(folder.path().c_str(), 0777);
  for (const std::string name : {"run.txt", "run.xlsx"}) {
    WriteFile(folder.File(name), "old");
    ::chmod(folder.File(name).c_str(), 0444);
  }
  const auto check = [&] {
    grovix::testing::LeaveRootForTheOtherUser();
    Application app;
    const bool refused =
        !SaveTextReport(folder.File("run.txt")) && !SaveWorkbook(app, folder.File("run.xlsx")) &&
        ReadFile(folder.File("run.xlsx")) == "old" && FolderEntries(folder.path()).size() == 2;
    std::exit(refused ? 0 : 1);
  };
  EXPECT_EXIT(check(), ::testing::ExitedWithCode(0), "");
}

// A failure at any step of the save (a full disk, a folder that turns read-only) leaves the
// earlier workbook as it was and no temporary file of the save or of the zip library.
TEST(SavingWorkbooks, AFailureAtAnyStepLeavesTheEarlierWorkbookAndNoTemporaryFile) {
  TempFolder folder;
  Application app;
  const std::string path = folder.File("run.xlsx");
  ASSERT_TRUE(SaveWorkbook(app, path, "first"));
  for (int step = 0;; ++step) {
    StepFaults faults(step, false);
    const bool saved = SaveWorkbook(app, path, "second");
    faults.Remove();
    if (!faults.Hit()) {
      break;
    }
    if (!saved) {
      EXPECT_EQ(FirstCell(app, path), CellValue("first")) << "step " << step;
    }
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"run.xlsx"})
        << "step " << step;
    ASSERT_TRUE(SaveWorkbook(app, path, "first"));
  }
}

}  // namespace
}  // namespace grovix::sheet
