#include "serialisation/contexte/ContexteSerialisation.h"

#include <utility>

#include "foundation/core/Exception.h"

namespace vx {

TContexteSerialisation::TContexteSerialisation(RefPtr<IContexteSerialisation> AParent)
    : Implements(true), FParent(std::move(AParent)) {}

TContexteSerialisation::~TContexteSerialisation() {
    FInterfaces.Clear();
    FObjets.Clear();
}

TObject* TContexteSerialisation::GetObjet(StringView ANom) {
    TObject* objet = nullptr;
    if (!TryGetObjet(ANom, objet)) throw Exception(ContexteSerialisation_RS_ElementIntrouvable);
    return objet;
}

void TContexteSerialisation::SetObjet(StringView ANom, TObject* AObjet) {
    if (AObjet)
        FObjets.AddOrSetValue(String(ANom), AObjet);
    else
        FObjets.Remove(String(ANom));
}

RefPtr<IInterface> TContexteSerialisation::GetInterfaceNommee(StringView ANom) {
    RefPtr<IInterface> interface;
    if (!TryGetInterfaceNommee(ANom, interface))
        throw Exception(ContexteSerialisation_RS_ElementIntrouvable);
    return interface;
}

void TContexteSerialisation::SetInterfaceNommee(StringView ANom,
                                                const RefPtr<IInterface>& AInterface) {
    if (AInterface)
        FInterfaces.AddOrSetValue(String(ANom), AInterface);
    else
        FInterfaces.Remove(String(ANom));
}

bool TContexteSerialisation::TryGetObjet(StringView ANom, TObject*& AObjet) {
    if (FObjets.TryGetValue(String(ANom), AObjet)) return true;
    if (FParent) return FParent->TryGetObjet(ANom, AObjet);
    AObjet = nullptr;
    return false;
}

bool TContexteSerialisation::TryGetInterfaceNommee(StringView ANom,
                                                   RefPtr<IInterface>& AInterface) {
    if (FInterfaces.TryGetValue(String(ANom), AInterface)) return true;
    if (FParent) return FParent->TryGetInterfaceNommee(ANom, AInterface);
    AInterface = nullptr;
    return false;
}

TContexteSerialisationMemorisationJeton::TContexteSerialisationMemorisationJeton(
    const RefPtr<IInterface>& AMemorisation)
    : TContexteSerialisation(nullptr) {
    SetInterfaceNommee(kNomMemorisation, AMemorisation);
}

}  // namespace vx
