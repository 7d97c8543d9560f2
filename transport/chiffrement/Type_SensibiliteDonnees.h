#pragma once
// IFournisseurChiffreurs: where the enciphered texts of a record database
// (Type_ChaineChiffree.h) get their cipher. Normal data and data classed as
// sensitive each have one; while a database changes its secret, the cipher
// under which the stored values were written (ADonneesStockees True)
// differs from the one values are written under from now on (False).

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "transport/chiffrement/I_Chiffreur.h"
#include "transport/chiffrement/Type_SensibiliteDonnees.vxd.h"

namespace vx {

VX_RESOURCESTRING(Type_SensibiliteDonnees_RS_AppelHorsDePropos, u"Appel hors de propos");

class IFournisseurChiffreurs : public IInterface {
public:
    static constexpr TGUID IID = Guid("{721658EA-D3EE-40C4-AFBF-AF89CE610F62}");

    virtual PChiffreur ChiffreurNormal(bool ADonneesStockees) = 0;
    virtual PChiffreur ChiffreurSensible(bool ADonneesStockees) = 0;
};

using PFournisseurChiffreurs = RefPtr<IFournisseurChiffreurs>;

// A provider of one cipher for normal data, stored or not. It has no cipher
// for sensitive data: asking for it raises Exception "Appel hors de propos".
class TFournisseurChiffreurNormale : public Implements<TObjetInterfacable, IFournisseurChiffreurs> {
public:
    explicit TFournisseurChiffreurNormale(PChiffreur AChiffreur)
        : FChiffreur(std::move(AChiffreur)) {}

    PChiffreur ChiffreurNormal(bool ADonneesStockees) override;
    PChiffreur ChiffreurSensible(bool ADonneesStockees) override;

private:
    PChiffreur FChiffreur;
};

}  // namespace vx
