// The users-base extension of a web-server entity: where the entity finds
// it, the session it opens without a users-base peer, the release of the
// base on logout through a deferred treatment, the treatments that outlive
// it or the application, and, against the web-server test server, the
// base-ready question the automatic session waits on.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "console/baseutilisateurs/GestionASBaseUTI.h"
#include "console/tests/ServeurHttpEntiteEssai.h"
#include "console/tests/ServeurHttpEssai.h"
#include "console/tests/ServeurSignaleEssai.h"
#include "invocation/recherche/RechercheInterlocuteurs.h"
#include "testing/DossierTemporaire.h"
#include "testing/serveur_essai/clients/ControleServeurEssai.h"
#include "testing/serveur_essai/serveur/CommandesControleEssai.h"
#include "testing/serveur_essai/serveurhttp/CommandesServeurHttpEssai.h"
#include "users/base/BaseXiUTI.h"
#include "users/droits/Qui.h"
#include "users/fichier/NetTableUtilisateurEtapesMigration.h"
#include "users/services/ServicePaysBU.vxd.h"
#include "users/tables/TableUTI_PaysBU.h"

namespace vx::tests {
namespace {

const TGUID kSessionEssai = Guid("{0C7D6E21-5A3B-4F19-8E2D-6B4A1C9F3E70}");

class GestionASBaseUTISansServeur : public TestServeurHttpEntite {
protected:
    GestionASBaseUTISansServeur() {
        InscrireGestionASBaseUTI();
        CreerEntiteLocaleSansServeur();
        Extension = Http->GetExtension<TGestionASBaseUTI>();
    }

    // The current session's user, nullopt without one.
    std::optional<std::uint32_t> UtilisateurCourant() const {
        RefPtr<ISessionUtilisateur> session = Http->GestionSessions().GetSessionCourante();
        if (!session || !session->GetQui()) return std::nullopt;
        return session->GetQui()->GetIdentUtilisateur();
    }
    // Runs the main-loop queue until it is empty (at most 10 passes).
    void ExecuterTraitements() {
        for (int i = 0; i < 10 && Traitements->ExisteTraitementEnAttente(); ++i)
            Traitements->ExecuterUnTraitement(true);
    }

