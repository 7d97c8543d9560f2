#pragma once
// An access attachment that grants nothing and notes nothing, always
// chosen and available, under the caption and file name given; IAutres:
// more interfaces a test's class derived from it implements. No test
// framework here: the showcase shows it too.
//
//   class TPieceAccesSelecteur : public TPieceAccesInerte<ISelecteurUtilisateur> {...};

#include <cstdint>
#include <utility>

#include "support/courrier/CourrierAssistanceUtile.h"

namespace vx::tests {

template <class... IAutres>
class TPieceAccesInerte
    : public Implements<TObjetInterfacable, IPieceJointeInfosAccesBaseClient, IAutres...> {
public:
    TPieceAccesInerte(String ALibelle, String ANomFichier)
        : FLibelle(std::move(ALibelle)), FNomFichier(std::move(ANomFichier)) {}
    bool EstSelectionnee() override { return true; }
    void SetSelectionnee(bool) override {}
    bool EstDisponible() override { return true; }
    bool EstPieceJointeSimple() override { return false; }
    String GetLibelle() override { return FLibelle; }
    String GetNomFichier() override { return FNomFichier; }
    bool EcrireDansFlux(TStream&) override { return false; }
    void SetNomDemandeur(const String&) override {}
    void SetDescription(const String&) override {}
    void SetNbJours(std::int32_t) override {}
    void AutoriserAccesEnTantQueMoiMeme() override {}
    void RefuserAccesEnTantQueMoiMeme() override {}
    void AutoriserAccesAutresPersonnes() override {}
    void RefuserAccesAutresPersonnes() override {}
    bool AvecAutresPersonnes() override { return false; }

private:
    String FLibelle;
    String FNomFichier;
};

}  // namespace vx::tests
