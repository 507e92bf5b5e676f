/*
 * Lets a host connect sinks to a control and calls them when something happens. A container object
 * offers two connection points, one for events and one for property changes; each keeps a list of
 * sinks under cookies. Fire, NotifyChanged and RequestEdit walk these lists through ForEachSink,
 * which works on a copy because a sink may connect or disconnect during the call. Enumerators also
 * work on copies, so later changes don't disturb them.
 */
#include "control/ole/event_source.h"

#include <algorithm>

#include "platform/win32/com/dispatch_client.h"

namespace korvo {
namespace {

// The parameter is a copy with a reference of its own. Detach passes that reference to the caller,
// who must release it, while the list keeps its own.
IConnectionPoint* HandOut(ComPtr<IConnectionPoint> point) {
  return point.Detach();
}

CONNECTDATA HandOut(CConnectionPoint::Connection connection) {
  return {connection.sink.Detach(), connection.cookie};
}

// An IEnum... interface over a copy of a list.
template <typename Interface, typename Item>
class CEnumerator final : public ComObject<Interface> {
 public:
  using Element = decltype(HandOut(std::declval<Item>()));

  static HRESULT Create(std::vector<Item> items, std::size_t position, Interface** result) {
    if (result == nullptr) return E_POINTER;
    *result = new CEnumerator(std::move(items), position);
    return S_OK;
  }

  STDMETHODIMP Next(ULONG count, Element* elements, ULONG* fetchedCount) override {
    // COM lets the caller omit the count only when asking for a single element, where the result
    // code alone tells whether one was fetched.
    if (elements == nullptr || (fetchedCount == nullptr && count != 1)) return E_POINTER;
    ULONG fetched = 0;
    while (fetched < count && position_ < items_.size()) {
      elements[fetched++] = HandOut(items_[position_++]);
    }
    if (fetchedCount != nullptr) *fetchedCount = fetched;
    // With two items left, Next(3) fetches two and answers S_FALSE.
    return fetched == count ? S_OK : S_FALSE;
  }

  STDMETHODIMP Skip(ULONG count) override {
    // position_ never exceeds the size, so the subtraction can't wrap. With one item left, Skip(5)
    // moves by one and answers S_FALSE.
    const std::size_t skipped = std::min<std::size_t>(count, items_.size() - position_);
    position_ += skipped;
    return skipped == count ? S_OK : S_FALSE;
  }

  STDMETHODIMP Reset() override {
    position_ = 0;
    return S_OK;
  }

  STDMETHODIMP Clone(Interface** copy) override {
    // The copy starts where this one stands, and the two then advance independently.
    return Guarded(this, [&] { return Create(items_, position_, copy); });
  }

 private:
  CEnumerator(std::vector<Item> items, std::size_t position)
      : items_(std::move(items)), position_(position) {}

  // Holds the module for as long as a host keeps the enumerator, which may outlast the control.
  ModuleLock lock_;
  std::vector<Item> items_;
  std::size_t position_;
};

}  // namespace

// Replaces the facet's version, which would answer for the whole control: a connection point has
// an identity of its own. Its references still count towards the control, so holding a point keeps
// the control alive.
STDMETHODIMP CConnectionPoint::QueryInterface(REFIID id, void** result) {
  return AnswerQuery(InterfaceOf<IUnknown, IConnectionPoint>(this, id), result);
}

STDMETHODIMP CConnectionPoint::GetConnectionInterface(IID* id) {
  return Return(id, id_);
}

STDMETHODIMP CConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
  return Query<IConnectionPointContainer>(control_.Identity()).CopyTo(container);
}

STDMETHODIMP CConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
  if (sink == nullptr || cookie == nullptr) return E_POINTER;
  *cookie = 0;
  return Guarded([&] {
    ComPtr<IUnknown> outgoing;
    // A sink for events may know only IDispatch, so it is asked for that once it has refused the
    // specific interface. For property changes both identifiers are the same.
    if (FAILED(sink->QueryInterface(id_, outgoing.PutVoid())) &&
        FAILED(sink->QueryInterface(baseId_, outgoing.PutVoid()))) {
      return CONNECT_E_CANNOTCONNECT;
    }
    // The first cookie is 1, so the 0 stored above stands for no connection.
    connections_.push_back({++lastCookie_, outgoing});
    return Return(cookie, lastCookie_);
  });
}

STDMETHODIMP CConnectionPoint::Unadvise(DWORD cookie) {
  return Guarded([&] {
    const auto connection = Find(cookie);
    if (connection == connections_.end()) return CONNECT_E_NOCONNECTION;
    // Released once the list is whole again.
    const ComPtr<IUnknown> sink = connection->sink;
    connections_.erase(connection);
    return S_OK;
  });
}

STDMETHODIMP CConnectionPoint::EnumConnections(IEnumConnections** connections) {
  return Guarded([&] {
    return CEnumerator<IEnumConnections, Connection>::Create(connections_, 0, connections);
  });
}

auto CConnectionPoint::Find(DWORD cookie) const -> std::vector<Connection>::const_iterator {
  return std::find_if(connections_.begin(), connections_.end(),
                      [&](const Connection& connection) { return connection.cookie == cookie; });
}

CEventSource::CEventSource(COleControl& control)
    : Facet(control),
      events_(control, control.Class().eventsId, IID_IDispatch),
      propertyChanges_(control, IID_IPropertyNotifySink, IID_IPropertyNotifySink) {}

void CEventSource::Freeze(bool freeze) {
  // Two freezes and one thaw leave a count of 1, still frozen. A thaw too many stays at 0, so the
  // next freeze takes effect.
  freezeCount_ = std::max(0, freezeCount_ + (freeze ? 1 : -1));
}

void CEventSource::Fire(DISPID event, const std::vector<Variant>& arguments) const {
  // Events fired while frozen are dropped, not kept for later. Property notifications don't look
  // at this count.
  if (freezeCount_ > 0) return;
  events_.ForEachSink<IDispatch>([&](IDispatch* sink) {
    DispatchClient(ComPtr(sink)).Invoke(event, DISPATCH_METHOD, arguments);
  });
}

void CEventSource::NotifyChanged(DISPID property) const {
  propertyChanges_.ForEachSink<IPropertyNotifySink>(
      [&](IPropertyNotifySink* sink) { sink->OnChanged(property); });
}

bool CEventSource::RequestEdit(DISPID property) const {
  bool allowed = true;
  propertyChanges_.ForEachSink<IPropertyNotifySink>([&](IPropertyNotifySink* sink) {
    // Only S_FALSE refuses; an error code counts as consent. After the first refusal the remaining
    // sinks are no longer asked.
    allowed = allowed && sink->OnRequestEdit(property) != S_FALSE;
  });
  return allowed;
}

STDMETHODIMP CEventSource::EnumConnectionPoints(IEnumConnectionPoints** points) {
  return Guarded([&] {
    return CEnumerator<IEnumConnectionPoints, ComPtr<IConnectionPoint>>::Create(
        {&events_, &propertyChanges_}, 0, points);
  });
}

STDMETHODIMP CEventSource::FindConnectionPoint(REFIID id, IConnectionPoint** point) {
  for (CConnectionPoint* const candidate : {&events_, &propertyChanges_}) {
    if (candidate->Id() == id) return ComPtr<IConnectionPoint>(candidate).CopyTo(point);
  }
  return Refuse(point, CONNECT_E_NOCONNECTION);
}

}  // namespace korvo
