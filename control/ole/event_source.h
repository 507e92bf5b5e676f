#pragma once

#include <vector>

#include "control/ole/facet.h"

namespace korvo {

// The sinks of one outgoing interface. It lives as long as its control but is an object apart.
class CConnectionPoint final : public Facet<IConnectionPoint> {
 public:
  struct Connection {
    DWORD cookie;
    ComPtr<IUnknown> sink;  // the outgoing interface
  };

  // A sink that does not know `id` is asked for `baseId`.
  CConnectionPoint(COleControl& control, REFIID id, REFIID baseId)
      : Facet(control), id_(id), baseId_(baseId) {}

  REFIID Id() const { return id_; }

  // Sinks may come and go meanwhile; one that has gone is not called.
  template <typename Sink>
  void ForEachSink(auto call) const {
    // A handler may leave the arithmetic as its own runtime likes it.
    const ScopedFloatingPoint arithmetic;
    for (const Connection& connection : std::vector(connections_)) {
      if (Find(connection.cookie) != connections_.end()) {
        call(static_cast<Sink*>(connection.sink.Get()));
      }
    }
  }

  STDMETHODIMP QueryInterface(REFIID id, void** result) override;

  // IConnectionPoint
  STDMETHODIMP GetConnectionInterface(IID* id) override;
  STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override;
  STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
  STDMETHODIMP Unadvise(DWORD cookie) override;
  STDMETHODIMP EnumConnections(IEnumConnections** connections) override;

 private:
  std::vector<Connection>::const_iterator Find(DWORD cookie) const;

  IID id_;
  IID baseId_;
  std::vector<Connection> connections_;
  DWORD lastCookie_ = 0;
};

// What a control tells its host: events, and changes of properties.
class CEventSource final : public Facet<IConnectionPointContainer> {
 public:
  explicit CEventSource(COleControl& control);

  // Calls nest.
  void Freeze(bool freeze);
  void Fire(DISPID event, const std::vector<Variant>& arguments) const;
  void NotifyChanged(DISPID property) const;
  // Whether no sink objects to a change.
  bool RequestEdit(DISPID property) const;

  // IConnectionPointContainer
  STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override;
  STDMETHODIMP FindConnectionPoint(REFIID id, IConnectionPoint** point) override;

 private:
  CConnectionPoint events_;
  CConnectionPoint propertyChanges_;
  int freezeCount_ = 0;
};

}  // namespace korvo