    TGestionASBaseUTI* Extension = nullptr;
};

TEST_F(GestionASBaseUTISansServeur, LEntiteTrouveLExtensionSansBaseChargee) {
    ASSERT_NE(Extension, nullptr);
    // The entity's session fillers find it by its class name, as a users base.
    EXPECT_EQ(dynamic_cast<IGestionBaseUtilisateurs*>(
                  Http->GetExtensionParNomClasse(kClasseExtensionBaseUtilisateurs)),
              static_cast<IGestionBaseUtilisateurs*>(Extension));
    EXPECT_EQ(Extension->GetBaseUTI(), nullptr);
    EXPECT_NE(Extension->DroitsFonctionnels(), nullptr);
    EXPECT_FALSE(Traitements->ContientTraitement(kNomTraitementChargementBaseUtilisateurs));
}

TEST_F(GestionASBaseUTISansServeur, SansAucunPairLaSessionAnonymeEstRefuseeEtAucuneBaseCreee) {
    ASSERT_NE(Extension, nullptr);
    // No channel vouches for the anonymous administrator here.
    EXPECT_THROW(Extension->SurReussiteLogin(TypeLoginChiffreV2{}, kSessionEssai, 42), Exception);
    EXPECT_EQ(Extension->GetBaseUTI(), nullptr);
    EXPECT_EQ(UtilisateurCourant(), std::nullopt);

    // The deferred loading swallows what the login raises, and without a
    // users-base peer does not even try.
    RefPtr<TTraitementDiffereChargementBaseUtilisateurs> chargement =
        Creer<TTraitementDiffereChargementBaseUtilisateurs>(Extension, true, 42);
    EXPECT_NO_THROW(chargement->Executer());
    EXPECT_EQ(Extension->GetBaseUTI(), nullptr);
}

TEST_F(GestionASBaseUTISansServeur, LaDeconnexionNeLibereLaBaseQueParUnTraitementDiffere) {
    ASSERT_NE(Extension, nullptr);
    struct Cas {
        bool SurVerrouillage;
        bool BaseChargee;
        bool TraitementAttendu;
    };
    for (const Cas& c : {Cas{false, false, true}, Cas{true, false, false}, Cas{true, true, true},
                         Cas{false, true, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "verrouillage " << c.SurVerrouillage << " base " << c.BaseChargee);
        if (c.BaseChargee) Extension->BaseUtilisateurs().CreerBase();
        Extension->SurMemorisationLogin(TypeLoginChiffreV2{{1, 2, 3}});
        Extension->SurDeLogin(c.SurVerrouillage);
        EXPECT_EQ(Traitements->ContientTraitement(kNomTraitementChargementBaseUtilisateurs),
                  c.TraitementAttendu);
        // Locking forgets the login typed; a plain logout keeps it.
        EXPECT_EQ(Extension->LoginMemorise().FValeurChiffree.empty(), c.SurVerrouillage);
        // Not released inside the event: the base goes when the queue runs.
        EXPECT_EQ(Extension->GetBaseUTI() != nullptr, c.BaseChargee);
        ExecuterTraitements();
        EXPECT_EQ(Extension->GetBaseUTI(), nullptr);
        EXPECT_FALSE(Traitements->ContientTraitement(kNomTraitementChargementBaseUtilisateurs));
    }
}

TEST_F(GestionASBaseUTISansServeur, UnTraitementQuiSurvitALExtensionNeFaitRien) {
    ASSERT_NE(Extension, nullptr);
    Extension->SurDeLogin(false);
    RefPtr<TTraitementDiffereCreerSessionComplete> session =
        Creer<TTraitementDiffereCreerSessionComplete>(Extension, true);
    RefPtr<TTraitementDiffereChargementBaseUtilisateurs> chargement =
        Creer<TTraitementDiffereChargementBaseUtilisateurs>(Extension, true, 7);
    ASSERT_TRUE(Traitements->ContientTraitement(kNomTraitementChargementBaseUtilisateurs));
    Http = nullptr;  // the entity frees its extensions
    EXPECT_EQ(chargement->Gestion(), nullptr);
    EXPECT_EQ(session->GetEtat(false), etdAbandonner);
    // Run after the entity went: no use of the freed extension.
    chargement->Executer();
    session->Executer();
    ExecuterTraitements();
    EXPECT_FALSE(Traitements->ContientTraitement(kNomTraitementChargementBaseUtilisateurs));
}

TEST_F(GestionASBaseUTISansServeur, PendantLaFermetureLesTraitementsSontAbandonnes) {
    ASSERT_NE(Extension, nullptr);
    RefPtr<TTraitementDiffereCreerSessionComplete> session =
        Creer<TTraitementDiffereCreerSessionComplete>(Extension, true);
    RefPtr<TTraitementDiffereChargementBaseUtilisateurs> chargement =
        Creer<TTraitementDiffereChargementBaseUtilisateurs>(Extension, false, 0);
    EXPECT_EQ(session->GetEtat(true), etdAbandonner);
    EXPECT_EQ(chargement->GetEtat(true), etdAbandonner);
    EXPECT_EQ(chargement->GetEtat(false), etdExecuter);
    // A server not reached has no authentication service to ask: wait.
    EXPECT_EQ(session->GetEtat(false), etdAttendre);
}

TEST_F(GestionASBaseUTISansServeur, UnServeurInaccessibleNeLanceAucuneSessionAutomatique) {
    ASSERT_NE(Extension, nullptr);
    ASSERT_TRUE(Http->EstInaccessible());
    Extension->SurServeurBaseUtilisateursPret();
    EXPECT_FALSE(Traitements->ContientTraitement(kNomTraitementCreerSessionComplete));
}

// A loaded base with two changes of the server's users left by an older
// file: user 7 to delete, then a user "Invité" to create.
class GestionASBaseUTIEtapes : public GestionASBaseUTISansServeur {
protected:
    GestionASBaseUTIEtapes() {
        Extension->BaseUtilisateurs().CreerBase();
        TEtapesMigrationUTI& etapes = EtapesMigrationUTI(*Extension->GetBaseUTI());
        TypeOperationMigrationUTI suppression;
        suppression.Genre = TypeGenreOperationMigrationUTI::SupprimerUtilisateur;
        suppression.NumeroUtilisateur = 7;
        etapes.Ajouter(suppression);
        TypeOperationMigrationUTI creation;
        creation.Genre = TypeGenreOperationMigrationUTI::CreerUtilisateurDansGroupe;
        creation.Nom = u"Invité";
        etapes.Ajouter(creation);
    }
    std::size_t EtapesRestantes() const {
        TEtapesMigrationUTI* etapes = EtapesMigrationUTIExistantes(*Extension->GetBaseUTI());
        return etapes ? etapes->Operations().size() : 0;
    }
};

TEST_F(GestionASBaseUTIEtapes, LAdministrateurQuiRefuseNEstPasRedemande) {
    Messages->Reponse = kResultatNon;
    Extension->ProposerEtapesMigration();
    ASSERT_EQ(Messages->Textes.size(), 1u);
    EXPECT_NE(Messages->Textes[0].find("demande 2 modification(s)"), std::string::npos)
        << Messages->Textes[0];
    EXPECT_EQ(Messages->Types[0], tmsConfirmation);
    EXPECT_EQ(EtapesRestantes(), 2u);
    Extension->ProposerEtapesMigration();
    EXPECT_EQ(Messages->Textes.size(), 1u);
}

TEST_F(GestionASBaseUTIEtapes, UneEtapeQuiEchoueResteAvecLesSuivantesEtEstNommee) {
    Messages->Reponse = kResultatOui;
    // No server behind this base: its users service cannot be reached.
    Extension->ProposerEtapesMigration();
    ASSERT_EQ(Messages->Textes.size(), 2u);
    EXPECT_EQ(Messages->Textes[1].rfind(
                  "La modification 1 sur 2 (suppression de l'utilisateur n° 7) n'a pas pu être "
                  "faite",
                  0),
              0u)
        << Messages->Textes[1];
    EXPECT_EQ(EtapesRestantes(), 2u);
}

// Against the web-server test server, its channels under the test key (no
// login needed).
class GestionASBaseUTIServeur : public TestServeurSignale {
protected:
    ~GestionASBaseUTIServeur() override { Serveur = nullptr; }

    void ConnecterEntite() {
        Serveur = Creer<TServeurSignaleEssai>(
            Http.PointDAttache(TransportServeurHttp::Tube),
            RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
            RefPtr<IGestionTraitementDiffere>(Traitements), InformationConsoleEssai(),
            RefPtr<IClientSvcMajSecondaire>(ClientMaj.get()), Attente, Http.Cle(), Horloge);
        Extension = Creer<TGestionASBaseUTI>(*Serveur);
        AttendreQue([&] { return ConnexionActive(); });
        ASSERT_TRUE(ConnexionActive()) << Utf16VersUtf8(Serveur->DerniereErreur());
    }

    bool ScripterBasePrete(std::vector<std::string> AMots) const {
        AMots.insert(AMots.begin(), essai::kCommandeBaseUtilisateursPrete);
        const auto reponse = Http.Controle().Envoyer(AMots);
        return reponse && *reponse == essai::kReponseControleOk;
    }

    TServeurHttpEssai Http;
    TGestionASBaseUTI* Extension = nullptr;
};

TEST_F(GestionASBaseUTIServeur, LaSessionAutomatiqueAttendQueLeServeurDiseSaBasePrete) {
    ASSERT_TRUE(Http.Demarrer());
    ConnecterEntite();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Serveur->GetExtension<TGestionASBaseUTI>(), Extension);
    RefPtr<TTraitementDiffereCreerSessionComplete> session =
        Creer<TTraitementDiffereCreerSessionComplete>(Extension, true);
    EXPECT_EQ(session->GetEtat(false), etdExecuter);
    EXPECT_EQ(session->GetEtat(true), etdAbandonner);

    // The server's answers, one per question, as its script gives them.
    ASSERT_TRUE(ScripterBasePrete({"ATTENTE", "NONCONNECTE", "PRETE"}));
    EXPECT_EQ(session->GetEtat(false), etdAttendre);
    EXPECT_EQ(session->GetEtat(false), etdAbandonner);
    EXPECT_EQ(session->GetEtat(false), etdExecuter);

    // The server gone, its answer cannot come: the treatment keeps waiting.
    Http.Tuer();
    AttendreQue([&] { return !Serveur->EstConnecte(); });
    EXPECT_EQ(session->GetEtat(false), etdAttendre);
}

TEST_F(GestionASBaseUTISansServeur, LaSessionAnonymeNEstOuverteQuePourLeJetonAccordeParLeServeur) {
    ASSERT_NE(Extension, nullptr);
    // Twice: needing authentication again empties the sessions manager,
    // which must still open the next login's session.
    for (int passe = 0; passe < 2; ++passe) {
        SCOPED_TRACE(passe);
        // The token the entity keeps from the server's answer to its login.
        Http->MemorisationJetonLogin().Memoriser(kSessionEssai);
        Extension->SurReussiteLogin(TypeLoginChiffreV2{}, kSessionEssai, 42);
        EXPECT_EQ(Extension->GetBaseUTI(), nullptr);
        EXPECT_EQ(UtilisateurCourant(), IdentAdminServeurAnonyme);
        RefPtr<ISessionUtilisateurComplete> session =
            Http->GestionSessions().GetSession(kSessionEssai);
        ASSERT_TRUE(session);
        EXPECT_NE(dynamic_cast<TQuiAdminServeur*>(session->GetQui()), nullptr);
        Http->SetAuthentificationNecessaire(true);
        EXPECT_EQ(UtilisateurCourant(), std::nullopt);
    }
    // Another session than the token is not vouched for, nor the token
    // once forgotten.
    const TGUID autre = Guid("{5D2E8A41-0B7C-4E93-A6F1-2C8D4B9E0A17}");
    Http->MemorisationJetonLogin().Memoriser(kSessionEssai);
    EXPECT_THROW(Extension->SurReussiteLogin(TypeLoginChiffreV2{}, autre, 42), Exception);
    EXPECT_EQ(Http->GestionSessions().GetSession(autre), nullptr);
    Http->MemorisationJetonLogin().Oublier();
    EXPECT_THROW(Extension->SurReussiteLogin(TypeLoginChiffreV2{}, kSessionEssai, 42), Exception);
    EXPECT_EQ(UtilisateurCourant(), std::nullopt);
}

// The real web-server entity on the web-server test server, logged in by
// the token of its pipe, as the main window's login would: the extension
// hears of the login from the entity itself.
class GestionASBaseUTILogin : public TestServeurHttpEntite {
protected:
    void Demarrer(const std::vector<std::string>& AOptions = {}) {
        std::vector<std::string> options = {"--profil", "serveur-http", "--controle",
                                            CheminControle()};
        options.insert(options.end(), AOptions.begin(), AOptions.end());
        DemarrerServeurEssai(options);
        if (HasFatalFailure()) return;
        Extension = CreerEntiteBaseUTI();
        ASSERT_NE(Extension, nullptr);
        ASSERT_TRUE(Http->EstConnecte()) << Utf16VersUtf8(Http->DerniereErreur());
    }
    std::string CheminControle() const { return (Dossier.Chemin() / "controle").string(); }
    bool Controler(const std::vector<std::string>& AMots) const {
        const auto reponse = essai::TControleServeurEssai(CheminControle()).Envoyer(AMots);
        return reponse && *reponse == essai::kReponseControleOk;
    }
    // The server heard exactly AN logouts.
    bool Deconnexions(int AN) const {
        const auto reponse = essai::TControleServeurEssai(CheminControle())
                                 .Envoyer({essai::kCommandeDeconnexionsAS, std::to_string(AN)});
        return reponse && *reponse == essai::kReponseControleOk;
    }

