#pragma once
// The services every local peer serves itself (managing the proxies a
// client gets, checking application constraints,
// invocation/servicesintegres/). A peer that connects calls the routine
// registered here, which adds them to the peer's proxies list; by default
// CreerServicesIntegres. Tests that want a bare peer register none. Defined
// beside the services (invocation/servicesintegres/ServicesIntegres.cpp):
// they stand on the peer, not the peer on them.

#include "invocation/proxies/ProxyServiceInvocable.h"
#include "invocation/routage/IInterlocuteur.h"
#include "serialisation/formats/IFormatter.h"

namespace vx {

using TCreationServicesIntegres = void (*)(IInterlocuteur& AInterlocuteur,
                                           TypeClasseFormatSerialisation AClasseFS);

// Registers the routine (nullptr: none); returns the previous one.
TCreationServicesIntegres DefinirCreationServicesIntegres(TCreationServicesIntegres ACreation);
TCreationServicesIntegres CreationServicesIntegres();

// Whether the request APeer is serving may call AProxy's service: the rule
// the proxies-management service hands proxies out by, checked again when
// a request is executed (by default ServiceAccordeAuDemandeur, beside the
// services). nullptr: every request is executed.
using TControleAccesService = bool (*)(IInterlocuteur& APeer, IProxyServiceInvocable* AProxy);

// Registers the routine; returns the previous one.
TControleAccesService DefinirControleAccesService(TControleAccesService AControle);
TControleAccesService ControleAccesService();

}  // namespace vx
