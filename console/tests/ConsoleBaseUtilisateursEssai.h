#pragma once
// The console over its copy of the test server's users base, for the
// users screens' tests: the console's administrative sessions and the
// current one (the one the copy reads), the copy marked loaded and given to
// the console's base management; and, for the screens that show boxes, the
// boxes noted with their questions answered Boites->Reponse.
//
//   class MonTest : public AvecConsoleEssai<AvecBoitesEssai<
//                       TestServeurEssaiBaseUtilisateursAvecSessions>> {
//   protected:
//       MonTest() : AvecConsoleEssai(kIdSession) {}
//   };
//   TEST_F(MonTest, ...) {
//       ...users created through S<IServiceUtilisateur>()...
//       OuvrirSessions(durand);  // the console and the server's calls as Durand
//   }

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "console/tests/DialogueServeurUtilisateursEssai.h"
#include "console/tests/SessionsConsoleEssai.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/messages/PileGestionMessageSimple.h"
#include "users/sessionutilisateur/GestionSessionCourante.h"

namespace vx::essai {

// TBase: TestServeurEssaiBaseUtilisateurs or one derived from it. The boxes
// go to Boites from SetUp to TearDown.
template <class TBase>
class AvecBoitesEssai : public TBase {
protected:
    void SetUp() override {
        TBase::SetUp();
        if (this->HasFatalFailure()) return;
        FPile = Creer<TPileGestionMessageSimple>(Boites.get());
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IPileGestionMessageSimple::IID}, static_cast<IPileGestionMessageSimple*>(FPile.get()));
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        TBase::TearDown();
    }

    // The boxes' titles and texts since the last call.
    std::vector<std::pair<std::string, std::string>> Vues() {
        std::vector<std::pair<std::string, std::string>> v;
        for (const auto& b : Boites->Boites) v.emplace_back(b.Titre, b.Texte);
        Boites->Boites.clear();
        return v;
    }

    RefPtr<TBoitesRepondues> Boites = Creer<TBoitesRepondues>();

private:
    RefPtr<TPileGestionMessageSimple> FPile;
};

// TBase: TestServeurEssaiBaseUtilisateurs or one derived from it (with
// sessions for OuvrirSessions). The console's sessions are dropped before
// the server goes.
template <class TBase>
class AvecConsoleEssai : public TBase {
protected:
    explicit AvecConsoleEssai(TGUID AIdSession) : Console(AIdSession) {
        this->SessionConsole = RefPtr<IAccesseurLectureSessionCourante>(Courante.get());
    }
    void SetUp() override {
        TBase::SetUp();
        if (this->HasFatalFailure()) return;
        this->B().SetBaseChargee(true);
        Gestion->Remplacer(&this->B());
    }
    void TearDown() override {
        Courante->SetSessionCourante(nullptr);
        Console.Sessions.clear();
        TBase::TearDown();
    }

    // The console's current session: that user's, as the copy knows him.
    void ConnecterConsole(std::uint32_t AUtilisateur) {
        TypeUtilisateur u;
        this->B().Utilisateur->LireExistant(AUtilisateur, u);
        Courante->SetSessionCourante(Console.Ouvrir(u).get());
    }
    // Once the copy caught up: the console as AUtilisateur, the server's
    // calls as AServeur's (the same user unless said).
    void OuvrirSessions(std::uint32_t AUtilisateur, std::uint32_t AServeur = 0) {
        this->Synchroniser();
        this->EnSessionDe(this->IdentDe(AServeur ? AServeur : AUtilisateur));
        ConnecterConsole(AUtilisateur);
    }

    RefPtr<TGestionSessionCourante> Courante = Creer<TGestionSessionCourante>();
    tests::TSessionsConsoleEssai Console;
    RefPtr<tests::TGestionBaseEssai>& Gestion = Console.Gestion;
};

}  // namespace vx::essai
