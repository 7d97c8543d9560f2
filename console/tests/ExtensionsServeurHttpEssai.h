#pragma once
// What the tests of the web server's publication and security extensions
// share: the simple messages noted with their titles (the tests' usual
// handler keeps only the texts), extensions that count their readings, and
// the fixture that connects a signalled server to the test server's web
// server and gives it both extensions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/tests/ActualisableEssai.h"
#include "console/serveurhttp/publication/GestionASPublicationServeurHttp.h"
#include "console/serveurhttp/securite/GestionASSecuriteHttp.h"
#include "console/tests/ServeurSignaleEssai.h"
#include "foundation/text/Utf.h"
#include "testing/DossierTemporaire.h"
#include "testing/serveur_essai/clients/ControleServeurEssai.h"
#include "testing/serveur_essai/serveurhttp/CommandesServeurHttpEssai.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/window/controles/Fiche.h"

namespace vx::tests {

// One message as it would have been shown.
struct MessageVu {
    std::string Texte;
    std::string Titre;
    TypeMessageSimple Type;
    bool operator==(const MessageVu&) const = default;
};

inline void PrintTo(const MessageVu& AMessage, std::ostream* AFlux) {
    *AFlux << "{" << AMessage.Texte << " | " << AMessage.Titre << " | "
           << static_cast<int>(AMessage.Type) << "}";
}

class TMessagesTitres : public Implements<TObjetInterfacable, IGestionMessageSimple> {
public:
    int AfficherMessage(bool, const String& AMessage, const String& ATitre, TypeMessageSimple AType,
                        TypeBoutonsMessageSimple, TControl*, bool, bool, std::uint8_t,
                        std::uint8_t) override {
        Vus.push_back({Utf16VersUtf8(AMessage), Utf16VersUtf8(ATitre), AType});
        return kResultatOk;
    }
    int AfficherMessageAvecDelai(const String& AMessage, const String& ATitre, int,
                                 TypeMessageSimple AType, TypeBoutonsMessageSimple, bool,
                                 std::uint8_t, std::uint8_t) override {
        Vus.push_back({Utf16VersUtf8(AMessage), Utf16VersUtf8(ATitre), AType});
        return kResultatOk;
    }
    int GetIdentifiant() override { return 2; }

    std::vector<MessageVu> Vus;
};

// Puts a TMessagesTitres on top of the registered handlers (the tests'
// fixture registers the stack) for its lifetime.
class TMessagesTitresEmpiles {
public:
    TMessagesTitresEmpiles()
        : FPile(Supports<IPileGestionMessageSimple>(
              I_MessageSimple::GetGestionnaireMessageSimple())) {
        if (FPile) FPile->Empiler(Messages.get());
    }
    ~TMessagesTitresEmpiles() {
        if (FPile) FPile->Depiler();
    }
    TMessagesTitresEmpiles(const TMessagesTitresEmpiles&) = delete;
    TMessagesTitresEmpiles& operator=(const TMessagesTitresEmpiles&) = delete;

    // False when no stack was registered: nothing would be noted.
    bool Empile() const { return FPile != nullptr; }
    const std::vector<MessageVu>& Vus() const { return Messages->Vus; }
    void Oublier() { Messages->Vus.clear(); }