    TDossierTemporaire Dossier;
    TGestionASBaseUTI* Extension = nullptr;
};

TEST_F(GestionASBaseUTILogin, UnTelechargementQuiEchoueNeLaissePasDeBase) {
    Demarrer();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Loguer()) << Utf16VersUtf8(Http->DerniereErreur());
    ASSERT_NE(Extension->GetBaseUTI(), nullptr);
    // The next download fails on the server: the base of the first login
    // is gone, and no half-made one takes its place.
    ASSERT_TRUE(Controler({essai::kCommandeEchec, "disque plein"}));
    try {
        Extension->SurReussiteLogin(TypeLoginChiffreV2{}, Http->MemorisationJetonLogin().GetJeton(),
                                    513);
        ADD_FAILURE() << "the download went through";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"disque plein");
    }
    EXPECT_EQ(Extension->GetBaseUTI(), nullptr);
}

TEST_F(GestionASBaseUTILogin, UnFluxTronqueNeLaissePasDeBase) {
    Demarrer();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Controler({essai::kCommandeFluxBaseTronque, "200"}));
    EXPECT_ANY_THROW(Loguer());
    EXPECT_EQ(Extension->GetBaseUTI(), nullptr);
    EXPECT_EQ(Http->GestionSessions().GetSessionCourante(), nullptr);
}

