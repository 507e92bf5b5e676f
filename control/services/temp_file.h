#pragma once

#include <memory>
#include <string>

#include "platform/file.h"

namespace korvo {

// A new file in the user's temporary folder, which is deleted with this object.
class CTempFile {
 public:
  // Null when there is no such folder or it takes no file.
  static std::unique_ptr<CTempFile> Create();

  ~CTempFile();
  CTempFile(const CTempFile&) = delete;
  CTempFile& operator=(const CTempFile&) = delete;

  const std::string& Path() const { return path_; }

  bool Write(ByteSpan bytes) { return file_ && file_->Write(bytes); }
  // Ends the writing, so that others can open the file.
  void Close() { file_.reset(); }

 private:
  explicit CTempFile(std::string path) : path_(std::move(path)), file_(CFile::Create(path_)) {}

  std::string path_;
  std::unique_ptr<CFile> file_;
};

}  // namespace korvo
