#include "control/services/download.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "control/ole/guard.h"
#include "control/ole/module.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/win32/com/com_object.h"
#include "platform/win32/com/service.h"
#include "platform/win32/com/variant.h"

#include <urlmon.h>

namespace korvo {
namespace {

constexpr DWORD kFirstHttpError = 400;
constexpr ULONG kBlockSize = 16 << 10;

// A server may send faster than the transfer can store, so the window's thread takes one slice of
// what has come at a time and lets its messages run before the next.
constexpr std::uint64_t kSliceSize = 512 << 10;
constexpr auto kSliceTime = std::chrono::milliseconds(20);
// The timer's messages come only when no other message waits, so input always goes first.
constexpr UINT_PTR kSliceTimer = 1;
constexpr UINT kSliceInterval = USER_TIMER_MINIMUM;

// Whether a name that the page resolved to a file names one on a disk, which a transfer can read
// to the end; a pipe or a device may never answer.
bool IsReadableLocally(IMoniker& moniker, IBindCtx* context) {
  LPOLESTR display = nullptr;
  if (FAILED(moniker.GetDisplayName(context, nullptr, &display)) || display == nullptr) {
    return true;
  }
  const std::optional<std::string> path = PathOfFileUrl(ToNarrow(display));
  CoTaskMemFree(display);
  return !path || CFile::Open(ResolvedPath(*path)) != nullptr;
}

// A browser resolves the name against its page and counts the transfer among its own.
HRESULT BindThroughHost(IBindHost& host, const std::string& name, IBindStatusCallback* callback,
                        ComPtr<IStream>& stream) {
  ComPtr<IBindCtx> context;
  HRESULT status = CreateBindCtx(0, context.Put());
  if (FAILED(status)) return status;
  ComPtr<IMoniker> moniker;
  status = host.CreateMoniker(ToWide(name).data(), context.Get(), moniker.Put(), 0);
  if (FAILED(status)) return status;
  if (!IsReadableLocally(*moniker.Get(), context.Get())) return E_ACCESSDENIED;
  return host.MonikerBindToStorage(moniker.Get(), context.Get(), callback, IID_IStream,
                                   stream.PutVoid());
}

// Without a page only a name with a scheme is fetched.
HRESULT BindDirectly(const std::string& name, IBindStatusCallback* callback,
                     ComPtr<IStream>& stream) {
  ComPtr<IBindCtx> context;
  HRESULT status = CreateAsyncBindCtx(0, callback, nullptr, context.Put());
  if (FAILED(status)) return status;
  ComPtr<IMoniker> moniker;
  status = CreateURLMoniker(nullptr, ToWide(name).c_str(), moniker.Put());
  if (FAILED(status)) return status;
  return moniker->BindToStorage(context.Get(), nullptr, IID_IStream, stream.PutVoid());
}

constexpr std::string_view kSchemeCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-.";
constexpr std::size_t kSchemeLetters = 52;

// A scheme is a letter and then letters, digits, '+', '-' or '.', before a colon. A single letter
// is a drive.
bool HasUrlScheme(std::string_view name) {
  const std::string_view scheme = name.substr(0, name.find(':'));
  if (scheme.size() < 2 || scheme.size() == name.size()) return false;
  return kSchemeCharacters.find(scheme[0]) < kSchemeLetters &&
         scheme.find_first_not_of(kSchemeCharacters) == std::string_view::npos;
}

// The path of a name that stands for a file on this machine or on a share, as it is spelt; none for
// a name that is fetched. Beside a page, a name that has no drive and starts with no backslash is
// relative to the page, unless it names a file here and no folder.
std::optional<std::string> LocalPathOf(std::string_view name, bool besidePage) {
  if (std::optional<std::string> path = PathOfFileUrl(name)) return path;
  const bool absolute = (name.size() > 1 && name[1] == ':') || name.starts_with('\\');
  if (!absolute && (HasUrlScheme(name) || name.find("://") != std::string_view::npos)) {
    return std::nullopt;
  }
  const bool besidePageOnly =
      name.find('/') != std::string_view::npos || !FileExists(std::string(name));
  if (besidePage && !absolute && besidePageOnly) return std::nullopt;
  return std::string(name);
}

}  // namespace

// One download. The moniker holds it for as long as it likes, so it can outlive its listener.
class CDrawingPathProperty::CTransfer final
    : public ComObject<IBindStatusCallback, IHttpNegotiate> {
 public:
  CTransfer(Listener& listener, std::uint64_t sizeLimit)
      : listener_(&listener), sizeLimit_(sizeLimit) {}

  void Run(const std::string& name, IOleClientSite* site);
  void Abandon();
  bool IsAbandoned() const { return abandoned_; }
  ~CTransfer() override { StopSlices(); }

  // IBindStatusCallback
  STDMETHODIMP GetBindInfo(DWORD* flags, BINDINFO*) override {
    return Return(flags, BINDF_ASYNCHRONOUS | BINDF_ASYNCSTORAGE | BINDF_PULLDATA);
  }
  STDMETHODIMP OnStartBinding(DWORD, IBinding* binding) override;
  STDMETHODIMP OnProgress(ULONG, ULONG total, ULONG stage, LPCWSTR) override;
  STDMETHODIMP OnDataAvailable(DWORD, DWORD, FORMATETC*, STGMEDIUM* medium) override;
  STDMETHODIMP OnStopBinding(HRESULT result, LPCWSTR) override;
  STDMETHODIMP GetPriority(LONG*) override { return E_NOTIMPL; }
  STDMETHODIMP OnLowResource(DWORD) override { return S_OK; }
  STDMETHODIMP OnObjectAvailable(REFIID, IUnknown*) override { return S_OK; }

  // IHttpNegotiate
  STDMETHODIMP BeginningTransaction(LPCWSTR, LPCWSTR, DWORD, LPWSTR* headers) override {
    return Return(headers, nullptr);
  }
  STDMETHODIMP OnResponse(DWORD status, LPCWSTR, LPCWSTR, LPWSTR* headers) override;

 private:
  enum class Slice {
    kFailed,
    kSpent,    // more may wait in the stream
    kDrained,  // all that has come so far
  };

  IUnknown* Self() { return static_cast<IBindStatusCallback*>(this); }
  void Receive();
  Slice Store(IStream& stream);
  void Finish(HRESULT result);

  // The next slice is taken on a timer of a window of its own.
  void ScheduleSlice();
  void StopSlices();
  static LRESULT CALLBACK PacerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  ModuleLock lock_;
  Listener* listener_;  // null once the transfer is over, in either way
  const std::uint64_t sizeLimit_;
  bool abandoned_ = false;
  ComPtr<IBinding> binding_;
  ComPtr<IStream> stream_;
  std::unique_ptr<CTempFile> file_;
  HWND pacer_ = nullptr;
  bool sliceScheduled_ = false;

  // To some monikers an error page, or a connection that closes early, is a success.
  DWORD httpStatus_ = 0;
  std::uint64_t announced_ = 0;
  std::uint64_t received_ = 0;

  // The binding may end while bytes still wait in the stream, and the read that takes the last
  // of them may report the end before it returns them.
  bool reading_ = false;
  std::optional<HRESULT> result_;
};

void CDrawingPathProperty::CTransfer::Run(const std::string& name, IOleClientSite* site) {
  ComPtr<IStream> stream;
  const auto host = QueryService<IBindHost>(site, IID_IBindHost);
  const HRESULT status =
      host ? BindThroughHost(*host.Get(), name, this, stream) : BindDirectly(name, this, stream);
  if (SUCCEEDED(status) && (binding_ || status == MK_S_ASYNCHRONOUS)) return;

  // A host may answer with a plain moniker, which gives its stream at once and makes no calls.
  if (!stream) return Finish(E_FAIL);
  result_ = status;
  stream_ = stream;
  Receive();
}

void CDrawingPathProperty::CTransfer::Abandon() {
  abandoned_ = true;
  listener_ = nullptr;
  file_.reset();
  stream_.Reset();
  StopSlices();
  if (const ComPtr<IBinding> binding = std::move(binding_)) binding->Abort();
}

STDMETHODIMP CDrawingPathProperty::CTransfer::OnStartBinding(DWORD, IBinding* binding) {
  if (abandoned_) return E_FAIL;
  binding_ = binding;
  return S_OK;
}

STDMETHODIMP CDrawingPathProperty::CTransfer::OnResponse(DWORD status, LPCWSTR, LPCWSTR,
                                                         LPWSTR* headers) {
  httpStatus_ = status;
  if (headers != nullptr) *headers = nullptr;
  return S_OK;
}

STDMETHODIMP CDrawingPathProperty::CTransfer::OnProgress(ULONG, ULONG total, ULONG stage, LPCWSTR) {
  if (stage >= BINDSTATUS_BEGINDOWNLOADDATA && stage <= BINDSTATUS_ENDDOWNLOADDATA) {
    announced_ = std::max<std::uint64_t>(announced_, total);
  }
  return S_OK;
}

STDMETHODIMP CDrawingPathProperty::CTransfer::OnDataAvailable(DWORD, DWORD, FORMATETC*,
                                                              STGMEDIUM* medium) {
  if (medium == nullptr || medium->tymed != TYMED_ISTREAM || medium->pstm == nullptr) return S_OK;
  return Guarded(Self(), [&] {
    if (listener_ == nullptr) return S_OK;
    stream_ = medium->pstm;
    // A slice that is due takes what has come since.
    if (!sliceScheduled_) Receive();
    return S_OK;
  });
}

STDMETHODIMP CDrawingPathProperty::CTransfer::OnStopBinding(HRESULT result, LPCWSTR) {
  return Guarded(Self(), [&] {
    binding_.Reset();
    result_ = result;
    // What is left in the stream is stored first, unless there is no point.
    if (FAILED(result) || (!reading_ && !sliceScheduled_)) Finish(result);
    return S_OK;
  });
}

void CDrawingPathProperty::CTransfer::Receive() {
  if (listener_ == nullptr || reading_ || !stream_) return;
  const ComPtr<IStream> stream = stream_;
  reading_ = true;
  const Slice slice = Store(*stream.Get());
  reading_ = false;

  if (slice == Slice::kFailed) return Abandon();
  if (slice == Slice::kSpent) {
    ScheduleSlice();
  } else {
    StopSlices();
    if (result_) return Finish(*result_);
  }
  if (listener_ != nullptr) listener_->OnDownloadProgress();
}

// No further call comes until the stream has run dry, so a slice that is spent is followed by
// another.
CDrawingPathProperty::CTransfer::Slice CDrawingPathProperty::CTransfer::Store(IStream& stream) {
  if (!file_) file_ = CTempFile::Create();
  const auto start = std::chrono::steady_clock::now();
  std::uint64_t stored = 0;
  std::uint8_t block[kBlockSize];
  for (;;) {
    ULONG length = 0;
    const HRESULT status = stream.Read(block, kBlockSize, &length);
    if (FAILED(status) && status != E_PENDING) return Slice::kFailed;
    if (received_ + length > sizeLimit_) return Slice::kFailed;
    if (!file_ || !file_->Write({block, length})) return Slice::kFailed;
    received_ += length;
    stored += length;
    if (status != S_OK || length == 0) return Slice::kDrained;
    if (stored >= kSliceSize || std::chrono::steady_clock::now() - start >= kSliceTime) {
      return Slice::kSpent;
    }
  }
}

void CDrawingPathProperty::CTransfer::ScheduleSlice() {
  if (pacer_ == nullptr) {
    pacer_ = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, ModuleHandle(),
                             nullptr);
    if (pacer_ == nullptr) return Abandon();
    SetWindowLongPtrA(pacer_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrA(pacer_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PacerProc));
  }
  if (!sliceScheduled_) sliceScheduled_ = SetTimer(pacer_, kSliceTimer, kSliceInterval, nullptr);
  if (!sliceScheduled_) Abandon();
}

