// The output file choice of a run and the settings-file dialogs: their cancel, empty-name,
// overwrite and deletion-retry flows.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/run/progress_log.h"
#include "reports/report_file.h"
#include "tests/support/file_faults.h"
#include "tests/support/test_desktop.h"
#include "ui/desktop/file_choice.h"
#include "ui/desktop/output_choice.h"
#include "ui/desktop/settings_dialogs.h"

#include <gtest/gtest.h>

namespace grovix::testing {
namespace {

class FileDialogsTest : public ::testing::Test {
 protected:
  FileDialogsTest() { WriteLog(t.ctx, "GROVIX execution begins.", true); }

  std::string MakeFile(const std::string& name) {
    const std::string path = folder.File(name);
    std::ofstream(path) << "old";
    return path;
  }
  // A file that cannot be replaced for now: another run is writing it.
  std::string MakeHeld(const std::string& name) {
    const std::string path = MakeFile(name);
    EXPECT_TRUE(otherRun.Open(path));
    otherRun.Write("the other run's report");
    return path;
  }
  // The question after a refusal that the user may mend, with its reason.
  static std::string Retry(const std::string& path, const std::string& reason) {
    return "The file " + path +
           " could not be deleted.  It is probably open or could be write-protected.  Please "
           "correct these problems .  If you want to try to delete it again click yes.\n\n" +
           reason;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Message& m : t.dialogs.shown) {
      texts.push_back(m.text);
    }
    return texts;
  }
  std::string Log() const { return ReadFile(folder.File(kLogFileName)); }

  TempFolder folder;
  TestDesktop t;
  ReportFile otherRun;
  std::string OutputFile = "unchanged";
  bool ExcelOutput = false;
};

// The file types of the dialog: 1 text, 2 workbook; 3 stands for a type without an extension of
// its own (as "All Files" would be).
TEST_F(FileDialogsTest, OutputKindFollowsTheChosenNameAndFileType) {
  const struct {
    std::string name;
    int type;
    std::string written;
    bool workbook;
  } cases[] = {
      {"run.XlS", 1, "run.XlS", true},
      {"run.xlsx", 1, "run.xlsx", true},
      {"stand1", 1, "stand1.txt", false},
      {"stand1", 2, "stand1.xlsx", true},
      {"run.txt", 2, "run.txt", false},  // the name's own extension, whatever the type
      {"run.csv", 2, "run.csv", false},
      {"stand1.", 2, "stand1.", false},
      {"my.dir/stand1", 1, "my.dir/stand1.txt", false},
      {"my.dir/stand1", 2, "my.dir/stand1.xlsx", true},
      {"stand1", 3, "stand1", false},
  };
  std::filesystem::create_directory(folder.File("my.dir"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " as type " + std::to_string(c.type));
    t.dialogs.files = {folder.File(c.name)};
    t.dialogs.fileTypes = {c.type};
    ExcelOutput = !c.workbook;
    SelectOutputFile(t.ctx, OutputFile, ExcelOutput);
    EXPECT_EQ(OutputFile, folder.File(c.written));
    EXPECT_EQ(ExcelOutput, c.workbook);
  }
  const FileDialogRequest& request = t.dialogs.fileRequests.at(0);
  EXPECT_EQ(request.kind, FileDialogRequest::Kind::Save);
  EXPECT_EQ(request.title, "Save model run as... (Choose .txt or .xls from file type.)");
  EXPECT_EQ(request.filter, "Text Files (*.txt)|*.txt|Excel Files (*.xlsx)|*.xlsx");
  EXPECT_EQ(request.filterIndex, 1);
  EXPECT_EQ(request.fileName, "");
  EXPECT_TRUE(t.dialogs.shown.empty());
  EXPECT_NE(Log().find("Output file selection started."), std::string::npos);
  EXPECT_NE(Log().find("Output file selected.  It is " + folder.File("stand1.xlsx") + "\r\n"),
            std::string::npos);
}

// The question is about the file the report is written to: the name with its added extension.
TEST_F(FileDialogsTest, TheOverwriteQuestionIsAboutTheNameWithItsAddedExtension) {
  MakeFile("stand1");
  const std::string old = MakeFile("stand1.xlsx");
  t.dialogs.files = {folder.File("stand1"), folder.File("stand1")};
  t.dialogs.fileTypes = {2, 1};
  t.dialogs.answers = {MsgAnswer::No};
  SelectOutputFile(t.ctx, OutputFile, ExcelOutput);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Are you sure you want to overwrite stand1.xlsx",
                                               "Choose another file."}));
  // The dialog comes back with the name refused and the type chosen with it.
  ASSERT_EQ(t.dialogs.fileRequests.size(), 2u);
  EXPECT_EQ(t.dialogs.fileRequests[1].fileName, old);
  EXPECT_EQ(t.dialogs.fileRequests[1].filterIndex, 2);
  // Then the text type: stand1.txt is not there, and the file named stand1 is no concern of it.
  EXPECT_EQ(OutputFile, folder.File("stand1.txt"));
  EXPECT_FALSE(ExcelOutput);
  EXPECT_EQ(ReadFile(old), "old");
}

