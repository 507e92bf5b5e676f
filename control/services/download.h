#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "control/services/temp_file.h"
#include "platform/win32/com/com_ptr.h"

namespace korvo {

// The system's URL functions have buffers of this size, and not all of them check.
inline constexpr std::size_t kLongestUrl = 2083;

// Whether a drawing's name is a URL, absolute or relative. A file that cannot be opened may be one.
bool IsRemoteName(const std::string& name);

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

  explicit CDrawingPathProperty(Listener& listener);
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
  ComPtr<CTransfer> transfer_;
};

}  // namespace korvo