// The data-server article the web-server profile starts its base with:
// its system name, or nullopt without a loaded base or article.
std::optional<String> NomSystemeCharge(TGestionASBaseUTI& AExtension) {
    TBaseXiUTI* base = AExtension.GetBaseUTI();
    if (!base) return std::nullopt;
    for (const std::uint32_t n : base->ServeurDonnees->GetNumerosArticles()) {
        TypeServeurDonnees donnees;
        base->ServeurDonnees->LireExistant(n, donnees);
        return donnees.NomSysteme;
    }
    return std::nullopt;
}

TEST_F(GestionASBaseUTILogin, LeLoginChargeLaBaseDuServeur) {
    Demarrer();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Loguer()) << Utf16VersUtf8(Http->DerniereErreur());
    ASSERT_NE(Extension->GetBaseUTI(), nullptr);
    EXPECT_EQ(NomSystemeCharge(*Extension), String(u"Essai"));
    // The session of the server's token, made current.
    EXPECT_TRUE(Http->GestionSessions().GetSession(Http->MemorisationJetonLogin().GetJeton()));
    EXPECT_TRUE(Http->GestionSessions().GetSessionCourante());

    // A second login on the same session (as the deferred loading makes
    // it): the first base goes before the next one comes (two bases cannot
    // be published at once), which holds what the server holds now.
    ASSERT_TRUE(Controler({essai::kCommandeNomSysteme, "Autre"}));
    Extension->SurReussiteLogin(TypeLoginChiffreV2{}, Http->MemorisationJetonLogin().GetJeton(),
                                513);
    ASSERT_NE(Extension->GetBaseUTI(), nullptr);
    EXPECT_EQ(NomSystemeCharge(*Extension), String(u"Autre"));
}

