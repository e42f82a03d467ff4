/*
 * Checks how the 55 run parameters are saved to and retrieved from an INI file under the section
 * GROVIX. ForEachSetting gives every key in file order. SaveOptions writes those keys with CR LF
 * line ends and reports success or failure in dialogs. RetrieveOptions reads them back in the same
 * order and stops at the first value that cannot be read. SettingsNotReadable explains why a file
 * cannot give the parameters. The helpers fill every parameter with a distinct value, edit the
 * program's own saved file one line at a time, and split a file back into lines and keys.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "settings/ini_file.h"
#include "settings/private_profile.h"
#include "tests/support/file_faults.h"
#include "tests/support/test_desktop.h"

namespace grovix {
namespace {

using testing::FolderEntries;
using testing::NoHangGuard;
using testing::ReadFile;
using testing::StepFaults;
using testing::TempFolder;
using testing::TestDesktop;

// A stand with a value in every saved parameter, each one different.
void FillParameters(RunParameters& p) {
  // Every value differs from the others, so two keys written to or read from each other's places
  // would show.
  p.StartAge = 15;
  p.FinalAge = 40;
  p.HD = 0;
  p.SI = 70;
  p.TS = 600;
  p.BA = 12.5;
  p.TP = 726;
  p.BaseAge = 50;
  p.Thinned = true;
  p.TimesPrevThin = 2;
  p.AgeThinned = 12;
  p.ThinBA = 55.25;
  p.ThinTS = 310;
  // DoVol is filled at indexes 1 to 17. Every third flag (3, 6, ... 15) is false, so a flag
  // written in the wrong place changes the file.
  for (int k = 1; k <= 17; ++k) {
    p.DoVol[k] = k % 3 != 0;
  }
  p.CuftPerCord = 86;
  p.ThinTriggerMethod = kTriggerDensityIndex;
  p.ThinMethod = kTargetTreesPerAcre;
  // ThinTrigger[i] is 100.125 + i, so ThinTrigger0=100.125 appears in the file. ThinTarget[i] is
  // 200 + 3i, giving 212, 215 and 218 for i = 4, 5 and 6, which the retrieve tests below check.
  for (int i = 0; i <= 8; ++i) {
    p.ThinTrigger[i] = 100 + i + 0.125;
    p.ThinTarget[i] = 200 + 3 * i;
  }
  p.SPB.AR = true;
  p.SPB.MS = false;
  p.SPB.TX = true;
  p.SPB.landform = kLandformBottom;
}

// The 55 saved parameters compared one by one.
void ExpectSameSaved(const RunParameters& a, const RunParameters& b) {
  EXPECT_EQ(a.StartAge, b.StartAge);
  EXPECT_EQ(a.FinalAge, b.FinalAge);
  EXPECT_EQ(a.HD, b.HD);
  EXPECT_EQ(a.SI, b.SI);
  EXPECT_EQ(a.TS, b.TS);
  EXPECT_EQ(a.BA, b.BA);
  EXPECT_EQ(a.TP, b.TP);
  EXPECT_EQ(a.BaseAge, b.BaseAge);
  EXPECT_EQ(a.Thinned, b.Thinned);
  EXPECT_EQ(a.TimesPrevThin, b.TimesPrevThin);
  EXPECT_EQ(a.AgeThinned, b.AgeThinned);
  EXPECT_EQ(a.ThinBA, b.ThinBA);
  EXPECT_EQ(a.ThinTS, b.ThinTS);
  EXPECT_EQ(a.DoVol, b.DoVol);
  EXPECT_EQ(a.CuftPerCord, b.CuftPerCord);
  EXPECT_EQ(a.ThinTriggerMethod, b.ThinTriggerMethod);
  EXPECT_EQ(a.ThinTrigger, b.ThinTrigger);
  EXPECT_EQ(a.ThinMethod, b.ThinMethod);
  EXPECT_EQ(a.ThinTarget, b.ThinTarget);
  EXPECT_EQ(a.SPB.AR, b.SPB.AR);
  EXPECT_EQ(a.SPB.MS, b.SPB.MS);
  EXPECT_EQ(a.SPB.TX, b.SPB.TX);
  EXPECT_EQ(a.SPB.landform, b.SPB.landform);
}

std::vector<std::string> FileLines(const std::string& path) {
  // Splits the file at LF and reports any line that does not end in CR, then drops the CR. A last
  // piece without an LF is still taken as a line.
  std::istringstream text(ReadFile(path));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) {
    EXPECT_FALSE(line.empty() || line.back() != '\r') << "line without CR LF: " << line;
    lines.push_back(line.substr(0, line.size() - 1));
  }
  return lines;
}

// Keys of the file's lines after the section line.
std::vector<std::string> FileKeys(const std::string& path) {
  std::vector<std::string> keys;
  const auto lines = FileLines(path);
  // Starts at 1 to pass over the section line. A line without '=' counts whole as its key.
  for (std::size_t at = 1; at < lines.size(); ++at) {
    keys.push_back(lines[at].substr(0, lines[at].find('=')));
  }
  return keys;
}

// The 55 keys in the order they are written and read.
std::vector<std::string> FileOrderKeys() {
  // Thirteen single keys, then 17 DoVol, 2 singles, 9 ThinTrigger, 1 ThinMethod, 9 ThinTarget and
  // 4 SPB keys, 55 in all. " BA" keeps its leading blank because that is the name given to the
  // profile.
  std::vector<std::string> keys = {"StartAge",   "FinalAge", "HD",      "SI",      "TS",
                                   " BA",        "TP",       "BaseAge", "Thinned", "TimesPrevThin",
                                   "AgeThinned", "ThinBA",   "ThinTS"};
  for (int k = 1; k <= 17; ++k) {
    keys.push_back("DoVol" + std::to_string(k));
  }
  keys.insert(keys.end(), {"CuftPerCord", "ThinTriggerMethod"});
  for (int i = 0; i <= 8; ++i) {
    keys.push_back("ThinTrigger" + std::to_string(i));
  }
  keys.push_back("ThinMethod");
  for (int i = 0; i <= 8; ++i) {
    keys.push_back("ThinTarget" + std::to_string(i));
  }
  keys.insert(keys.end(), {"SPB.SPB.AR", "SPB.SPB.MS", "SPB.SPB.TX", "SPB.SPB.landform"});
  return keys;
}

std::vector<std::string> ExpectedFileKeys() {
  auto keys = FileOrderKeys();
  // Index 5 is " BA", the sixth key.
  keys[5] = "BA";  // " BA" stands in the file without its blank
  return keys;
}

void WriteRaw(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A file as the program writes it, with one line replaced.
std::vector<std::string> SavedLines() {
  // Saving once through SaveOptions makes every edited file below start from the program's own
  // output.
  TestDesktop t;
  FillParameters(t.ctx.params);
  TempFolder dir;
  t.ctx.params.ParameterFile = dir.File("base.ini");
  SaveOptions(t.ctx);
  return FileLines(t.ctx.params.ParameterFile);
}

std::string SavedFileWith(const std::string& key, const std::string& line) {
  // The saved lines are made once and shared by every call. A line whose key matches exactly is
  // replaced by line, or dropped when line is empty, so SavedFileWith("ThinTarget5", "") leaves 54
  // keys. Keys are matched as they stand in the file, so "BA" matches and " BA" does not.
  static const std::vector<std::string> saved = SavedLines();
  std::string text;
  for (const auto& l : saved) {
    if (l.substr(0, l.find('=')) != key) {
      text += l + "\r\n";
    } else if (!line.empty()) {
      text += line + "\r\n";
    }
  }
  return text;
}

TEST(ForEachSetting, FiftyFiveKeysInFileOrder) {
  RunParameters params;
  std::vector<std::string> keys;
  // Collects only the names; the parameter reference passed with each key is not touched.
  ForEachSetting(params, [&](const std::string& key, auto&) {
    keys.push_back(key);
    return true;
  });
  EXPECT_EQ(keys, FileOrderKeys());
  // Offsets follow from the counts: DoVol1 to DoVol17 are 13 to 29, CuftPerCord is 30,
  // ThinTrigger0 to 8 are 32 to 40, ThinMethod is 41, and ThinTarget0 is 42, so ThinTarget5 is 47.
  ASSERT_EQ(keys.size(), 55u);
  EXPECT_EQ(keys[0], "StartAge");
  EXPECT_EQ(keys[5], " BA");
  EXPECT_EQ(keys[13], "DoVol1");
  EXPECT_EQ(keys[29], "DoVol17");
  EXPECT_EQ(keys[31], "ThinTriggerMethod");
  EXPECT_EQ(keys[32], "ThinTrigger0");
  EXPECT_EQ(keys[41], "ThinMethod");
  EXPECT_EQ(keys[47], "ThinTarget5");
  EXPECT_EQ(keys[54], "SPB.SPB.landform");
}

TEST(SaveOptions, FreshFileHoldsTheKeysInOrderAndReadsBackWhole) {
  TempFolder dir;
  TestDesktop saver;
  FillParameters(saver.ctx.params);
  saver.ctx.params.ParameterFile = dir.File("run.ini");
  SaveOptions(saver.ctx);
  ASSERT_EQ(saver.dialogs.shown.size(), 1u);
  EXPECT_EQ(saver.dialogs.shown[0].text, "Options saved in " + dir.File("run.ini"));
  EXPECT_EQ(saver.dialogs.shown[0].icon, MsgIcon::Information);
  EXPECT_EQ(saver.dialogs.shown[0].title, "");

  const auto lines = FileLines(dir.File("run.ini"));
  // 56 lines are the section line and the 55 keys. So lines[9] holds key 8, Thinned, and lines[33]
  // holds key 32, ThinTrigger0.
  ASSERT_EQ(lines.size(), 56u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7),
            (std::vector<std::string>{"[GROVIX]", "StartAge=15", "FinalAge=40", "HD=0", "SI=70",
                                      "TS=600", "BA=12.5"}));
  EXPECT_EQ(lines[9], "Thinned=True");
  EXPECT_EQ(lines[33], "ThinTrigger0=100.125");
  EXPECT_EQ(FileKeys(dir.File("run.ini")), ExpectedFileKeys());

  TestDesktop reader;
  reader.ctx.params.ParameterFile = dir.File("run.ini");
  // An empty message means the file can be read and holds the section.
  EXPECT_EQ(SettingsNotReadable(reader.ctx), "");
  RetrieveOptions(reader.ctx);
  EXPECT_TRUE(reader.dialogs.shown.empty());
  ExpectSameSaved(reader.ctx.params, saver.ctx.params);
}

TEST(SaveOptions, SavingOverAFileLeavesExactlyTheFiftyFiveKeys) {
  TempFolder dir;
  TestDesktop t;
  t.ctx.params.ParameterFile = dir.File("again.ini");
  // The first save writes the default values and the second writes over them. The file must still
  // hold each of the 55 keys once, in order, with none left over or repeated.
  SaveOptions(t.ctx);
  FillParameters(t.ctx.params);
  SaveOptions(t.ctx);
  EXPECT_EQ(FileKeys(dir.File("again.ini")), ExpectedFileKeys());
  TestDesktop reader;
  reader.ctx.params.ParameterFile = dir.File("again.ini");
  RetrieveOptions(reader.ctx);
  ExpectSameSaved(reader.ctx.params, t.ctx.params);
}

// The first message of a failed save, up to the path of the file.
const std::string kSaveFailed = "Failure to write StartAge in INI file.  Nothing was written to ";

// A save that cannot be made writes nothing. The first message keeps its words about the first
// key and adds where and why; the file under the name stays as it was.
TEST(SaveOptions, AFailedSaveSaysWhereAndWhy) {
  TempFolder dir;
  std::filesystem::create_directory(dir.File("folder.ini"));
  // A valid saved file followed by kProfileSizeLimit semicolons, so it is over the limit whatever
  // its content. It must stay byte for byte as written.
  const std::string large =
      SavedFileWith("StartAge", "StartAge=15") + std::string(kProfileSizeLimit, ';') + "\r\n";
  WriteRaw(dir.File("large.ini"), large);
  // The system's words vary, so that case only requires a non-empty reason; an empty why is always
  // found.
  const struct {
    const char* name;
    std::string path;
    std::string why;  // the reason, or the system's words in it
    bool whole;       // the reason is exactly `why`
  } cases[] = {
      {"a folder that is not there", dir.File("missing/folder.ini"),
       "the folder " + dir.File("missing") + " does not exist", true},
      {"a folder under the name", dir.File("folder.ini"), "it is a folder, not a file", true},
      {"a file far larger than settings", dir.File("large.ini"),
       "it is larger than 1 MiB, far larger than a settings file", true},
      {"a system folder that takes no files", "/proc/x.ini", "", false},  // the system's words
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestDesktop t;
    t.ctx.params.ParameterFile = c.path;
    SaveOptions(t.ctx);
    // Each failure shows two dialogs: a critical error that names the first key, then an
    // information message.
    ASSERT_EQ(t.dialogs.shown.size(), 2u);
    const std::string& text = t.dialogs.shown[0].text;
    const std::string head = kSaveFailed + c.path + ": ";
    ASSERT_EQ(text.substr(0, head.size()), head);
    // The reason is the text between the head and the final full stop. For example "...: it is a
    // folder, not a file." gives "it is a folder, not a file".
    const std::string why = text.substr(head.size(), text.size() - head.size() - 1);
    EXPECT_EQ(text.back(), '.');
    EXPECT_FALSE(why.empty());
    if (c.whole) {
      EXPECT_EQ(why, c.why);
    } else {
      EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    EXPECT_EQ(t.dialogs.shown[0].title, "Error in INI file");
    EXPECT_EQ(t.dialogs.shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(t.dialogs.shown[1].text, "Options not saved due to an error");
    EXPECT_EQ(t.dialogs.shown[1].icon, MsgIcon::Information);
  }
  // The missing folder was not created, nothing was placed inside the folder under the name, and
  // the large file is unchanged.
  EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));
  EXPECT_TRUE(std::filesystem::is_empty(dir.File("folder.ini")));
  EXPECT_EQ(ReadFile(dir.File("large.ini")), large);
}

// The program killed, or a step of the file layer failing, at every step of a save: over a file
// saved before (with a section of another program), over such a file the user agreed to
// overwrite (saved anew, as over a deleted file), and on a fresh path. The file is the old one
// or the complete new one, never a mix or none; a failure leaves the old one and the two
// messages.
TEST(SaveOptions, InterruptedAtAnyStepLeavesTheOldFileOrTheNewOne) {
  // The old file is a saved file with StartAge=25, followed by another program's section that a
  // plain save must keep.
  const std::string oldText = SavedFileWith("StartAge", "StartAge=25") + "[Other]\r\nx=1\r\n";
  struct Outcome {
    std::string path;
    std::string file;
    std::vector<std::string> messages;
    std::size_t entries = 0;
  };
  // The pairs are (existed, overwrite): a file kept and updated, a file the user agreed to
  // overwrite, and a fresh path.
  const std::pair<bool, bool> kStarts[] = {{true, false}, {true, true}, {false, false}};
  std::string freshlySaved;
  {
    TempFolder dir;
    TestDesktop t;
    FillParameters(t.ctx.params);
    t.ctx.params.FinalAge = 45;
    t.ctx.params.ParameterFile = dir.File("run.ini");
    SaveOptions(t.ctx);
    freshlySaved = ReadFile(t.ctx.params.ParameterFile);
  }
  for (const bool kill : {false, true}) {
    for (const auto& [existed, overwrite] : kStarts) {
      std::vector<Outcome> interrupted;
      Outcome finished;
      // Runs the save again with the interruption moved one step later each time. The first run in
      // which StepFaults reports no hit is the finished save and ends the loop.
      for (int step = 0;; ++step) {
        TempFolder dir;
        TestDesktop t;
        FillParameters(t.ctx.params);
        t.ctx.params.FinalAge = 45;
        t.ctx.params.ParameterFile = dir.File("run.ini");
        if (existed) {
          WriteRaw(t.ctx.params.ParameterFile, oldText);
        }
        t.ctx.params.ParameterFileReplaced = overwrite;
        StepFaults faults(step, kill);
        faults.Run([&] { SaveOptions(t.ctx); });
        faults.Remove();
        // The overwrite request is cleared after every save, whether it completed, failed or was
        // cut short.
        EXPECT_FALSE(t.ctx.params.ParameterFileReplaced) << "one save only is made anew";
        Outcome outcome;
        outcome.path = t.ctx.params.ParameterFile;
        const bool present = std::filesystem::exists(t.ctx.params.ParameterFile);
        outcome.file = present ? ReadFile(t.ctx.params.ParameterFile) : "(none)";
        for (const auto& message : t.dialogs.shown) {
          outcome.messages.push_back(message.text);
        }
        outcome.entries = FolderEntries(dir.path()).size();
        if (!faults.Hit()) {
          finished = outcome;
          break;
        }
        interrupted.push_back(outcome);
      }
      ASSERT_NE(finished.file.find("FinalAge=45\r\n"), std::string::npos);
      // The other section survives only when the file existed and was not overwritten.
      EXPECT_EQ(finished.file.find("[Other]\r\nx=1\r\n") != std::string::npos,
                existed && !overwrite)
          << "other sections kept";
      if (overwrite) {
        EXPECT_EQ(finished.file, freshlySaved) << "the same bytes as a save on a fresh path";
      }
      const std::string before = existed ? oldText : "(none)";
      for (std::size_t step = 0; step < interrupted.size(); ++step) {
        const Outcome& o = interrupted[step];
        const std::string at =
            (kill ? "killed at step " : "failed at step ") + std::to_string(step) + ":\n" + o.file;
        // Every cut-short save leaves either the file as it was before or exactly the finished
        // file, never a partly written one.
        EXPECT_TRUE(o.file == before || o.file == finished.file) << at;
        // When a failure leaves the old file, it must give the two messages with the EIO text. The
        // folder must hold only the old file, or nothing on a fresh path.
        if (!kill && o.file == before) {
          // The failed step's error (the one a failing disk gives) says why.
          ASSERT_EQ(o.messages.size(), 2u) << at;
          EXPECT_EQ(o.messages[0].rfind(kSaveFailed + o.path + ": ", 0), 0u) << o.messages[0];
          EXPECT_NE(o.messages[0].find(std::strerror(EIO)), std::string::npos) << o.messages[0];
          EXPECT_EQ(o.messages[1], "Options not saved due to an error") << at;
          EXPECT_EQ(o.entries, existed ? 1u : 0u) << at << "\nno temporary file is left";
        }
      }
    }
  }
}

// Another user placed a link under the settings file's name in a folder shared by all users,
// leading to this user's notes. The user agreed to overwrite "the file"; the save is refused with
// the two messages and the notes keep their text.
TEST(SaveOptions, ALinkPlantedByAnotherUserInASharedFolderIsNotWrittenThrough) {
  // Making files owned by other users needs root, so the test is skipped without it.
  if (!testing::CanGiveFilesAway()) {
    GTEST_SKIP() << "links of other users are made by root";
  }
  TempFolder dir;
  // The shared folder belongs to one user and the link inside it to another, pointing at the notes
  // beside it.
  testing::MakeSharedFolder(dir.File("shared"), testing::kOtherUser);
  WriteRaw(dir.File("notes.txt"), "the user's notes");
  testing::MakeLinkOf(testing::kThirdUser, "../notes.txt", dir.File("shared/run.ini"));
  TestDesktop t;
  FillParameters(t.ctx.params);
  t.ctx.params.ParameterFile = dir.File("shared/run.ini");
  t.ctx.params.ParameterFileReplaced = true;
  SaveOptions(t.ctx);
  ASSERT_EQ(t.dialogs.shown.size(), 2u);
  EXPECT_EQ(t.dialogs.shown[0].text, kSaveFailed + t.ctx.params.ParameterFile + ": the link " +
                                         t.ctx.params.ParameterFile +
                                         " is another user's, in a folder shared by all users.");
  EXPECT_EQ(t.dialogs.shown[1].text, "Options not saved due to an error");
  EXPECT_EQ(ReadFile(dir.File("notes.txt")), "the user's notes");
  // The shared folder holds only the link itself: no file was made next to it.
  EXPECT_EQ(FolderEntries(dir.File("shared")), std::vector<std::string>{"run.ini"});
}

// What is not a regular file of a sensible size is never read: retrieving from it gives the
// failure messages at the first key, and neither reading nor saving waits or changes anything.
TEST(RetrieveOptions, OnlyRegularFilesWithinTheSizeLimitAreRead) {
  // A fifo blocks on open and /dev/zero never ends, so any read of them would hang. The guard
  // covers that.
  NoHangGuard guard;
  TempFolder dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo.ini").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.File("folder.ini"));
  const std::string saved = SavedFileWith("StartAge", "StartAge=15");
  WriteRaw(dir.File("large.ini"), saved + std::string(kProfileSizeLimit, ';') + "\r\n");
  for (const std::string& path : {dir.File("fifo.ini"), dir.File("folder.ini"),
                                  dir.File("large.ini"), std::string("/dev/zero")}) {
    TestDesktop t;
    t.ctx.params.ParameterFile = path;
    // StartAge is set to 30 first so the read shows that the failing first key is set to 0.
    t.ctx.params.StartAge = 30;
    EXPECT_EQ(SettingsNotReadable(t.ctx).rfind(
                  "Parameters for GROVIX could not be read from " + path + ": ", 0),
              0u)
        << path;
    RetrieveOptions(t.ctx);
    ASSERT_EQ(t.dialogs.shown.size(), 2u) << path;
    EXPECT_EQ(t.dialogs.shown[0].text, "Failure to read StartAge in INI file.");
    EXPECT_EQ(t.dialogs.shown[1].text, "Options could not be retrieved from " + path);
    EXPECT_EQ(t.ctx.params.StartAge, 0);
    EXPECT_EQ(t.ctx.params.FinalAge, 0);  // keys after the first keep their values
  }
  TestDesktop t;
  t.ctx.params.ParameterFile = dir.File("large.ini");
  // Saving over the oversized file is refused, and its size stays the saved text plus
  // kProfileSizeLimit semicolons and the CR LF.
  SaveOptions(t.ctx);
  EXPECT_EQ(t.dialogs.shown.back().text, "Options not saved due to an error");
  EXPECT_EQ(std::filesystem::file_size(dir.File("large.ini")),
            saved.size() + kProfileSizeLimit + 2);
  // The fifo is still a fifo, not replaced by a regular file.
  EXPECT_TRUE(std::filesystem::is_fifo(dir.File("fifo.ini")));
}

// A settings file the parameters cannot be read from says why; one that simply lacks the section
// "GROVIX" (or is not there) gets the message of a file without the parameters.
TEST(SettingsNotReadable, SaysWhyAFileCannotBeRead) {
  NoHangGuard guard;
  TempFolder dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo.ini").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.File("folder.ini"));
  const std::string saved = SavedFileWith("StartAge", "StartAge=15");
  WriteRaw(dir.File("good.ini"), saved);
  WriteRaw(dir.File("large.ini"), saved + std::string(kProfileSizeLimit, ';') + "\r\n");
  WriteRaw(dir.File("lower.ini"), "[grovix]\r\nStartAge=15\r\n");
  // Builds UTF-16 text: after the two-byte mark, each ASCII character is followed by a zero byte.
  std::string utf16 = "\xFF\xFE";
  for (const char c : std::string("[GROVIX]\r\nStartAge=15\r\n")) {
    utf16 += c;
    utf16 += '\0';
  }
  WriteRaw(dir.File("utf16.ini"), utf16);
  const std::string notStored = "Parameters for GROVIX are not stored in ";
  const std::string notRead = "Parameters for GROVIX could not be read from ";
  // "[grovix]" is not the section GROVIX, so lower.ini gives the same message as a file that is
  // not there.
  const std::pair<std::string, std::string> cases[] = {
      {dir.File("good.ini"), ""},
      {dir.File("lower.ini"), notStored + dir.File("lower.ini")},
      {dir.File("absent.ini"), notStored + dir.File("absent.ini")},
      {dir.File("large.ini"), notRead + dir.File("large.ini") +
                                  ": it is larger than 1 MiB, far larger than a settings file."},
      {dir.File("folder.ini"), notRead + dir.File("folder.ini") + ": it is a folder, not a file."},
      {dir.File("fifo.ini"),
       notRead + dir.File("fifo.ini") + ": it is a device, a pipe or a socket, not a file."},
      {"/dev/zero", notRead + "/dev/zero: it is a device, a pipe or a socket, not a file."},
      {dir.File("utf16.ini"), notRead + dir.File("utf16.ini") +
                                  ": it is written as UTF-16 (Unicode) text; save it as ANSI or "
                                  "UTF-8 text."},
  };
  for (const auto& [path, message] : cases) {
    TestDesktop t;
    t.ctx.params.ParameterFile = path;
    EXPECT_EQ(SettingsNotReadable(t.ctx), message);
    EXPECT_TRUE(t.dialogs.shown.empty());
  }
  // A file the user may not read, read by a user other than root (who reads every file).
  WriteRaw(dir.File("private.ini"), saved);
  ::chmod(dir.File("private.ini").c_str(), 0600);
  ::chmod(dir.path().c_str(), 0755);
  // Runs in the death-test child. It leaves root, prints the message to stderr to help diagnose a
  // mismatch, and exits 0 only when the message is the expected one.
  const auto readAsAnotherUser = [&] {
    testing::LeaveRootForTheOtherUser();
    TestDesktop t;
    t.ctx.params.ParameterFile = dir.File("private.ini");
    const std::string message = SettingsNotReadable(t.ctx);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(
        message == notRead + dir.File("private.ini") + ": you are not allowed to read it." ? 0 : 1);
  };
  EXPECT_EXIT(readAsAnotherUser(), ::testing::ExitedWithCode(0), "");
}

TEST(RetrieveOptions, MissingKeyReadsZeroWithoutMessage) {
  TempFolder dir;
  TestDesktop t;
  t.ctx.params.ParameterFile = dir.File("nokey.ini");
  // Drops the ThinTarget5 line. The missing key reads 0 with no message, and reading goes on:
  // ThinTarget6 gets 218 (200 + 3 × 6) from the file.
  WriteRaw(t.ctx.params.ParameterFile, SavedFileWith("ThinTarget5", ""));
  t.ctx.params.ThinTarget[5] = 77;
  RetrieveOptions(t.ctx);
  EXPECT_TRUE(t.dialogs.shown.empty());
  EXPECT_EQ(t.ctx.params.ThinTarget[5], 0);
  EXPECT_EQ(t.ctx.params.ThinTarget[6], 218);
}

TEST(RetrieveOptions, EmptyValueStopsAtThatKey) {
  TempFolder dir;
  TestDesktop t;
  t.ctx.params.ParameterFile = dir.File("empty.ini");
  WriteRaw(t.ctx.params.ParameterFile, SavedFileWith("ThinTarget5", "ThinTarget5="));
  t.ctx.params.ThinTarget[5] = 77;
  t.ctx.params.ThinTarget[6] = 66;
  t.ctx.params.SPB.landform = kLandformRidge;
  // Reading stops at the empty value. Earlier keys take the file's values, and later ones keep
  // their preset 66 and ridge.
  RetrieveOptions(t.ctx);
  ASSERT_EQ(t.dialogs.shown.size(), 2u);
  EXPECT_EQ(t.dialogs.shown[0].text, "Failure to read ThinTarget5 in INI file.");
  EXPECT_EQ(t.dialogs.shown[0].title, "Error in INI file");
  EXPECT_EQ(t.dialogs.shown[0].icon, MsgIcon::Critical);
  EXPECT_EQ(t.dialogs.shown[1].text,
            "Options could not be retrieved from " + t.ctx.params.ParameterFile);
  EXPECT_EQ(t.dialogs.shown[1].icon, MsgIcon::Information);
  EXPECT_EQ(t.ctx.params.StartAge, 15);        // key 1 replaced
  EXPECT_EQ(t.ctx.params.ThinTarget[4], 212);  // key 47 replaced
  EXPECT_EQ(t.ctx.params.ThinTarget[5], 0);    // the failing key
  EXPECT_EQ(t.ctx.params.ThinTarget[6], 66);   // later keys keep their values
  EXPECT_EQ(t.ctx.params.SPB.landform, kLandformRidge);
}

TEST(RetrieveOptions, ValuesTakeTheTypeOfTheirParameter) {
  struct Case {
    const char* line;
    const char* key;
    void (*check)(const RunParameters&);
  };
  // Each case replaces one line of a saved file. The key "BA" matches because the file writes it
  // without the blank. The cases show leading blanks and trailing words ignored, "none" reading 0,
  // and the blank inside "1 200" skipped, giving 1200.
  const Case cases[] = {
      {"Thinned=TrUe", "Thinned", [](const RunParameters& p) { EXPECT_TRUE(p.Thinned); }},
      {"Thinned=0", "Thinned", [](const RunParameters& p) { EXPECT_FALSE(p.Thinned); }},
      {"DoVol3=1", "DoVol3", [](const RunParameters& p) { EXPECT_TRUE(p.DoVol[3]); }},
      {"DoVol1=FALSE", "DoVol1", [](const RunParameters& p) { EXPECT_FALSE(p.DoVol[1]); }},
      {"ThinTriggerMethod=2.5", "ThinTriggerMethod",
       [](const RunParameters& p) { EXPECT_EQ(p.ThinTriggerMethod, 2); }},
      {"ThinTriggerMethod=3.5", "ThinTriggerMethod",
       [](const RunParameters& p) { EXPECT_EQ(p.ThinTriggerMethod, 4); }},
      {"HD=true", "HD", [](const RunParameters& p) { EXPECT_EQ(p.HD, -1); }},
      // a comma-decimal text reads its whole part only
      {"BA=12,5", "BA", [](const RunParameters& p) { EXPECT_EQ(p.BA, 12); }},
      {"SI=  64.5 ft", "SI", [](const RunParameters& p) { EXPECT_EQ(p.SI, 64.5); }},
      {"TP=none", "TP", [](const RunParameters& p) { EXPECT_EQ(p.TP, 0); }},
      {"TS=1 200", "TS", [](const RunParameters& p) { EXPECT_EQ(p.TS, 1200); }},
  };
  TempFolder dir;
  for (const auto& c : cases) {
    TestDesktop t;
    t.ctx.params.ParameterFile = dir.File("types.ini");
    WriteRaw(t.ctx.params.ParameterFile, SavedFileWith(c.key, c.line));
    RetrieveOptions(t.ctx);
    EXPECT_TRUE(t.dialogs.shown.empty()) << c.line;
    c.check(t.ctx.params);
  }
}

TEST(RetrieveOptions, SixteenBitOverflowIsAFailedRead) {
  TempFolder dir;
  TestDesktop t;
  t.ctx.params.ParameterFile = dir.File("big.ini");
  // 40000 is beyond 32767, the 16-bit limit, so that key fails. Thinned, read before it, comes
  // from the file; ThinBA, after it, keeps its preset 9.
  WriteRaw(t.ctx.params.ParameterFile, SavedFileWith("TimesPrevThin", "TimesPrevThin=40000"));
  t.ctx.params.ThinBA = 9;
  RetrieveOptions(t.ctx);
  ASSERT_EQ(t.dialogs.shown.size(), 2u);
  EXPECT_EQ(t.dialogs.shown[0].text, "Failure to read TimesPrevThin in INI file.");
  EXPECT_EQ(t.ctx.params.TimesPrevThin, 0);
  EXPECT_EQ(t.ctx.params.Thinned, true);
  EXPECT_EQ(t.ctx.params.ThinBA, 9);
}

// The section "GROVIX" is found by its exact name: a file with only "[grovix]" does not hold the
// parameters.
TEST(SettingsNotReadable, ComparesTheSectionNameExactly) {
  TempFolder dir;
  TestDesktop t;
  t.ctx.params.ParameterFile = dir.File("lower.ini");
  WriteRaw(t.ctx.params.ParameterFile, "[grovix]\r\nStartAge=15\r\n");
  EXPECT_EQ(SettingsNotReadable(t.ctx),
            "Parameters for GROVIX are not stored in " + t.ctx.params.ParameterFile);
  // The file does have a section; only its name differs from GROVIX.
  EXPECT_TRUE(ProfileFile::Load(t.ctx.params.ParameterFile).HasSectionNamed("grovix"));
  t.ctx.params.ParameterFile = dir.File("absent.ini");
  EXPECT_EQ(SettingsNotReadable(t.ctx),
            "Parameters for GROVIX are not stored in " + t.ctx.params.ParameterFile);
  EXPECT_TRUE(t.dialogs.shown.empty());
}

TEST(RetrieveOptions, FileWithoutTheSectionReadsZeros) {
  TempFolder dir;
  TestDesktop t;
  t.ctx.params.ParameterFile = dir.File("absent.ini");
  FillParameters(t.ctx.params);
  RetrieveOptions(t.ctx);
  EXPECT_TRUE(t.dialogs.shown.empty());
  RunParameters zeros;
  // Every key reads 0 from a file that is not there, so the expected landform is set to 0 whatever
  // RunParameters starts it with.
  zeros.SPB.landform = 0;
  ExpectSameSaved(t.ctx.params, zeros);
}

}  // namespace
}  // namespace grovix
