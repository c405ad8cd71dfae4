#pragma once
// Writes the files of the data set below one root folder.
#include <filesystem>
#include <string>

#include "tools/sample_data/sample_data.h"

namespace sample_data {

class TreeWriter {
 public:
  explicit TreeWriter(const std::string& root) : root_(root) {}

  bool Ok() const { return ok_; }
  const std::string& Error() const { return error_; }
  const std::filesystem::path& Root() const { return root_; }

  // `relative` uses '/' separators; parent folders are created as needed.
  bool Dir(const std::string& relative);
  bool File(const std::string& relative, const Bytes& bytes);
  // Stops the tree with the caller's own failure.
  bool Fail(const std::string& message);

 private:
  std::filesystem::path root_;
  bool ok_ = true;
  std::string error_;
};

// The parts of the data set, each writing through `w`.
void WriteSystemPictures(TreeWriter& w);
void WriteStages(TreeWriter& w);
void WriteLoadingPictures(TreeWriter& w);
void WriteObjectPicture(TreeWriter& w);
void WriteEffects(TreeWriter& w);
void WriteSounds(TreeWriter& w);
void WriteCharacters(TreeWriter& w);
// Last: it plays a match on the files the others wrote.
void WriteReplays(TreeWriter& w);

// Two-digit and three-digit numbers as the file names use them.
std::string Digits(int value, int width);

}  // namespace sample_data
