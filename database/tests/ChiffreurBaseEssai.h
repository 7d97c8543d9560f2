#pragma once
// A base's cipher for tests: one AES cipher per sensitivity, the same at
// every level, with fixed keys.

#include "foundation/objects/ObjetInterfacable.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "transport/chiffrement/Type_ChiffrementBase.h"

namespace vx::tests {

class TChiffreurBaseEssai
    : public Implements<TObjetInterfacable, IFournisseurChiffreurs, IChiffreurBase> {
public:
    PChiffreur Normal = CreerChiffreurAES(Octets(32, 1), Octets(16, 2));
    PChiffreur Sensible = CreerChiffreurAES(Octets(32, 3), Octets(16, 4));

    PChiffreur ChiffreurNormal(bool) override { return Normal; }
    PChiffreur ChiffreurSensible(bool) override { return Sensible; }
    void AffecterGestionSecret(PGestionSecret) override {}
    PGestionSecret GestionSecret() override { return nullptr; }
    bool RechiffrementNecessaire() override { return false; }
    PChiffreur ChiffreurSelonNiveau(int, int AGenre) override {
        return AGenre == kGenreSensible ? Sensible : Normal;
    }
    void OublierChiffreursStockes() override {}
    Octets DechiffrerBloc(const Octets& AOctets, int, int AGenre) override {
        return ChiffreurSelonNiveau(0, AGenre)->Dechiffrer(AOctets);
    }
    Octets ChiffrerBloc(const Octets& AOctets, int AGenre) override {
        return ChiffreurSelonNiveau(0, AGenre)->Chiffrer(AOctets);
    }
};

}  // namespace vx::tests