// Kept by a base, it tells when the base frees it: whether a wait of the
// main loop was running then.
class TTemoinLiberation : public TObject {
    VX_CLASSE(TTemoinLiberation, TObject)

public:
    TTemoinLiberation(RefPtr<IAttente> AAttente,
                      std::shared_ptr<std::optional<bool>> APendantAttente)
        : FAttente(std::move(AAttente)), FPendantAttente(std::move(APendantAttente)) {}
    ~TTemoinLiberation() override { *FPendantAttente = FAttente->AttenteEnCours(); }

private:
    RefPtr<IAttente> FAttente;
    std::shared_ptr<std::optional<bool>> FPendantAttente;
};

// Registers a witness in ABase; what it tells.
std::shared_ptr<std::optional<bool>> Temoin(TBaseXiUTI& ABase, RefPtr<IAttente> AAttente) {
    auto pendantAttente = std::make_shared<std::optional<bool>>();
    ABase.EnregistrerObjet(&TTemoinLiberation::ClasseStatique(),
                           ObjetTenu(new TTemoinLiberation(std::move(AAttente), pendantAttente)));
    return pendantAttente;
}

// A second login releases the first base before the next one is made, but
// frees its data while it waits for the server's stream, and not later
// than its own return.
TEST_F(GestionASBaseUTILogin, LaBasePrecedenteSeLibereEnAttendantLeFluxSuivant) {
    Demarrer();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Loguer()) << Utf16VersUtf8(Http->DerniereErreur());
    ASSERT_NE(Extension->GetBaseUTI(), nullptr);
    std::shared_ptr<std::optional<bool>> premiere = Temoin(*Extension->GetBaseUTI(), Attente);
    ASSERT_TRUE(Controler({essai::kCommandeNomSysteme, "Autre"}));
    Extension->SurReussiteLogin(TypeLoginChiffreV2{}, Http->MemorisationJetonLogin().GetJeton(),
                                513);
    ASSERT_TRUE(premiere->has_value()) << "the first base was not freed";
    EXPECT_TRUE(**premiere);
    EXPECT_EQ(NomSystemeCharge(*Extension), String(u"Autre"));

    // A download that fails frees it as well, before the failure goes up.
    ASSERT_NE(Extension->GetBaseUTI(), nullptr);
    std::shared_ptr<std::optional<bool>> seconde = Temoin(*Extension->GetBaseUTI(), Attente);
    ASSERT_TRUE(Controler({essai::kCommandeEchec, "disque plein"}));
    EXPECT_ANY_THROW(Extension->SurReussiteLogin(TypeLoginChiffreV2{},
                                                 Http->MemorisationJetonLogin().GetJeton(), 513));
    EXPECT_TRUE(seconde->has_value());
    EXPECT_EQ(Extension->GetBaseUTI(), nullptr);
}

