// The console lock over a registry of the test's: the displayed entity
// follows the registry's active server, a manual lock locks it alone, the
// inactivity delay locks every server and the instanciator entity, and a
// server's connection events set that server's lock.
//
// The servers are signalled servers without an end point, but for the
// reconnection, which runs against the test server.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "console/tests/ServeurSignaleEssai.h"
#include "console/verrouillage/VerrouillageAdminAS.h"
#include "foundation/core/Exception.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/window/controles/Fiche.h"

namespace vx::tests {
namespace {

// The list of remote servers as the entity that makes new ones: its lock
// is its flag alone.
class TEntiteInstanciateurEssai : public TEntiteAdministrable {
public:
    TEntiteInstanciateurEssai(RefPtr<IVerrouillageAdministrationAuthentification> AVerrouillage,
                              RefPtr<IGestionTraitementDiffere> ATraitements)
        : TEntiteAdministrable(std::move(AVerrouillage), std::move(ATraitements), u"Liste",
                               u"ListeGrande") {}
    std::unique_ptr<TCollectionAffichage> CreerCollectionAffichage() override {
        return std::make_unique<TCollectionAffichage>();
    }
    void SetAuthentificationNecessaire(bool AValeur) override {
        FAuthentificationNecessaire = AValeur;
    }
    std::uint8_t GetGenreEntite() override { return kGenreListeServeursDistants; }
    bool EstAccessible() override { return true; }
    String GetMessageErreurConnexion() override { return {}; }
    bool VerifierAuthentification() override { return true; }
};

// A registry over the servers the test gives it; Activer announces the
// active server as the bar does.
class TRegistreEssai : public Implements<TObjetInterfacable, IGestionServeursAdministres> {
public:
    RefPtr<TAbonnesGestionServeursAdministres> GetAbonnes() override { return FAbonnes; }
    std::vector<TGestionServeurAdministreSignale*> GetServeurs() override {
        std::vector<TGestionServeurAdministreSignale*> r;
        for (const auto& s : FServeurs) r.push_back(s.get());
        return r;
    }
    bool ServeurExiste(const String& AIdentifiant) override { return GetServeur(AIdentifiant); }
    TGestionServeurAdministreSignale* GetServeur(const String& AIdentifiant) override {
        for (const auto& s : FServeurs)
            if (s->Identifiant() == AIdentifiant) return s.get();
        return nullptr;
    }
    void Initialiser(RefPtr<TEntiteAdministrable> AEntiteInstanciateur) override {
        FInstanciateur = std::move(AEntiteInstanciateur);
    }
    void Vider() override {
        FServeurs.clear();
        FInstanciateur = nullptr;
    }
    // As the registry does: the subscribers told, then the server freed.
    void SupprimerServeur(TGestionServeurAdministreSignale* AGestion, bool) override {
        FAbonnes->SurSuppressionServeur(AGestion);
        std::erase_if(FServeurs, [&](const auto& s) { return s.get() == AGestion; });
    }
    bool PeutAjouterServeur() override { return false; }
    void AjouterServeurLocal(const String&) override {}
    String GetTitreMenuAjoutServeur() override { return {}; }
    String GetCheminExecutableServeur() override { return {}; }
    std::uint8_t GetEtatServeur(const String&) override { return 0; }
    TEntiteAdministrable* GetEntiteInstanciateur() override { return FInstanciateur.get(); }