    const RefPtr<TMessagesTitres> Messages = Creer<TMessagesTitres>();

private:
    RefPtr<IPileGestionMessageSimple> FPile;
};

// A derived publication extension (as the web server's own is) that counts
// its readings.
class TPublicationComptee : public TGestionASPublicationServeurHttp {
public:
    using TGestionASPublicationServeurHttp::TGestionASPublicationServeurHttp;
    void Actualiser() override {
        ++Lectures;
        TGestionASPublicationServeurHttp::Actualiser();
    }
    int Lectures = 0;
};

class TSecuriteComptee : public TGestionASSecuriteHttp {
public:
    using TGestionASSecuriteHttp::TGestionASSecuriteHttp;
    void Actualiser() override {
        ++Lectures;
        TGestionASSecuriteHttp::Actualiser();
    }
    int Lectures = 0;
};

// The tests' entity on the test server's web server, by its pipe, shown in
// a tab control on its tab "Infos", with both extensions (the publication's
// tab: "Options") and two refreshables that note the entity's passes, one
// on every pass ("chaque"), one on full passes only ("complet").
class TestExtensionsServeurHttp : public TestServeurSignale {
protected:
    void SetUp() override { ConnecterServeurWeb({"--profil", "serveur-http"}); }
    ~TestExtensionsServeurHttp() override {
        if (Serveur) {
            Serveur->EnleverActualisable(Chaque.get(), false);
            Serveur->EnleverActualisable(Complet.get(), true);
            Serveur->SetControleOnglets(nullptr);
        }
        if (Onglets) Onglets->AffecterCollection(nullptr);
    }

    void ConnecterServeurWeb(std::vector<std::string> AOptions) {
        AOptions.insert(AOptions.end(), {"--controle", CheminControle()});
        Connecter(TransportSignale::Tube, AOptions);
        if (HasFatalFailure()) return;
        Forme.SetBounds(0, 0, 640, 80);
        Onglets = new TVXControleCollectionAffichage(&Forme);
        Onglets->SetBounds(0, 0, 600, 30);
        Onglets->SetParent(&Forme);
        Onglets->AffecterCollection(Serveur->CollectionAffichage());
        Serveur->SetControleOnglets(Onglets);
        Publication = Creer<TGestionASPublicationServeurHttp>(*Serveur, u"Options");
        Securite = Creer<TGestionASSecuriteHttp>(*Serveur);
        Serveur->AjouterActualisable(Chaque.get(), false);
        Serveur->AjouterActualisable(Complet.get(), true);
        MontrerOnglet(u"Infos");
        // What the connection itself asked is not the tests'.
        PassagesDemandes();
        ASSERT_TRUE(Vus.Empile());
    }

    // One control command; True when the server did it.
    bool Commande(const std::vector<std::string>& AChamps) const {
        const auto reponse = essai::TControleServeurEssai(CheminControle()).Envoyer(AChamps);
        return reponse && *reponse == essai::kReponseControleOk;
    }
    // The next call of the remote method AMethode refused with AMessage
    // (titled when ATitre is given).
    bool Refuser(const std::string& AMethode, const std::string& AMessage,
                 const std::string& ATitre = {}) const {
        std::vector<std::string> champs = {essai::kCommandeEchecHttp, AMethode, AMessage};
        if (!ATitre.empty()) champs.push_back(ATitre);
        return Commande(champs);
    }

    void MontrerOnglet(const char16_t* AId) {
        Serveur->CollectionAffichage()->SetObjetAffichageCourant(
            Serveur->CollectionAffichage()->GetItemFromID(AId));
    }
    std::string OngletCourant() const {
        TObjetAffichage* courant = Serveur->CollectionAffichage()->ObjetAffichageCourant();
        return courant ? Utf16VersUtf8(courant->ID()) : std::string();
    }
    // The refreshes the entity was asked for, as the passes they make.
    std::vector<std::string> PassagesDemandes() {
        Passages.clear();
        for (int i = 0; i < 100 && !Traitements->ExecuterUnTraitement(false); ++i) {
        }
        return Passages;
    }

    std::string CheminControle() const { return (Dossier / "controle").string(); }

    TDossierTemporaire Dossier;
    TForm Forme{nullptr};
    TVXControleCollectionAffichage* Onglets = nullptr;  // the form's
    // The entity's.
    TGestionASPublicationServeurHttp* Publication = nullptr;
    TGestionASSecuriteHttp* Securite = nullptr;
    std::vector<std::string> Passages;
    RefPtr<TActualisableEssai> Chaque = Creer<TActualisableEssai>(Passages, "chaque");
    RefPtr<TActualisableEssai> Complet = Creer<TActualisableEssai>(Passages, "complet");
    TMessagesTitresEmpiles Vus;
};

}  // namespace vx::tests
