#include "control/services/download.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

#include "control/ole/guard.h"
#include "control/ole/module.h"
#include "platform/path.h"
#include "platform/win32/com/com_object.h"
#include "platform/win32/com/service.h"
#include "platform/win32/com/variant.h"

#include <urlmon.h>

namespace korvo {
namespace {

constexpr DWORD kFirstHttpError = 400;
constexpr ULONG kBlockSize = 16 << 10;

// A browser resolves the name against its page and counts the transfer among its own.
HRESULT BindThroughHost(IBindHost& host, const std::string& name, IBindStatusCallback* callback,
                        ComPtr<IStream>& stream) {
  ComPtr<IBindCtx> context;
  HRESULT status = CreateBindCtx(0, context.Put());
  if (FAILED(status)) return status;
  ComPtr<IMoniker> moniker;
  status = host.CreateMoniker(ToWide(name).data(), context.Get(), moniker.Put(), 0);
  if (FAILED(status)) return status;
  return host.MonikerBindToStorage(moniker.Get(), context.Get(), callback, IID_IStream,
                                   stream.PutVoid());
}

// Without a page, a relative name can only mean a file below the current folder.
HRESULT BindDirectly(const std::string& name, IBindStatusCallback* callback,
                     ComPtr<IStream>& stream) {
  const bool isFile = name.find("://") == std::string::npos && FileExists(name);
  const std::wstring url = isFile ? std::filesystem::absolute(ToWide(name)).native() : ToWide(name);
  ComPtr<IBindCtx> context;
  HRESULT status = CreateAsyncBindCtx(0, callback, nullptr, context.Put());
  if (FAILED(status)) return status;
  ComPtr<IMoniker> moniker;
  status = CreateURLMoniker(nullptr, url.c_str(), moniker.Put());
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
  IUnknown* Self() { return static_cast<IBindStatusCallback*>(this); }
  void Receive(IStream& stream);
  bool Store(IStream& stream);
  void Finish(HRESULT result);

  ModuleLock lock_;
  Listener* listener_;  // null once the transfer is over, in either way
  const std::uint64_t sizeLimit_;
  bool abandoned_ = false;
  ComPtr<IBinding> binding_;
  std::unique_ptr<CTempFile> file_;

  // To some monikers an error page, or a connection that closes early, is a success.
  DWORD httpStatus_ = 0;
  std::uint64_t announced_ = 0;
  std::uint64_t received_ = 0;

  // The read that takes the last bytes may report the end before it returns them.
  bool reading_ = false;
  std::optional<HRESULT> resultWhileReading_;
};

void CDrawingPathProperty::CTransfer::Run(const std::string& name, IOleClientSite* site) {
  ComPtr<IStream> stream;
  const auto host = QueryService<IBindHost>(site, IID_IBindHost);
  const HRESULT status =
      host ? BindThroughHost(*host.Get(), name, this, stream) : BindDirectly(name, this, stream);
  if (SUCCEEDED(status) && (binding_ || status == MK_S_ASYNCHRONOUS)) return;

  // A host may answer with a plain moniker, which gives its stream at once and makes no calls.
  if (stream) Receive(*stream.Get());
  Finish(stream ? status : E_FAIL);
}

void CDrawingPathProperty::CTransfer::Abandon() {
  abandoned_ = true;
  listener_ = nullptr;
  file_.reset();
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
    const ComPtr<IStream> stream(medium->pstm);
    Receive(*stream.Get());
    return S_OK;
  });
}

STDMETHODIMP CDrawingPathProperty::CTransfer::OnStopBinding(HRESULT result, LPCWSTR) {
  return Guarded(Self(), [&] {
    binding_.Reset();
    if (reading_) {
      resultWhileReading_ = result;
    } else {
      Finish(result);
    }
    return S_OK;
  });
}

void CDrawingPathProperty::CTransfer::Receive(IStream& stream) {
  if (listener_ == nullptr || reading_) return;
  reading_ = true;
  const bool stored = Store(stream);
  reading_ = false;

  if (!stored) return Abandon();
  if (resultWhileReading_) return Finish(*resultWhileReading_);
  if (listener_ != nullptr) listener_->OnDownloadProgress();
}

// Takes all there is, since no further call comes until the stream has run dry.
bool CDrawingPathProperty::CTransfer::Store(IStream& stream) {
  if (!file_) file_ = CTempFile::Create();
  std::uint8_t block[kBlockSize];
  for (;;) {
    ULONG length = 0;
    const HRESULT status = stream.Read(block, kBlockSize, &length);
    if (FAILED(status) && status != E_PENDING) return false;
    if (received_ + length > sizeLimit_) return false;
    if (!file_ || !file_->Write({block, length})) return false;
    received_ += length;
    if (status != S_OK || length == 0) return true;
  }
}

void CDrawingPathProperty::CTransfer::Finish(HRESULT result) {
  if (listener_ == nullptr) return;
  if (FAILED(result) || httpStatus_ >= kFirstHttpError || received_ < announced_) return Abandon();
  if (!file_) file_ = CTempFile::Create();
  if (!file_) return Abandon();
  file_->Close();
  std::exchange(listener_, nullptr)->OnDownloadComplete(std::move(file_));
}

DrawingNameKind KindOfDrawingName(std::string_view name, bool besidePage) {
  if (IsDeviceName(name)) return DrawingNameKind::kRefused;
  if (name.empty()) return DrawingNameKind::kFile;
  const bool isUrl = HasUrlScheme(name) || name.find('/') != std::string_view::npos ||
                     (besidePage && !StampOf(std::string(name)).exists);
  return isUrl ? DrawingNameKind::kDownload : DrawingNameKind::kFile;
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