TEST_F(FileDialogsTest, CancelAndEmptyNameAskForAnOutputFile) {
  t.dialogs.files = {std::string(), std::nullopt};
  ExcelOutput = true;
  SelectOutputFile(t.ctx, OutputFile, ExcelOutput);
  EXPECT_EQ(OutputFile, "");
  EXPECT_TRUE(ExcelOutput);  // set only when a file was chosen
  EXPECT_EQ(Texts(), (std::vector<std::string>{"You must specify an output file to continue.",
                                               "You must specify an output file to continue."}));
  EXPECT_EQ(t.dialogs.shown[0].icon, MsgIcon::Critical);
  EXPECT_EQ(t.dialogs.fileRequests.size(), 2u);
}

TEST_F(FileDialogsTest, NoToOverwriteAsksForAnotherFileAndKeepsTheOldOne) {
  const std::string old = MakeFile("old.txt");
  const std::string other = folder.File("new.txt");
  t.dialogs.files = {old, other};
  t.dialogs.answers = {MsgAnswer::No};
  SelectOutputFile(t.ctx, OutputFile, ExcelOutput);
  EXPECT_EQ(OutputFile, other);
  EXPECT_TRUE(FileExists(old));
  ASSERT_EQ(t.dialogs.shown.size(), 2u);
  EXPECT_EQ(t.dialogs.shown[0].text, "Are you sure you want to overwrite old.txt");
  EXPECT_EQ(t.dialogs.shown[0].title, "Overwrite?");
  EXPECT_EQ(t.dialogs.shown[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(t.dialogs.shown[1].text, "Choose another file.");
  EXPECT_EQ(t.dialogs.shown[1].icon, MsgIcon::Information);
  // The dialog starts empty once, then comes back with the name refused.
  ASSERT_EQ(t.dialogs.fileRequests.size(), 2u);
  EXPECT_EQ(t.dialogs.fileRequests[0].fileName, "");
  EXPECT_EQ(t.dialogs.fileRequests[1].fileName, old);
}

// Yes is the user's consent: nothing is removed, the old report stays until the run's finished
// report replaces it.
TEST_F(FileDialogsTest, YesToOverwriteKeepsTheOldFileForTheRunToReplace) {
  const std::string old = MakeFile("old.txt");
  t.dialogs.files = {old};
  SelectOutputFile(t.ctx, OutputFile, ExcelOutput);
  EXPECT_EQ(OutputFile, old);
  EXPECT_EQ(ReadFile(old), "old");
  EXPECT_EQ(Texts(), std::vector<std::string>{"Are you sure you want to overwrite old.txt"});
}

// A chosen name that is no regular file, or a report that another run is writing, cannot be
// replaced: after Yes to overwrite it the user is told why. Where no second try can help (no
// regular file) the user is asked to choose another file; a report another run is writing may be
// tried again. Whatever stands under the name is left exactly as it was.
TEST_F(FileDialogsTest, ANameThatCannotBeReplacedIsLeftAsItWas) {
  NoHangGuard guard;
  ASSERT_EQ(::mkfifo(folder.File("fifo.txt").c_str(), 0600), 0);
  // A device of its own, as /dev/null is (made by root; elsewhere /dev/null itself stands for it).
  const std::string device =
      ::mknod(folder.File("device.txt").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0
          ? folder.File("device.txt")
          : "/dev/null";
  const std::string held = MakeHeld("held.txt");
  std::filesystem::create_directory(folder.File("folder.txt"));
  std::ofstream(folder.File("folder.txt/inside")) << "x";
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = folder.File("socket.txt");
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
  ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  // Refused for good: told why, and to choose another file.
  const auto another = [](const std::string& path, const std::string& reason) {
    return std::vector<std::string>{"The file " + path + " could not be deleted.  " + reason +
                                    "  Choose another file."};
  };
  const struct {
    const char* name;
    std::string path;
    std::vector<MsgAnswer> answers;
    std::vector<std::string> after;  // the messages after "Are you sure ..."
    std::function<bool()> asItWas;
  } cases[] = {
      {"a FIFO",
       folder.File("fifo.txt"),
       {MsgAnswer::Yes},
       another(folder.File("fifo.txt"), "It is a named pipe (FIFO), not a regular file."),
       [&] { return std::filesystem::is_fifo(folder.File("fifo.txt")); }},
      {"a device",
       device,
       {MsgAnswer::Yes},
       another(device, "It is a device, not a regular file."),
       [&] { return std::filesystem::is_character_file(device); }},
      {"a socket",
       socketPath,
       {MsgAnswer::Yes},
       another(socketPath, "It is a socket, not a regular file."),
       [&] { return std::filesystem::is_socket(socketPath); }},
      {"a folder",
       folder.File("folder.txt"),
       {MsgAnswer::Yes},
       another(folder.File("folder.txt"), "It is a folder, not a file."),
       [&] { return FileExists(folder.File("folder.txt/inside")); }},
      {"a report another run is writing",
       held,
       {MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::No},
       {Retry(held, "Another run is writing the file."),
        Retry(held, "Another run is writing the file."), "Choose another file."},
       [&] { return ReadFile(held) == "old"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    t.dialogs.shown.clear();
    const std::string other = folder.File("other.txt");
    t.dialogs.files = {c.path, other};
    t.dialogs.answers = {c.answers.begin(), c.answers.end()};
    SelectOutputFile(t.ctx, OutputFile, ExcelOutput);
    EXPECT_EQ(OutputFile, other);
    std::vector<std::string> expected{"Are you sure you want to overwrite " + FileNameOnly(c.path)};
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(Texts(), expected);
    EXPECT_TRUE(c.asItWas());
  }
  ::close(socket);
  ASSERT_TRUE(otherRun.Commit());
  EXPECT_EQ(ReadFile(held), "the other run's report");
}

TEST_F(FileDialogsTest, AFileThatCannotBeDeletedMayBeRetriedOrAbandoned) {
  const std::string stuck = MakeHeld("stuck.txt");
  // Yes to overwrite, Yes to retry (fails again), No: another file; then Cancel.
  t.dialogs.files = {stuck, std::nullopt};
  t.dialogs.answers = {MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::No};
  SelectOutputFile(t.ctx, OutputFile, ExcelOutput);
  EXPECT_EQ(OutputFile, "");
  const std::string retry = Retry(stuck, "Another run is writing the file.");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Are you sure you want to overwrite stuck.txt",
                                               retry, retry, "Choose another file.",
                                               "You must specify an output file to continue."}));
  EXPECT_EQ(t.dialogs.shown[1].buttons, MsgButtons::YesNo);
  EXPECT_EQ(t.dialogs.shown[1].title, "");
}

TEST_F(FileDialogsTest, SaveDialogOfSettings) {
  std::string Path = "before";
  t.dialogs.files = {std::string(), std::nullopt};
  SelectIniFileForSave(t.ctx, Path);
  EXPECT_EQ(Path, "");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Specify a file if you want to save your settings.",
                                               "Simulation parameters not saved."}));
  const FileDialogRequest& request = t.dialogs.fileRequests.at(0);
  EXPECT_EQ(request.title, "Save simulation parameters as... ");
  EXPECT_EQ(request.filter, "Initialization Files (*.ini)|*.ini");
  EXPECT_EQ(request.kind, FileDialogRequest::Kind::Save);

  const std::string old = MakeFile("run.ini");
  t.dialogs.fileRequests.clear();
  t.dialogs.files = {old, old};
  t.dialogs.answers = {MsgAnswer::No, MsgAnswer::OK, MsgAnswer::Yes};
  SelectIniFileForSave(t.ctx, Path);
  EXPECT_EQ(Path, old);
  // The old settings stay until the save replaces them whole.
  EXPECT_EQ(ReadFile(old), "old");
  EXPECT_TRUE(t.ctx.params.ParameterFileReplaced);
  ASSERT_EQ(t.dialogs.fileRequests.size(), 2u);
  EXPECT_EQ(t.dialogs.fileRequests[0].fileName, "");
  EXPECT_EQ(t.dialogs.fileRequests[1].fileName, old);  // the name refused comes back
  EXPECT_NE(Log().find(old + " selected to store initial parameters."), std::string::npos);
}