    void Ajouter(RefPtr<TGestionServeurAdministreSignale> AServeur) {
        FServeurs.push_back(AServeur);
        FAbonnes->SurAjoutServeur(AServeur.get());
    }
    void Activer(TEntiteAdministrable* AEntite) {
        FAbonnes->SurChangementServeurActif(FActif, AEntite, true);
        FActif = AEntite;
    }

private:
    RefPtr<TAbonnesGestionServeursAdministres> FAbonnes =
        Creer<TAbonnesGestionServeursAdministres>();
    std::vector<RefPtr<TGestionServeurAdministreSignale>> FServeurs;
    RefPtr<TEntiteAdministrable> FInstanciateur;
    TEntiteAdministrable* FActif = nullptr;
};

// Notes every value the change event carries.
struct TAbonneChangementNote {
    std::vector<bool> Recus;
    void SurChangement(bool AVerrou) { Recus.push_back(AVerrou); }
};

class VerrouillageAdminAS : public TestServeurSignale {
protected:
    VerrouillageAdminAS() {
        // Where the inactivity controller queues the automatic lock.
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IGestionTraitementDiffere::IID},
            static_cast<IGestionTraitementDiffere*>(Traitements.get()));
        Console = Creer<TVerrouillageAdminAS>(RefPtr<IGestionServeursAdministres>(Registre.get()),
                                              nullptr, nullptr, [this] { return Temps; });
        Console->GetAbonnesVerrouillage()->Abonner(
            TypePtrMethode<void(bool)>::De<&TAbonneChangementNote::SurChangement>(&Changements));
        Instanciateur = Creer<TEntiteInstanciateurEssai>(
            Verrouillage(), RefPtr<IGestionTraitementDiffere>(Traitements));
        Registre->Initialiser(Instanciateur);
    }
    ~VerrouillageAdminAS() override {
        for (const auto& [serveur, abonne] : Logins)
            serveur->AbonnesEvenementLogin().Desabonner(
                static_cast<IAbonneEvenementLoginServeurAdministre*>(abonne.get()));
        Logins.clear();
        // The servers and the instanciator hold the lock.
        Instanciateur = nullptr;
        Serveurs.clear();
        Serveur = nullptr;
        Registre->Vider();
        if (Console)
            Console->GetAbonnesVerrouillage()->Desabonner(
                TypePtrMethode<void(bool)>::De<&TAbonneChangementNote::SurChangement>(
                    &Changements));
        Console = nullptr;
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionTraitementDiffere::IID);
    }

    RefPtr<IVerrouillageAdministrationAuthentification> Verrouillage() const {
        return RefPtr<IVerrouillageAdministrationAuthentification>(Console.get());
    }
    // A server of the registry named ANom, not reached (no end point).
    TServeurSignaleEssai* AjouterServeur(const char16_t* ANom) {
        RefPtr<TServeurSignaleEssai> s = Creer<TServeurSignaleEssai>(
            nullptr, Verrouillage(), RefPtr<IGestionTraitementDiffere>(Traitements),
            InformationConsoleEssai(), RefPtr<IClientSvcMajSecondaire>(), Attente, Octets{},
            Horloge);
        s->SetNom(ANom);
        s->SetIdentifiant(ANom);
        Registre->Ajouter(s);
        Serveurs.push_back(s);
        return s.get();
    }
    // Displayed and logged into: what a login that went through leaves.
    void Authentifier(TEntiteAdministrable* AEntite) {
        Registre->Activer(AEntite);
        Console->Verrouiller(false);
        ASSERT_FALSE(AEntite->AuthentificationNecessaire());
    }
    // A and B in the registry, both logged into, and the instanciator
    // entity too; A displayed.
    void DeuxServeursOuverts() {
        A = AjouterServeur(u"A");
        B = AjouterServeur(u"B");
        Authentifier(B);
        Authentifier(Instanciateur.get());
        Authentifier(A);
    }
    // Notes the server's login events until the test ends.
    RefPtr<TAbonneServeurNote> EcouterLogins(TServeurSignaleEssai* AServeur) {
        RefPtr<TAbonneServeurNote> abonne = Creer<TAbonneServeurNote>();
        AServeur->AbonnesEvenementLogin().Abonner(
            static_cast<IAbonneEvenementLoginServeurAdministre*>(abonne.get()), false);
        Logins.emplace_back(AServeur, abonne);
        return abonne;
    }
    bool ControleEnCours() { return Console->Controleur()->ControleEnCours(); }
    // The inactivity delay passed: the controller's timer fires and the
    // queued lock runs.
    void DelaiEcoule() {
        Temps += Console->GetDelaiVerrouillage() * 1000LL;
        static_cast<TControleurActiviteUtilisateur*>(Console->Controleur())->VerifierEcheance();
        while (!Traitements->ExecuterUnTraitement(false)) {
        }
    }

    std::int64_t Temps = 3000000;
    RefPtr<TRegistreEssai> Registre = Creer<TRegistreEssai>();
    RefPtr<TVerrouillageAdminAS> Console;
    RefPtr<TEntiteAdministrable> Instanciateur;
    std::vector<RefPtr<TServeurSignaleEssai>> Serveurs;
    TServeurSignaleEssai* A = nullptr;
    TServeurSignaleEssai* B = nullptr;
    std::vector<std::pair<TServeurSignaleEssai*, RefPtr<TAbonneServeurNote>>> Logins;
    TAbonneChangementNote Changements;
};

