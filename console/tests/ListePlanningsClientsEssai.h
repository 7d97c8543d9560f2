#pragma once
// What the tests of the plannings list share: the test server's web-server
// profile started on a users base of a few plannings, publications, users
// and groups (written to the file the server reads at its start), the
// console's copy of that base through the web server's entity, the list's
// content over it, the simple messages noted with the questions answered
// in turn, and the name prompt answered by the test.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "console/baseutilisateurs/GestionASBaseUTI.h"
#include "console/controleur/plannings/ContenuListePlanningsClients.h"
#include "console/controleur/plannings/FrameAS_ListePlanningsClients.h"
#include "console/tests/ExtensionsServeurHttpEssai.h"
#include "console/tests/ServeurHttpEntiteEssai.h"
#include "testing/DossierTemporaire.h"
#include "testing/serveur_essai/clients/ControleServeurEssai.h"
#include "testing/serveur_essai/serveurhttp/CommandesServeurHttpEssai.h"
#include "testing/serveur_essai/utilisateurs/FichierBaseUtilisateursEssai.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/controles/Fiche.h"
#include "users/base/BaseXiUTI.h"
#include "users/services/ServiceServeurSecondaire.vxd.h"

namespace vx::tests {

struct MessageNote {
    std::string Texte;
    std::string Titre;
    TypeMessageSimple Type;
    int Delai;  // 0: the box stays until answered
    bool operator==(const MessageNote&) const = default;
};

inline void PrintTo(const MessageNote& AMessage, std::ostream* AFlux) {
    *AFlux << "{" << AMessage.Texte << " | " << AMessage.Titre << " | "
           << static_cast<int>(AMessage.Type) << " | " << AMessage.Delai << "}";
}

// Notes every message; a question takes the next answer given (No when
// none is left).
class TMessagesRepondus : public Implements<TObjetInterfacable, IGestionMessageSimple> {
public:
    int AfficherMessage(bool, const String& AMessage, const String& ATitre, TypeMessageSimple AType,
                        TypeBoutonsMessageSimple, TControl*, bool, bool, std::uint8_t,
                        std::uint8_t) override {
        return Noter(AMessage, ATitre, AType, 0);
    }
    int AfficherMessageAvecDelai(const String& AMessage, const String& ATitre, int ADelai,
                                 TypeMessageSimple AType, TypeBoutonsMessageSimple, bool,
                                 std::uint8_t, std::uint8_t) override {
        return Noter(AMessage, ATitre, AType, ADelai);
    }
    int GetIdentifiant() override { return 3; }

    std::vector<MessageNote> Vus;
    std::deque<int> Reponses;

private:
    int Noter(const String& AMessage, const String& ATitre, TypeMessageSimple AType, int ADelai) {
        Vus.push_back({Utf16VersUtf8(AMessage), Utf16VersUtf8(ATitre), AType, ADelai});
        if (AType != tmsConfirmation) return kResultatOk;
        if (Reponses.empty()) return kResultatNon;
        const int r = Reponses.front();
        Reponses.pop_front();
        return r;
    }
};

// The base the server starts with (see ListePlanningsClientsEssai.cpp).
struct BasePlanningsEssai {
    std::uint32_t Alice = 0, Bob = 0, Carole = 0;
    std::uint32_t P = 0, Q = 0, R = 0, S = 0;
    // Publications of P: stopped, launched, in service; of another genre.
    std::uint32_t Arretee = 0, Lancee = 0, EnService = 0, ServiceWeb = 0, Echange = 0;
};
// Writes the base to AChemin and gives its numbers.
BasePlanningsEssai EcrireBasePlanningsEssai(const std::string& AChemin);

class TestListePlanningsClients : public TestServeurHttpEntite {
protected:
    void SetUp() override;
    void TearDown() override;

    TBaseXiUTI* Base() const { return Extension->GetBaseUTI(); }
    RefPtr<IServiceServeurSecondaire> Service() const {
        return Base()->GetService<IServiceServeurSecondaire>();
    }
    TypeServeurSecondaire Article(std::uint32_t ANumero) const {
        TypeServeurSecondaire a;
        Base()->ServeurSecondaire->Lire(ANumero, a);
        return a;
    }
    // The loop turned until the copy holds what ACondition asks.
    void Attendre(const std::function<bool()>& ACondition) {
        AttendreQue(ACondition);
        ASSERT_TRUE(ACondition());
    }
    // The collaborators of the content, over the entity and the copy.
    TypeCollaborateursPublication Collaborateurs();
    // The content over the copy, attached to the list, for that user.
    void Remplir(std::uint32_t AUtilisateur);
    // The rows as (kind, text of column 1).
    std::vector<std::pair<TypeGenreLigne, std::string>> Lignes();
    std::int32_t LigneDe(TypeGenreLigne AGenre, std::uint32_t ANumero);
    // The plannings tab in the form, over the entity and the copy, listing
    // Alice's (she stands for the session of the base's users); not yet
    // refreshed.
    TFrameAS_ListePlanningsClients* CadreDAlice();
    // The frame's row of that kind and number, -1 for none.
    static std::int32_t LigneDe(TFrameAS_ListePlanningsClients& ACadre, TypeGenreLigne AGenre,
                                std::uint32_t ANumero);

    bool Refuser(const std::string& AMethode, const std::string& AMessage) const {
        const auto reponse = essai::TControleServeurEssai(CheminControle())
                                 .Envoyer({essai::kCommandeEchecHttp, AMethode, AMessage});
        return reponse && *reponse == essai::kReponseControleOk;
    }
    std::string CheminControle() const { return (Dossier.Chemin() / "controle").string(); }

    // The prompt's answers: each proposal noted, the text given (nullopt:
    // Cancel; empty: the proposal kept).
    std::vector<std::string> Propositions;
    std::deque<std::optional<String>> Saisies;
    TypeSaisieNomPublication SaisieNotee();

    TDossierTemporaire Dossier;
    BasePlanningsEssai Numeros;
    TGestionASBaseUTI* Extension = nullptr;
    TForm Forme{nullptr};
    TListeSelec* Liste = nullptr;  // the form's
    RefPtr<TContenuListePlanningsClients> Contenu;
    RefPtr<TMessagesRepondus> Messages = Creer<TMessagesRepondus>();
    RefPtr<IPileGestionMessageSimple> Pile;
};

}  // namespace vx::tests