// A settings file that could not be replaced (here one another run is writing) is retried or
// abandoned as an output file is, and is left as it was; choosing a new name saves nothing anew.
TEST_F(FileDialogsTest, ASettingsFileThatCannotBeReplacedMayBeRetriedOrAbandoned) {
  const std::string stuck = MakeHeld("stuck.ini");
  const std::string other = folder.File("other.ini");
  std::string Path = "before";
  t.dialogs.files = {stuck, other};
  t.dialogs.answers = {MsgAnswer::Yes, MsgAnswer::No};
  SelectIniFileForSave(t.ctx, Path);
  EXPECT_EQ(Path, other);
  EXPECT_FALSE(t.ctx.params.ParameterFileReplaced);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Are you sure you want to overwrite stuck.ini",
                                               Retry(stuck, "Another run is writing the file."),
                                               "Choose another file."}));
  EXPECT_EQ(ReadFile(stuck), "old");
}

TEST_F(FileDialogsTest, OpenDialogOfSettings) {
  std::string Path = "before";
  t.dialogs.files = {std::string(), std::nullopt};
  SelectIniFileForRead(t.ctx, Path);
  EXPECT_EQ(Path, "");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Specify a file to read simulation parameters from.",
                                               "Simulation parameters will not be read."}));
  EXPECT_NE(Log().find("No file selected to read initial parameters."), std::string::npos);
  EXPECT_EQ(t.dialogs.fileRequests.at(0).title, "Get simulation parameters from... ");
  EXPECT_EQ(t.dialogs.fileRequests.at(0).kind, FileDialogRequest::Kind::Open);

  t.dialogs.files = {folder.File("any.ini")};  // its existence is not tested here
  SelectIniFileForRead(t.ctx, Path);
  EXPECT_EQ(Path, folder.File("any.ini"));
  EXPECT_NE(Log().find(Path + " selected to read initial parameters."), std::string::npos);
}

}  // namespace
}  // namespace grovix::testing
