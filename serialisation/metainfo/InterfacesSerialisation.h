#pragma once
// The interfaces of the serialisation layer that travel as type names
// (the instanciator of serialisable objects and the interfaces of the
// formats of serialisation): registered in the meta-information registry
// when it is created, before anything can be read.

namespace vx {

class TListeMetaInfo;

void EnregistrerInterfacesSerialisation(TListeMetaInfo& AListe);

}  // namespace vx