TEST_F(VerrouillageAdminAS, SansEntiteAfficheeLaConsoleNEstPasVerrouillee) {
    TServeurSignaleEssai* a = AjouterServeur(u"A");
    TServeurSignaleEssai* b = AjouterServeur(u"B");  // locked, as a server starts
    Authentifier(a);
    Authentifier(Instanciateur.get());
    Registre->Activer(nullptr);
    EXPECT_EQ(Console->EntiteCourante(), nullptr);
    ASSERT_TRUE(b->AuthentificationNecessaire());
    EXPECT_FALSE(Console->EstVerrouille());

    auto fiche = std::make_unique<TForm>(nullptr);
    auto* bouton = new TVXFlatBoutonImage(fiche.get());  // owned by the form
    bouton->SetParent(fiche.get());
    Console->ConfigurerBoutonVerrouillage(bouton);
    EXPECT_TRUE(bouton->GetDown());
    Changements.Recus.clear();
    Console->ActiverControleActivite(false);
    // The button's click, and a failed login's forced lock: nothing to
    // lock, nothing told, nothing watched.
    Console->Verrouiller(true);
    Console->ChangerVerrouillage(true);
    Console->ActualiserBoutonVerrouillage(bouton);
    EXPECT_TRUE(bouton->GetDown());
    EXPECT_FALSE(Console->EstVerrouille());
    EXPECT_FALSE(a->AuthentificationNecessaire());
    EXPECT_FALSE(Instanciateur->AuthentificationNecessaire());
    EXPECT_TRUE(Changements.Recus.empty());
    EXPECT_FALSE(ControleEnCours());
}

TEST_F(VerrouillageAdminAS, LeVerrouillageManuelNeVerrouilleQueLEntiteAffichee) {
    DeuxServeursOuverts();
    RefPtr<TAbonneServeurNote> loginA = EcouterLogins(A);
    RefPtr<TAbonneServeurNote> loginB = EcouterLogins(B);
    Changements.Recus.clear();

    Console->Verrouiller(true);
    EXPECT_TRUE(Console->EstVerrouille());
    EXPECT_TRUE(A->AuthentificationNecessaire());
    EXPECT_FALSE(B->AuthentificationNecessaire());
    EXPECT_FALSE(Instanciateur->AuthentificationNecessaire());
    EXPECT_EQ(Changements.Recus, std::vector<bool>{true});
    // Through the server's own road: its login forgotten, once.
    EXPECT_EQ(loginA->Journal, std::vector<std::string>{"DeLogin(True)"});
    EXPECT_TRUE(loginB->Journal.empty());
    // Another entity is still open: the delay goes on counting.
    EXPECT_TRUE(ControleEnCours());

    Registre->Activer(B);
    EXPECT_EQ(Console->EntiteCourante(), B);
    EXPECT_FALSE(Console->EstVerrouille());
    Registre->Activer(A);
    EXPECT_TRUE(Console->EstVerrouille());
    EXPECT_EQ(Changements.Recus, std::vector<bool>{true});
}

