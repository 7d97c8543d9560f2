#pragma once
// A base cipher for the tests of the users-database tables whose records
// hold enciphered texts: one AES key per sensitivity, the same at every
// level, given to a table with SetChiffreurBase.

#include <cstdint>

#include "database/clientserveur/ChiffrementChainesBase.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"

namespace vx::tests {

class TChiffreurTablesUTI
    : public Implements<TObjetInterfacable, IFournisseurChiffreurs, IChiffreurBase> {
public:
    PChiffreur ChiffreurNormal(bool) override { return FNormal; }
    PChiffreur ChiffreurSensible(bool) override { return FSensible; }
    void AffecterGestionSecret(PGestionSecret) override {}
    PGestionSecret GestionSecret() override { return nullptr; }
    bool RechiffrementNecessaire() override { return false; }
    PChiffreur ChiffreurSelonNiveau(int, int AGenre) override {
        return AGenre == kGenreSensible ? FSensible : FNormal;
    }
    void OublierChiffreursStockes() override {}
    Octets DechiffrerBloc(const Octets& AOctets, int, int AGenre) override {
        return ChiffreurSelonNiveau(0, AGenre)->Dechiffrer(AOctets);
    }
    Octets ChiffrerBloc(const Octets& AOctets, int AGenre) override {
        return ChiffreurSelonNiveau(0, AGenre)->Chiffrer(AOctets);
    }

private:
    PChiffreur FNormal = CreerChiffreurAES(Octets(32, 1), Octets(16, 2));
    PChiffreur FSensible = CreerChiffreurAES(Octets(32, 3), Octets(16, 4));
};

}  // namespace vx::tests
