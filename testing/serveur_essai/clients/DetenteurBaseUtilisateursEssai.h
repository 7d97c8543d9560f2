#pragma once
// A console's users base as the login manager sees it
// (IGestionNetBaseUtilisateurs) over a base and its engine held elsewhere
// (a copy of the test server's base): the download of the login reads into
// it; it keeps no file. Counts the downloads read.

#include <utility>

#include "foundation/core/Exception.h"
#include "users/base/IGestionBaseUtilisateurs.h"
#include "users/fichier/FluxBaseUtilisateurs.h"

namespace vx::essai {

class TDetenteurBaseUtilisateursEssai
    : public Implements<TObjetInterfacable, IGestionNetBaseUtilisateurs> {
public:
    TDetenteurBaseUtilisateursEssai(TBaseXiUTI& ABase, TNetBaseUTI& AMoteur)
        : FBase(ABase), FMoteur(AMoteur) {}

    int Lectures = 0;
    // The next read fails as an unreadable stream would.
    bool EchouerLecture = false;

    RefPtr<IInformationApplication> GetInformationApplication() override { return nullptr; }
    TBaseXiUTI* GetBaseUTI() override { return &FBase; }
    bool GetBaseSecondaireCreee() override { return false; }
    bool GetLectureSeule() override { return false; }
    TNetBaseUTI* GetNetBaseUTI() override { return &FMoteur; }
    String GetCheminFichier() override { return {}; }
    void SetCheminFichier(const String&) override {}
    TGestionnaireInvocateursMultiples* GetGestionEvenements() override { return nullptr; }
    void CreerBase() override {}
    void LibererBase() override {}
    std::unique_ptr<TBaseXiUTI> DetacherBase() override { return nullptr; }
    void CreerBaseSecondaire(TPaireBaseUTI&) override {}
    std::uint8_t Ouvrir(bool, bool, bool) override { return 0; }
    void EcrireDansFlux(TStream& AFlux) override { EcrireBaseUtilisateursDansFlux(FMoteur, AFlux); }
    void LireDepuisFlux(TStream& AFlux) override {
        if (std::exchange(EchouerLecture, false)) throw Exception(u"Flux illisible");
        LireBaseUtilisateursDepuisFlux(FMoteur, AFlux);
        ++Lectures;
    }
    bool Remplacer(const String&) override { return false; }
    bool ImporterFichier(const String&) override { return false; }
    bool Enregistrer() override { return false; }
    TStream* GetFluxFormateur() override { return nullptr; }

private:
    TBaseXiUTI& FBase;
    TNetBaseUTI& FMoteur;
};

}  // namespace vx::essai
