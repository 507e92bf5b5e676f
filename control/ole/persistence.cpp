#include "control/ole/persistence.h"

#include <cstdint>

#include "control/ole/facets.h"
#include "platform/byte_writer.h"

// A stream holds the values in the order of the exchange, little-endian: a short or a flag in two
// bytes, a long in four, a text as a 32-bit count and that many UTF-16 units.
namespace korvo {
namespace {

constexpr wchar_t kStreamName[] = L"Contents";
constexpr std::uint32_t kLongestText = 1 << 20;

class CReset final : public CPropExchange {
 public:
  bool IsLoading() const override { return true; }
};

class CStreamReader final : public CPropExchange {
 public:
  explicit CStreamReader(IStream& stream) : stream_(stream) {}
  bool IsLoading() const override { return true; }

 private:
  std::optional<Variant> Read(const wchar_t*, VARTYPE type) override {
    const Variant value = type == VT_BSTR ? Variant(ReadText())
                          : type == VT_I4 ? Variant(ReadNumber<long>())
                                          : Variant(ReadNumber<short>());
    return SUCCEEDED(Status()) ? std::optional(value) : std::nullopt;
  }

  template <typename Number>
  Number ReadNumber() {
    Number number = 0;
    ReadBytes(&number, sizeof number);
    return number;
  }

  std::string ReadText() {
    const auto length = ReadNumber<std::uint32_t>();
    if (length > kLongestText) Fail(STG_E_DOCFILECORRUPT);
    if (length == 0 || FAILED(Status())) return {};
    std::wstring text(length, L'\0');
    ReadBytes(text.data(), length * sizeof(wchar_t));
    return ToNarrow(text.c_str());
  }

  void ReadBytes(void* bytes, ULONG size) {
    ULONG count = 0;
    const HRESULT status = stream_.Read(bytes, size, &count);
    if (FAILED(status) || count != size) Fail(FAILED(status) ? status : STG_E_READFAULT);
  }

  IStream& stream_;
};

class CStreamWriter final : public CPropExchange {
 public:
  bool IsLoading() const override { return false; }
  ByteSpan Bytes() const { return bytes_.View(); }

 private:
  void Write(const wchar_t*, const Variant& value) override {
    if (value.vt == VT_BSTR) {
      const UINT length = SysStringLen(value.bstrVal);
      if (length > kLongestText) Fail(STG_E_CANTSAVE);
      bytes_.U32(length).Bytes(
          {reinterpret_cast<const std::uint8_t*>(value.bstrVal), length * sizeof(wchar_t)});
    } else if (value.vt == VT_I4) {
      bytes_.I32(value.lVal);
    } else {
      bytes_.I16(value.As<short>().value_or(0));
    }
  }

  ByteWriter bytes_;
};

class CBagReader final : public CPropExchange {
 public:
  CBagReader(IPropertyBag& bag, IErrorLog* log) : bag_(bag), log_(log) {}
  bool IsLoading() const override { return true; }

 private:
  std::optional<Variant> Read(const wchar_t* name, VARTYPE type) override {
    Variant value;
    value.vt = type;
    if (FAILED(bag_.Read(name, &value, log_))) return std::nullopt;
    return value;
  }

  IPropertyBag& bag_;
  IErrorLog* log_;
};

class CBagWriter final : public CPropExchange {
 public:
  explicit CBagWriter(IPropertyBag& bag) : bag_(bag) {}
  bool IsLoading() const override { return false; }

 private:
  void Write(const wchar_t* name, const Variant& value) override {
    Variant writable = value;
    if (const HRESULT status = bag_.Write(name, &writable); FAILED(status)) Fail(status);
  }

  IPropertyBag& bag_;
};

}  // namespace

IUnknown* CPersistence::FindInterface(REFIID id) {
  return Facet::FindInterface(id == IID_IPersist ? IID_IPersistStreamInit : id);
}

STDMETHODIMP CPersistence::GetClassID(CLSID* classId) {
  return Return(classId, control_.GetClassID());
}

STDMETHODIMP CPersistence::IsDirty() {
  return control_.IsModified() ? S_OK : S_FALSE;
}

STDMETHODIMP CPersistence::InitNew() {
  return LoadFrom(CReset());
}

STDMETHODIMP CPersistence::Load(IStream* stream) {
  return stream != nullptr ? LoadFrom(CStreamReader(*stream)) : E_POINTER;
}

STDMETHODIMP CPersistence::Save(IStream* stream, BOOL clearDirty) {
  if (stream == nullptr) return E_POINTER;
  return Guarded([&] {
    CStreamWriter writer;
    control_.DoPropExchange(writer);
    if (FAILED(writer.Status())) return writer.Status();
    const auto size = static_cast<ULONG>(writer.Bytes().size());
    ULONG written = 0;
    const HRESULT status = stream->Write(writer.Bytes().data(), size, &written);
    return EndSave(SUCCEEDED(status) && written != size ? STG_E_MEDIUMFULL : status, clearDirty);
  });
}

STDMETHODIMP CPersistence::GetSizeMax(ULARGE_INTEGER* size) {
  if (size == nullptr) return E_POINTER;
  return Guarded([&] {
    CStreamWriter writer;
    control_.DoPropExchange(writer);
    size->QuadPart = writer.Bytes().size();
    return S_OK;
  });
}

STDMETHODIMP CPersistence::Load(IStorage* storage) {
  if (storage == nullptr) return E_POINTER;
  ComPtr<IStream> stream;
  const HRESULT status =
      storage->OpenStream(kStreamName, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, stream.Put());
  return FAILED(status) ? status : Load(stream.Get());
}

STDMETHODIMP CPersistence::Save(IStorage* storage, BOOL sameAsLoad) {
  if (storage == nullptr) return E_POINTER;
  ComPtr<IStream> stream;
  const HRESULT status = storage->CreateStream(
      kStreamName, STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE, 0, 0, stream.Put());
  return FAILED(status) ? status : Save(stream.Get(), sameAsLoad);
}

// A new storage ends a "Save As": it is the control's own from now on, and is up to date.
STDMETHODIMP CPersistence::SaveCompleted(IStorage* newStorage) {
  return Guarded([&] {
    if (newStorage != nullptr) control_.SetModifiedFlag(false);
    if (!control_.IsModified()) control_.Parts().embedding.NotifySaved();
    return S_OK;
  });
}

STDMETHODIMP CPersistence::Load(IPropertyBag* bag, IErrorLog* log) {
  return bag != nullptr ? LoadFrom(CBagReader(*bag, log)) : E_POINTER;
}

STDMETHODIMP CPersistence::Save(IPropertyBag* bag, BOOL clearDirty, BOOL) {
  if (bag == nullptr) return E_POINTER;
  return Guarded([&] {
    CBagWriter writer(*bag);
    control_.DoPropExchange(writer);
    return EndSave(writer.Status(), clearDirty);
  });
}

HRESULT CPersistence::LoadFrom(CPropExchange&& source) {
  return Guarded([&] {
    control_.DoPropExchange(source);
    control_.SetModifiedFlag(false);
    control_.NotifyPropertyChanged(DISPID_UNKNOWN);
    return source.Status();
  });
}

HRESULT CPersistence::EndSave(HRESULT status, bool clearDirty) {
  if (SUCCEEDED(status) && clearDirty) control_.SetModifiedFlag(false);
  return status;
}

}  // namespace korvo
