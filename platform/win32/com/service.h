#pragma once

#include "platform/win32/com/com_ptr.h"

#include <servprov.h>

namespace korvo {

// What a container offers through a site under `id`, the identifier of `Interface`: as a service,
// or else as an interface of the site itself. Null when there is no site or no such offer.
template <typename Interface>
ComPtr<Interface> QueryService(IUnknown* site, REFIID id) {
  ComPtr<Interface> service;
  if (const auto provider = Query<IServiceProvider>(site)) {
    provider->QueryService(id, id, service.PutVoid());
  }
  if (!service && site != nullptr) site->QueryInterface(id, service.PutVoid());
  return service;
}

}  // namespace korvo