TEST_F(VerrouillageAdminAS, LeDelaiVerrouilleToutEtLeControleAttendUnDeverrouillage) {
    DeuxServeursOuverts();
    ASSERT_TRUE(ControleEnCours());
    Changements.Recus.clear();

    DelaiEcoule();
    EXPECT_TRUE(A->AuthentificationNecessaire());
    EXPECT_TRUE(B->AuthentificationNecessaire());
    EXPECT_TRUE(Instanciateur->AuthentificationNecessaire());
    EXPECT_TRUE(Console->EstVerrouille());
    EXPECT_FALSE(ControleEnCours());
    EXPECT_EQ(Changements.Recus, std::vector<bool>{true});

    // A failed login locks again: everything is, so nothing is watched.
    Console->ChangerVerrouillage(true);
    EXPECT_FALSE(ControleEnCours());

    Registre->Activer(B);
    Console->Verrouiller(false);
    EXPECT_FALSE(B->AuthentificationNecessaire());
    EXPECT_TRUE(A->AuthentificationNecessaire());
    EXPECT_TRUE(ControleEnCours());
    EXPECT_EQ(Changements.Recus, (std::vector<bool>{true, true, false}));
}

// Which entities must be locked for the delay to stop being watched after
// a lock of the displayed one.
TEST_F(VerrouillageAdminAS, LeControleNeSArreteQueQuandToutEstVerrouille) {
    struct Cas {
        const char* Nom;
        bool AvecInstanciateur;
        bool BVerrouille;
        bool InstanciateurVerrouille;
        bool ControleAttendu;
    };
    const Cas cas[] = {
        {"B ouvert", true, false, true, true},
        {"instanciateur ouvert", true, true, false, true},
        {"tout verrouille", true, true, true, false},
        {"sans instanciateur", false, true, false, false},
    };
    TServeurSignaleEssai* a = AjouterServeur(u"A");
    TServeurSignaleEssai* b = AjouterServeur(u"B");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Registre->Initialiser(c.AvecInstanciateur ? Instanciateur : nullptr);
        Instanciateur->SetAuthentificationNecessaire(c.InstanciateurVerrouille);
        b->SetAuthentificationNecessaire(c.BVerrouille);
        Authentifier(a);
        Console->Verrouiller(true);
        EXPECT_TRUE(a->AuthentificationNecessaire());
        EXPECT_EQ(ControleEnCours(), c.ControleAttendu);
    }
}

// The change event tells the main window of the displayed entity alone:
// a server out of sight sets its own lock and nothing else is heard.
TEST_F(VerrouillageAdminAS, DefinirVerrouillageEntiteNAnnonceQueLEntiteAffichee) {
    struct Cas {
        const char* Nom;
        bool Affichee;             // the entity set is the displayed one
        bool AfficheeVerrouillee;  // else: the displayed one's state
        bool Valeur;
        std::vector<bool> Annonces;
    };
    const Cas cas[] = {
        {"affichee verrouillee", true, false, true, {true}},
        {"affichee deverrouillee", true, false, false, {false}},
        {"autre verrouillee, affichee ouverte", false, false, true, {}},
        {"autre deverrouillee, affichee verrouillee", false, true, false, {}},
    };
    TServeurSignaleEssai* a = AjouterServeur(u"A");
    TServeurSignaleEssai* b = AjouterServeur(u"B");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Authentifier(a);
        if (c.AfficheeVerrouillee) Console->Verrouiller(true);
        TServeurSignaleEssai* cible = c.Affichee ? a : b;
        cible->SetAuthentificationNecessaire(!c.Valeur);
        Changements.Recus.clear();
        Console->DefinirVerrouillageEntite(cible, c.Valeur);
        EXPECT_EQ(cible->AuthentificationNecessaire(), c.Valeur);
        EXPECT_EQ(a->AuthentificationNecessaire(), c.Affichee ? c.Valeur : c.AfficheeVerrouillee);
        EXPECT_EQ(Changements.Recus, c.Annonces);
    }
}

// After the automatic lock, a displayed server whose peer drops shows
// open: the delay is watched again and locks it once more.
TEST_F(VerrouillageAdminAS, UneEntiteRouverteApresLeDelaiEstSurveilleeANouveau) {
    DeuxServeursOuverts();
    DelaiEcoule();
    ASSERT_TRUE(A->AuthentificationNecessaire());
    ASSERT_FALSE(ControleEnCours());

    Console->DefinirVerrouillageEntite(A, false);
    EXPECT_FALSE(Console->EstVerrouille());
    EXPECT_TRUE(ControleEnCours());
    DelaiEcoule();
    EXPECT_TRUE(A->AuthentificationNecessaire());
    EXPECT_FALSE(ControleEnCours());

    // The last open entity locked by its connection: nothing left to watch.
    Console->DefinirVerrouillageEntite(B, false);
    ASSERT_TRUE(ControleEnCours());
    Console->DefinirVerrouillageEntite(B, true);
    EXPECT_FALSE(ControleEnCours());
}

