#pragma once

#include "tools/host/site.h"

#include <servprov.h>

namespace korvo::test {

// The site of a container that offers one service, as a browser offers many.
class CServiceSite final : public host::CSite {
 public:
  CServiceSite(HWND window, REFIID id, IUnknown* service)
      : CSite(window), provider_(MakeComObject<CProvider>(id, service)) {}

 private:
  class CProvider final : public ComObject<IServiceProvider> {
   public:
    CProvider(REFIID id, IUnknown* service) : id_(id), service_(service) {}

    STDMETHODIMP QueryService(REFGUID service, REFIID, void** result) override {
      return AnswerQuery(service == id_ ? service_.Get() : nullptr, result);
    }

   private:
    IID id_;
    ComPtr<IUnknown> service_;
  };

  IUnknown* FindInterface(REFIID id) override {
    return id == IID_IServiceProvider ? provider_.Get() : CSite::FindInterface(id);
  }

  ComPtr<CProvider> provider_;
};

// For HostOptions::makeSite.
inline auto SiteOffering(IID id, ComPtr<IUnknown> service) {
  return [id, service](HWND window) {
    return ComPtr<host::CSite>(MakeComObject<CServiceSite>(window, id, service.Get()).Get());
  };
}

}  // namespace korvo::test
