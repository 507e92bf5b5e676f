#include "document/drawing_loader.h"

#include "reader12/r12_reader.h"
#include "reader13/r13_reader.h"

namespace korvo {

bool CDrawingLoader::Open(const std::string& path, const std::string& fontSearchPath) {
  reader_.reset();
  // Each reader knows its own files. The last takes any DXF file, and its verdict is the loader's.
  const bool opened = TryReader<CR12Reader>(&CDrawingReader::OpenDwg, path) ||
                      TryReader<CR13Reader>(&CDrawingReader::OpenDwg, path) ||
                      TryReader<CR13Reader>(&CDrawingReader::OpenDxf, path) ||
                      TryReader<CR12Reader>(&CDrawingReader::OpenDxf, path);
  if (opened) reader_->SetFontSearchPath(fontSearchPath);
  return opened;
}

template <typename Reader>
bool CDrawingLoader::TryReader(OpenOperation open, const std::string& path) {
  std::unique_ptr<CDrawingReader> reader = std::make_unique<Reader>(*this, deferFlag_);
  const bool opened = (reader.get()->*open)(path);
  lastError_ = reader->GetError();
  if (opened) reader_ = std::move(reader);
  return opened;
}

}  // namespace korvo