// A server out of sight that logs in (or is found logged in) opens itself
// alone: the displayed entity stays locked and nothing is announced.
TEST_F(VerrouillageAdminAS, UnServeurCacheQuiSAuthentifieNOuvrePasLEntiteAffichee) {
    DeuxServeursOuverts();
    Console->Verrouiller(true);
    ASSERT_TRUE(A->AuthentificationNecessaire());
    ASSERT_FALSE(B->AuthentificationNecessaire());
    Changements.Recus.clear();

    EXPECT_TRUE(B->VerifierAuthentification());
    EXPECT_TRUE(A->AuthentificationNecessaire());
    EXPECT_TRUE(Console->EstVerrouille());
    EXPECT_FALSE(B->AuthentificationNecessaire());
    EXPECT_TRUE(Changements.Recus.empty());
}

// The automatic lock that raises has still locked everything: the main
// window hears of it, and nothing is left to watch.
TEST_F(VerrouillageAdminAS, LeDelaiQuiLeveAnnonceQuandMemeLeVerrouillage) {
    DeuxServeursOuverts();
    EcouterLogins(B)->PendantDeLogin = [] { throw Exception(u"serveur injoignable"); };
    Changements.Recus.clear();

    DelaiEcoule();
    EXPECT_TRUE(A->AuthentificationNecessaire());
    EXPECT_TRUE(B->AuthentificationNecessaire());
    EXPECT_TRUE(Instanciateur->AuthentificationNecessaire());
    EXPECT_EQ(Changements.Recus, std::vector<bool>{true});
    EXPECT_FALSE(ControleEnCours());
}

// A login subscriber that takes a server out of the registry while the
// automatic lock runs: the lock goes on over the servers it had listed.
TEST_F(VerrouillageAdminAS, UnServeurRetireEnCoursDeVerrouillageResteValide) {
    DeuxServeursOuverts();
    TServeurSignaleEssai* b = B;
    RefPtr<TAbonneServeurNote> loginB = EcouterLogins(B);
    EcouterLogins(A)->PendantDeLogin = [this, b] {
        std::erase_if(Serveurs, [b](const auto& s) { return s.get() == b; });
        std::erase_if(Logins, [b](const auto& l) { return l.first == b; });
        Registre->SupprimerServeur(b, false);
    };

    Console->VerrouillerTout();
    // Freed without the lock's own reference, it would have been set after.
    EXPECT_EQ(loginB->Journal, std::vector<std::string>{"DeLogin(True)"});
    EXPECT_EQ(Registre->GetServeur(u"B"), nullptr);
    EXPECT_TRUE(Instanciateur->AuthentificationNecessaire());
}

// Without a registry the displayed entity is the whole console: open, the
// delay is watched; locked, it is not.
TEST_F(VerrouillageAdminAS, SansRegistreLEntiteAfficheeDecideSeuleDuControle) {
    Instanciateur = nullptr;
    Registre->Vider();
    Console->GetAbonnesVerrouillage()->Desabonner(
        TypePtrMethode<void(bool)>::De<&TAbonneChangementNote::SurChangement>(&Changements));
    // One inactivity controller at a time: the fixture's lock goes first.
    Console = nullptr;
    Console = Creer<TVerrouillageAdminAS>(nullptr, nullptr, nullptr, [this] { return Temps; });
    Console->GetAbonnesVerrouillage()->Abonner(
        TypePtrMethode<void(bool)>::De<&TAbonneChangementNote::SurChangement>(&Changements));
    // Freed with the fixture's instanciator, before the lock it holds.
    Instanciateur = Creer<TEntiteInstanciateurEssai>(
        Verrouillage(), RefPtr<IGestionTraitementDiffere>(Traitements));
    Instanciateur->SetAuthentificationNecessaire(true);
    Console->SetEntiteCourante(Instanciateur.get());

    Console->Verrouiller(false);
    EXPECT_FALSE(Instanciateur->AuthentificationNecessaire());
    EXPECT_TRUE(ControleEnCours());
    Console->Verrouiller(true);
    EXPECT_TRUE(Instanciateur->AuthentificationNecessaire());
    EXPECT_FALSE(ControleEnCours());
    EXPECT_EQ(Changements.Recus, (std::vector<bool>{false, true}));
}

