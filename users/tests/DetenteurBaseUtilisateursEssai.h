#pragma once
// A holder of one bare users database and its engine, announcing each new
// pair and each release on its own events; the file and stream operations
// are not used by the tests that follow users databases through it.

#include "invocation/multiples/GestionnaireInvocateursMultiples.h"
#include "users/base/IGestionBaseUtilisateurs.h"
#include "users/evenements/EvenementsBaseUtilisateurs.h"

namespace vx::tests {

class TDetenteurBaseEssai : public Implements<TObjetInterfacable, IGestionNetBaseUtilisateurs> {
public:
    TGestionnaireInvocateursMultiples Evenements{geiAbandonner};

    RefPtr<IInformationApplication> GetInformationApplication() override { return nullptr; }
    TBaseXiUTI* GetBaseUTI() override { return FPaire.Base.get(); }
    bool GetBaseSecondaireCreee() override { return false; }
    bool GetLectureSeule() override { return false; }
    TNetBaseUTI* GetNetBaseUTI() override { return FPaire.NetBase.get(); }
    String GetCheminFichier() override { return {}; }
    void SetCheminFichier(const String&) override {}
    TGestionnaireInvocateursMultiples* GetGestionEvenements() override { return &Evenements; }
    void CreerBase() override {
        FPaire.Base = CreerBaseXi<TBaseXiUTI>(0, nullptr, nullptr, 2);
        FPaire.NetBase =
            RefPtr<TNetBaseUTI>(vx::Creer<TNetBaseUTI>(0, FPaire.Base.get(), nullptr, nullptr));
        AnnoncerCreationBaseUtilisateurs(Evenements, FPaire.Base.get(), FPaire.NetBase.get());
    }
    void LibererBase() override { DetacherBase(); }
    std::unique_ptr<TBaseXiUTI> DetacherBase() override {
        AnnoncerLiberationBaseUtilisateurs(Evenements, FPaire.Base.get(), FPaire.NetBase.get());
        FPaire.NetBase = nullptr;
        return std::move(FPaire.Base);
    }
    void CreerBaseSecondaire(TPaireBaseUTI&) override {}
    std::uint8_t Ouvrir(bool, bool, bool) override { return 0; }
    void EcrireDansFlux(TStream&) override {}
    void LireDepuisFlux(TStream&) override {}
    bool Remplacer(const String&) override { return false; }
    bool ImporterFichier(const String&) override { return false; }
    bool Enregistrer() override { return false; }
    TStream* GetFluxFormateur() override { return nullptr; }

    // Frees the engine alone, as a holder does first; the base stays.
    void LibererMoteurSeul() { FPaire.NetBase = nullptr; }

private:
    TPaireBaseUTI FPaire;
};

}  // namespace vx::tests