// The server's changes follow the loaded copy: when a change's call
// returns, the copy already holds it, with no loop run in between. Both a
// creation, a renaming and a deletion are seen.
TEST_F(GestionASBaseUTILogin, UnChangementDuServeurAtteintLaCopieAvantSaReponse) {
    Demarrer();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Loguer()) << Utf16VersUtf8(Http->DerniereErreur());
    TBaseXiUTI* base = Extension->GetBaseUTI();
    ASSERT_NE(base, nullptr);
    RefPtr<IServicePaysBU> service = base->GetService<IServicePaysBU>();
    ASSERT_TRUE(service);
    std::uint32_t numero = 0;
    service->Creer(u"Islande", u"Islandaise", u"IS", numero);
    ASSERT_NE(numero, 0u);
    TypePaysBU pays;
    ASSERT_TRUE(base->PaysBU->Lire(numero, pays));
    EXPECT_EQ(pays.Nom, String(u"Islande"));
    service->ModifierNom(numero, u"Ísland");
    ASSERT_TRUE(base->PaysBU->Lire(numero, pays));
    EXPECT_EQ(pays.Nom, String(u"Ísland"));
    service->Supprimer(numero);
    EXPECT_FALSE(base->PaysBU->Lire(numero, pays));
}

TEST_F(GestionASBaseUTILogin, LeVerrouillageDitAuServeurQueLaConsoleSeDelogue) {
    Demarrer();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Loguer()) << Utf16VersUtf8(Http->DerniereErreur());
    ASSERT_NE(Http->MemorisationJetonLogin().GetJeton(), TGUID{});
    ASSERT_TRUE(Deconnexions(0));
    // A plain logout keeps the server's session; a lock ends it.
    Extension->SurDeLogin(false);
    EXPECT_TRUE(Deconnexions(0));
    Extension->SurDeLogin(true);
    AttendreQue([&] { return Deconnexions(1); });
    EXPECT_TRUE(Deconnexions(1));
}

}  // namespace
}  // namespace vx::tests
