#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "control/services/temp_file.h"
#include "platform/win32/com/com_ptr.h"

namespace korvo {

// The system's URL functions have buffers of this size, and not all of them check.
inline constexpr std::size_t kLongestUrl = 2083;

// A download that passes this size is given up: a server, or a device behind a URL, may send
// without end.
inline constexpr std::uint64_t kLargestDownload = std::uint64_t{1} << 30;

// What the control does with a drawing's name.
enum class DrawingNameKind {
  kFile,      // reads it from the disk; an empty name names no drawing
  kDownload,  // fetches it
  kRefused,   // reads nothing: a device, which may never end or never answer, as a file or a URL
};

// What a drawing's name names, and how it is reached.
struct DrawingNameTarget {
  DrawingNameKind kind;
  // For a file, or a name that is refused, the path as Windows resolves it; for a download, the
  // name as it stands.
  std::string path;
};

// A file is named by a path, with a drive, a share or none, and with either slash, or by a file:
// URL. A name with another scheme, or with "://", is fetched. `besidePage` when the host has a
// page: then a name that has no drive and starts with no backslash is relative to the page, unless
// it names a file on the disk and no folder.
DrawingNameTarget TargetOfDrawingName(std::string_view name, bool besidePage);

// Whether the container behind `site`, which may be null, resolves names as a page does.
bool IsBesidePage(IOleClientSite* site);

// Fetches one drawing at a time through a URL moniker, whose calls come by way of this thread's
// message queue. A download that fails or is given up reports nothing and leaves nothing behind.
class CDrawingPathProperty {
 public:
  // Either call may start another download, cancel this one or destroy it.
  class Listener {
   public:
    virtual void OnDownloadProgress() = 0;
    // The file is whole and closed.
    virtual void OnDownloadComplete(std::unique_ptr<CTempFile> file) = 0;

   protected:
    ~Listener() = default;
  };

  explicit CDrawingPathProperty(Listener& listener, std::uint64_t sizeLimit = kLargestDownload);
  ~CDrawingPathProperty();
  CDrawingPathProperty(const CDrawingPathProperty&) = delete;
  CDrawingPathProperty& operator=(const CDrawingPathProperty&) = delete;

  // Gives up the download before. The container behind `site`, which may be null, says what a
  // relative name is relative to. What is at hand may be complete before this returns.
  void Start(const std::string& name, IOleClientSite* site);
  void Cancel();

  // Whether the last download is still running or has arrived.
  bool IsUnderWayOrComplete() const;

 private:
  class CTransfer;

  Listener& listener_;
  const std::uint64_t sizeLimit_;
  ComPtr<CTransfer> transfer_;
};

}  // namespace korvo
