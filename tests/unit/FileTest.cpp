// CFile: exact bytes, exclusive hold of the path, and failures that create or empty nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "File.h"
#include "System.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

const unsigned int kWriteMode = CFile::modeCreate | CFile::modeWrite;
const bool kWindowsPaths = system_services::PathSeparator() == '\\';

void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Every path below `dir`, so a test can see that nothing appeared.
std::string Listing(const fs::path& dir) {
  std::string listing;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    listing += entry.path().string() + "\n";
  }
  return listing;
}

class FileTest : public TempFolderTest {};

TEST_F(FileTest, WritesEveryByteAndEmptiesAnExistingFile) {
  const std::string path = PathOf("a.mp3");
  WriteAll(path, std::string(10000, 'x'));
  const std::string bytes("ID3\0\0\x01\xff\0tail", 12);
  CFile file;
  ASSERT_TRUE(file.Open(path.c_str(), kWriteMode));
  EXPECT_EQ(ReadAll(path), "");  // emptied as soon as it is ours
  file.Write(bytes.data(), 5);
  file.Write(bytes.data() + 5, static_cast<unsigned int>(bytes.size() - 5));
  file.Write(bytes.data(), 0);
  file.Close();
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(ReadAll(path), bytes);
  file.Close();  // closing a closed file is no failure
}

TEST_F(FileTest, SecondOpenOfAHeldPathFailsAndLeavesTheHoldersBytes) {
  const std::string path = PathOf("same.mp3");
  CFile first;
  ASSERT_TRUE(first.Open(path.c_str(), kWriteMode));
  first.Write("first", 5);

  CFile second;
  EXPECT_FALSE(second.Open(path.c_str(), kWriteMode));
  EXPECT_FALSE(second.IsOpen());

  // The hold moves with the object.
  CFile moved(std::move(first));
  EXPECT_FALSE(first.IsOpen());
  EXPECT_FALSE(second.Open(path.c_str(), kWriteMode));
  moved.Write("+more", 5);
  moved.Close();
  EXPECT_EQ(ReadAll(path), "first+more");

  // Free again once closed: the next writer empties it.
  ASSERT_TRUE(second.Open(path.c_str(), kWriteMode));
  second.Write("new", 3);
  second.Close();
  EXPECT_EQ(ReadAll(path), "new");
}

TEST_F(FileTest, DestructionClosesAndKeepsWhatWasWritten) {
  const std::string path = PathOf("partial.mp3");
  {
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), kWriteMode));
    file.Write("part", 4);
  }
  EXPECT_EQ(ReadAll(path), "part");
  CFile again;
  EXPECT_TRUE(again.Open(path.c_str(), kWriteMode));
}

TEST_F(FileTest, OpenThatCannotCreateReturnsFalseAndTouchesNothing) {
  fs::create_directories(m_dir / "folder.mp3");
  const std::string before = Listing(m_dir);
  struct Case {
    const char* what;
    std::string path;
    bool windowsOnly;
  };
  const std::string sep(1, system_services::PathSeparator());
  const Case cases[] = {
      {"missing folder", PathOf("missing") + sep + "a.mp3", false},
      {"a folder in the way", PathOf("folder.mp3"), false},
      {"file name over 255 bytes", PathOf(std::string(256, 'n') + ".mp3"), false},
      {"empty path", "", false},
      {"double quote in the name", PathOf("say \"hi\".mp3"), true},
      {"path of 260 bytes", PathOf(std::string(259 - (m_dir.string().size() + 1), 'n') + "x"),
       true},
  };
  for (const Case& c : cases) {
    if (c.windowsOnly && !kWindowsPaths) continue;
    SCOPED_TRACE(c.what);
    CFile file;
    EXPECT_FALSE(file.Open(c.path.c_str(), kWriteMode));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_THROW(file.Write("x", 1), CFileException);
    EXPECT_EQ(Listing(m_dir), before);
  }
}

TEST_F(FileTest, PathOfExactly259BytesIsAccepted) {
  const std::string path = PathOf(std::string(259 - (m_dir.string().size() + 1), 'n'));
  ASSERT_EQ(path.size(), 259u);
  CFile file;
  EXPECT_TRUE(file.Open(path.c_str(), kWriteMode));
}

TEST_F(FileTest, OnlyCreateForWritingIsServed) {
  const std::string path = PathOf("mode.mp3");
  CFile file;
  EXPECT_FALSE(file.Open(path.c_str(), CFile::modeWrite));
  EXPECT_FALSE(fs::exists(path));
  ASSERT_TRUE(file.Open(path.c_str(), kWriteMode));
  EXPECT_FALSE(file.Open(path.c_str(), kWriteMode));  // already open
}

}  // namespace