TEST_F(VerrouillageAdminAS, UnServeurQuiSeReconnecteEstVerrouille) {
    DemarrerServeurEssai();
    if (HasFatalFailure()) return;
    Serveur = Creer<TServeurSignaleEssai>(PointDAttache(TransportSignale::Tube), Verrouillage(),
                                          RefPtr<IGestionTraitementDiffere>(Traitements),
                                          InformationConsoleEssai(),
                                          RefPtr<IClientSvcMajSecondaire>(ClientMaj.get()), Attente,
                                          essai::TConnexionServeurEssai::CleEssai(), Horloge);
    Registre->Ajouter(Serveur);
    AttendreQue([&] { return ConnexionActive(); });
    ASSERT_TRUE(ConnexionActive()) << Utf16VersUtf8(Serveur->DerniereErreur());
    EXPECT_TRUE(Serveur->AuthentificationNecessaire());
    Authentifier(Serveur.get());
    Changements.Recus.clear();

    // Gone: nothing left to log into.
    TuerServeurEssai();
    AttendreQue([&] { return !Serveur->EstConnecte(); });
    ASSERT_FALSE(Serveur->EstConnecte());
    EXPECT_FALSE(Console->EstVerrouille());
    EXPECT_EQ(Changements.Recus, std::vector<bool>{false});

    DemarrerServeurEssai();
    if (HasFatalFailure()) return;
    // The failed attempt over, the next tick finds it.
    AttendreQue([&] { return !Serveur->Connecteur()->EstActif(); });
    TickReconnexion([&] { return ConnexionActive(); });
    ASSERT_TRUE(ConnexionActive()) << Utf16VersUtf8(Serveur->DerniereErreur());
    EXPECT_TRUE(Serveur->AuthentificationNecessaire());
    EXPECT_TRUE(Console->EstVerrouille());
    EXPECT_EQ(Changements.Recus, (std::vector<bool>{false, true}));
}

TEST_F(VerrouillageAdminAS, UneEntiteQuiDisparaitNEstPlusAffichee) {
    TServeurSignaleEssai* a = AjouterServeur(u"A");
    Registre->Activer(a);
    ASSERT_TRUE(Console->EstVerrouille());
    Serveurs.clear();
    Registre->SupprimerServeur(a, false);
    EXPECT_EQ(Console->EntiteCourante(), nullptr);
    EXPECT_FALSE(Console->EstVerrouille());
}

TEST_F(VerrouillageAdminAS, UnServeurQuiLeveNeLaissePasLesAutresOuverts) {
    DeuxServeursOuverts();
    EcouterLogins(A)->PendantDeLogin = [] { throw Exception(u"serveur injoignable"); };

    EXPECT_THROW(Console->VerrouillerTout(), Exception);
    EXPECT_TRUE(A->AuthentificationNecessaire());
    EXPECT_TRUE(B->AuthentificationNecessaire());
    EXPECT_TRUE(Instanciateur->AuthentificationNecessaire());
}

TEST_F(VerrouillageAdminAS, LeVerrouDetruitQuitteLeRegistre) {
    ASSERT_EQ(Registre->GetAbonnes()->Nombre(), 1u);
    AjouterServeur(u"A");
    Instanciateur = nullptr;
    Serveurs.clear();
    Registre->Vider();
    Console = nullptr;
    // Nothing else held it: it is gone, and its controller with it.
    EXPECT_EQ(Registre->GetAbonnes()->Nombre(), 0u);
    EXPECT_EQ(TControleurActiviteUtilisateur::Courant(), nullptr);
    // The registry's later broadcasts reach nobody.
    Registre->Activer(nullptr);
}

}  // namespace
}  // namespace vx::tests