void CDrawingPathProperty::CTransfer::StopSlices() {
  sliceScheduled_ = false;
  if (pacer_ != nullptr) DestroyWindow(std::exchange(pacer_, nullptr));
}

LRESULT CALLBACK CDrawingPathProperty::CTransfer::PacerProc(HWND window, UINT message,
                                                            WPARAM wParam, LPARAM lParam) {
  if (message != WM_TIMER || wParam != kSliceTimer) {
    return DefWindowProcA(window, message, wParam, lParam);
  }
  auto* transfer = reinterpret_cast<CTransfer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (transfer != nullptr) {
    Guarded(transfer->Self(), [&] {
      transfer->Receive();
      return S_OK;
    });
  }
  return 0;
}

void CDrawingPathProperty::CTransfer::Finish(HRESULT result) {
  StopSlices();
  stream_.Reset();
  if (listener_ == nullptr) return;
  if (FAILED(result) || httpStatus_ >= kFirstHttpError || received_ < announced_) return Abandon();
  if (!file_) file_ = CTempFile::Create();
  if (!file_) return Abandon();
  file_->Close();
  std::exchange(listener_, nullptr)->OnDownloadComplete(std::move(file_));
}

DrawingNameTarget TargetOfDrawingName(std::string_view name, bool besidePage) {
  if (name.empty()) return {DrawingNameKind::kFile, {}};
  const std::optional<std::string> local = LocalPathOf(name, besidePage);
  if (!local) {
    return {IsDeviceName(name) ? DrawingNameKind::kRefused : DrawingNameKind::kDownload,
            std::string(name)};
  }
  std::string path = ResolvedPath(*local);
  return {IsDeviceName(path) ? DrawingNameKind::kRefused : DrawingNameKind::kFile, std::move(path)};
}

bool IsBesidePage(IOleClientSite* site) {
  return static_cast<bool>(QueryService<IBindHost>(site, IID_IBindHost));
}

CDrawingPathProperty::CDrawingPathProperty(Listener& listener, std::uint64_t sizeLimit)
    : listener_(listener), sizeLimit_(sizeLimit) {}

CDrawingPathProperty::~CDrawingPathProperty() {
  Cancel();
}

void CDrawingPathProperty::Start(const std::string& name, IOleClientSite* site) {
  const auto transfer = MakeComObject<CTransfer>(listener_, sizeLimit_);
  if (const auto before = std::exchange(transfer_, transfer)) before->Abandon();
  if (name.empty() || name.size() > kLongestUrl) return transfer->Abandon();
  transfer->Run(name, site);
}

void CDrawingPathProperty::Cancel() {
  if (const ComPtr<CTransfer> transfer = std::move(transfer_)) transfer->Abandon();
}

bool CDrawingPathProperty::IsUnderWayOrComplete() const {
  return transfer_ && !transfer_->IsAbandoned();
}

}  // namespace korvo
