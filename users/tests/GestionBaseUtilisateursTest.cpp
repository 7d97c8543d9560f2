// The users-database manager: the pair it makes and frees with their
// announcements, the stream form, and the opening of a profiles file with
// its outcomes, backups and messages.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "database/exceptions/ExceptionNet.h"
#include "database/ouverture/FichierReprise.h"
#include "foundation/assertions/AfficheurBoitesMessages.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Utf.h"
#include "invocation/multiples/GestionnaireInvocateursMultiples.h"
#include "invocation/routage/LiaisonInterlocuteurs.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "platform/fichiers/Fichiers.h"
#include "platform/octets/PetitBoutiste.h"
#include "testing/DossierTemporaire.h"
#include "users/evenements/GestionEvenementsBaseUtilisateurs.h"
#include "users/instanciation/GestionBaseUtilisateurs.h"
#include "users/instanciation/InstanciateurBaseUTI.h"
#include "users/tests/OutilsBaseUtilisateurs.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

namespace fs = std::filesystem;

// Keeps the texts of the boxes shown while it lives.
class TBoitesNotees : public Implements<TObjetInterfacable, IAfficheurBoitesMessages> {
public:
    std::vector<std::string> Textes;
    std::int32_t Afficher(const String&, const String& ATexte, std::uint32_t AStyle,
                          const TypeNomsBoutons&) override {
        Textes.push_back(Utf16VersUtf8(ATexte));
        // Answers from the style of the box, so that the code under test goes on without a user.
        return ReponseSansInteraction(AStyle);
    }
};

// Records the creation and release announcements of the pairs for as long as it lives. The manager
// of events given to it must outlive it, since the destructor unsubscribes there.
class TAnnoncesNotees {
public:
    explicit TAnnoncesNotees(TGestionnaireInvocateursMultiples& AEvenements)
        : FCreation(AEvenements.GetInvocateurMultipleMethode<TEvenementCreationBaseUtilisateurs>()),
          FLiberation(
              AEvenements.GetInvocateurMultipleMethode<TEvenementLiberationBaseUtilisateurs>()) {
        FCreation->Abonner(Creation());
        FLiberation->Abonner(Liberation());
    }
    // The subscriptions hold the address of this object; left in place, a later announcement would
    // call an object that is gone.
    ~TAnnoncesNotees() {
        FCreation->Desabonner(Creation());
        FLiberation->Desabonner(Liberation());
    }
    // Each subscription binds one object's address, so a copy would hear nothing; copying is
    // barred.
    TAnnoncesNotees(const TAnnoncesNotees&) = delete;
    TAnnoncesNotees& operator=(const TAnnoncesNotees&) = delete;

    struct Annonce {
        bool Creee;
        TBaseXiUTI* Base;
        TNetBaseUTI* NetBase;
        bool NetBaseVivante;  // the engine still held its base when announced
    };
    std::vector<Annonce> Annonces;

    void SurCreation(TBaseXiUTI* B, TNetBaseUTI* N, TMarqueCreationBaseUtilisateurs) {
        // N is tested first because an announcement may come without a pair. The link is read
        // during the call, since after a release the kept pointers may only be compared.
        Annonces.push_back({true, B, N, N && N->BaseUTI() == B});
    }
    void SurLiberation(TBaseXiUTI* B, TNetBaseUTI* N, TMarqueLiberationBaseUtilisateurs) {
        Annonces.push_back({false, B, N, N && N->BaseUTI() == B});
    }

private:
    // Subscribing and unsubscribing both go through this helper, so that both name the same object
    // and method.
    TypePtrMethode<TEvenementCreationBaseUtilisateurs> Creation() {
        return TypePtrMethode<TEvenementCreationBaseUtilisateurs>::De<
            &TAnnoncesNotees::SurCreation>(this);
    }
    TypePtrMethode<TEvenementLiberationBaseUtilisateurs> Liberation() {
        return TypePtrMethode<TEvenementLiberationBaseUtilisateurs>::De<
            &TAnnoncesNotees::SurLiberation>(this);
    }
    RefPtr<TObjInvocateurMultiplePtrMethode<TEvenementCreationBaseUtilisateurs>> FCreation;
    RefPtr<TObjInvocateurMultiplePtrMethode<TEvenementLiberationBaseUtilisateurs>> FLiberation;
};

// Gives each test a manager with its own folder, events and peer, and no pair yet. A test makes
// the pair with CreerBase or SurFichier, then opens it; boxes shown on the way land in Boites.
class GestionBaseUtilisateurs : public TestTablesUTI {
protected:
    // The members are built before this body runs, so Boites already exists when it takes the
    // place of the former displayer.
    GestionBaseUtilisateurs() { FAfficheurAvant = DefinirAfficheurBoitesMessages(Boites); }
    // The pair is released while the recording displayer is still in place and the events still
    // exist to carry the announcement; the former displayer comes back afterwards.
    ~GestionBaseUtilisateurs() override {
        Gestion->LibererBase();
        DefinirAfficheurBoitesMessages(FAfficheurAvant);
    }

    String Chemin(const std::string& ANom) const {
        return Utf8VersUtf16((Dossier / ANom).string());
    }
    // A manager of the profiles file ANom, with a pair.
    void SurFichier(const std::string& ANom) {
        Gestion->SetCheminFichier(Chemin(ANom));
        Gestion->CreerBase();
    }
    // The profiles file read again by a new pair.
    std::uint8_t Rouvrir() {
        // A new pair starts empty, so what is found after the opening comes from the file and not
        // from memory.
        Gestion->LibererBase();
        Gestion->CreerBase();
        return Gestion->Ouvrir(false, false, false);
    }
    // The save's lines of the trace (the initial articles, which no server
    // makes here, trace their own).
    static std::vector<std::string> LignesEnregistrement(
        const TTraceBaseUtilisateursNotee& ATrace) {
        std::vector<std::string> lignes;
        // Looking backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        for (const std::string& l : ATrace.Lignes())
            if (l.rfind("Enregistrement de la base utilisateurs : ", 0) == 0) lignes.push_back(l);
        return lignes;
    }
    std::vector<std::string> FichiersDuDossier() const {
        std::vector<std::string> noms;
        for (const auto& e : fs::directory_iterator(Dossier.Chemin()))
            noms.push_back(e.path().filename().string());
        // A directory is listed in no set order. Once sorted, a backup named by its date comes
        // before "base.xprofils", since digits sort before letters.
        std::sort(noms.begin(), noms.end());
        return noms;
    }

    // The order of these members matters: they are destroyed in reverse, so the manager goes
    // before the peer, the events and the folder it uses.
    TDossierTemporaire Dossier;
    RefPtr<TBoitesNotees> Boites{vx::Creer<TBoitesNotees>()};
    // The manager below receives the address of this object, so it must be declared first.
    TGestionnaireInvocateursMultiples Evenements{geiAbandonner};
    RefPtr<TInterlocuteur> Fournisseur{essai::NouvelInterlocuteur(1024)};
    essai::Deconnexions Fin{Fournisseur.get()};
    RefPtr<TGestionBaseUtilisateurs> Gestion{vx::Creer<TGestionBaseUtilisateurs>(
        nullptr,
        RefPtr<IInstanciateurBase>(vx::Creer<TInstanciateurBaseUTIOVClient>(
            nullptr, nullptr, nullptr, nullptr, nullptr, 2,
            RefPtr<IFournisseurInterlocuteur>(
                vx::Creer<TFournisseurInterlocuteur>(RefPtr<IInterlocuteur>(Fournisseur.get()))),
            kMasqueInterlocuteurAdministrationUtilisateurs)),
        &Evenements, nullptr, nullptr, String(), false)};

private:
    // Holds the former displayer alive until the destructor puts it back.
    RefPtr<IAfficheurBoitesMessages> FAfficheurAvant;
};

TEST_F(GestionBaseUtilisateurs, LaPaireAnnonceeALaCreationEtALaLiberation) {
    TAnnoncesNotees annonces(Evenements);
    Gestion->LibererBase();  // no pair yet: announced with none
    Gestion->CreerBase();
    // These two addresses are compared with the recorded ones after the release; they must not be
    // followed by then.
    TBaseXiUTI* base = Gestion->GetBaseUTI();
    TNetBaseUTI* moteur = Gestion->GetNetBaseUTI();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(moteur->BaseUTI(), base);
    Gestion->LibererBase();
    EXPECT_EQ(Gestion->GetBaseUTI(), nullptr);
    EXPECT_EQ(Gestion->GetNetBaseUTI(), nullptr);

    // Three announcements: the release without a pair, the creation, then the release of that
    // pair.
    ASSERT_EQ(annonces.Annonces.size(), 3u);
    EXPECT_FALSE(annonces.Annonces[0].Creee);
    EXPECT_EQ(annonces.Annonces[0].Base, nullptr);
    EXPECT_TRUE(annonces.Annonces[1].Creee);
    EXPECT_EQ(annonces.Annonces[1].Base, base);
    EXPECT_EQ(annonces.Annonces[1].NetBase, moteur);
    // The release is announced while the pair still exists.
    EXPECT_FALSE(annonces.Annonces[2].Creee);
    EXPECT_EQ(annonces.Annonces[2].Base, base);
    EXPECT_TRUE(annonces.Annonces[2].NetBaseVivante);
}

TEST_F(GestionBaseUtilisateurs, LaBaseSecondaireAppartientALAppelant) {
    Gestion->CreerBase();
    TBaseXiUTI* base = Gestion->GetBaseUTI();
    {
        // The block ends the life of the secondary pair, so that the checks after it show the
        // manager's own pair untouched.
        TPaireBaseUTI secondaire;
        Gestion->CreerBaseSecondaire(secondaire);
        EXPECT_NE(secondaire.Base.get(), base);
        EXPECT_EQ(secondaire.NetBase->GetGenreBase(), 1);
    }
    EXPECT_EQ(Gestion->GetBaseUTI(), base);
    // The mark outlasts the secondary pair itself; it is found cleared once the manager's pair has
    // been released and made again.
    EXPECT_TRUE(Gestion->GetBaseSecondaireCreee());
    Gestion->LibererBase();
    Gestion->CreerBase();
    EXPECT_FALSE(Gestion->GetBaseSecondaireCreee());
}

TEST_F(GestionBaseUtilisateurs, UnSuiviSAttacheAuxPairesDuGestionnaire) {
    // Does nothing when told to subscribe. Only its class counts, as the key under which the base
    // is searched at the end of the test.
    struct TAbonneNul : TCustomAbonneEvenementsBaseUtilisateurs {
        VX_CLASSE(TAbonneNul, TCustomAbonneEvenementsBaseUtilisateurs)
        using TCustomAbonneEvenementsBaseUtilisateurs::TCustomAbonneEvenementsBaseUtilisateurs;
        void Abonner(bool) override {}
    };
    struct TInstanciateurNul : TCustomInstanciateurAbonneEvenementsBaseUtilisateurs {
        TCustomAbonneEvenementsBaseUtilisateurs* CreerAbonne(TBaseXiUTI* B,
                                                             TNetBaseUTI* N) override {
            return vx::Creer<TAbonneNul>(B, N);
        }
    };
    // Set up before CreerBase: no pair exists yet, so the subscriber found below was attached when
    // the manager made one.
    TGestionEvenementsBaseUtilisateurs suivi(
        RefPtr<IGestionNetBaseUtilisateurs>(Gestion.get()),
        RefPtr<IInstanciateurAbonneEvenementsBaseUtilisateurs>(vx::Creer<TInstanciateurNul>()));
    Gestion->CreerBase();
    EXPECT_NE(Gestion->GetBaseUTI()->ObjetsParClasse().Get_(&TAbonneNul::ClasseStatique(), true),
              nullptr);
}

TEST_F(GestionBaseUtilisateurs, LeFluxRelitLaBaseDepuisLeDebut) {
    // The stream carries the base as its file holds it, with the servers'
    // run-time state, which the file does not hold.
    SurFichier("base.xprofils");
    // A file must be open before the base can be written to a stream; without one EcrireDansFlux
    // raises, as the next test shows.
    ASSERT_EQ(Gestion->Ouvrir(false, false, false), ROBU_Cree);
    TBaseXiUTI& source = *Gestion->GetBaseUTI();
    // The value 11 is not that of a new base, which is checked on the copy before the reading;
    // finding it later proves that the stream carried it.
    source.ParametresSaisieMotsDePasse->SetTailleMinMotDePasse(11);
    const TGUID utilisateur = NouveauGuid();
    std::vector<std::uint32_t> serveurs;
    for (const char16_t* nom : {u"Lycee", u"College"}) {
        TypeServeurDonnees s;
        source.ServeurDonnees->RemplirValeursParDefaut(s);
        s.GUID = GuidEnTexte(NouveauGuid());
        s.NomSysteme = nom;
        // The article numbers are kept because the copy must hold the same ones, in the same
        // order.
        serveurs.push_back(source.ServeurDonnees->CreerArticleCS(s));
    }
    TypePaysBU p;
    source.PaysBU->RemplirValeursParDefaut(p);
    p.Code = u"FR";
    p.Nom = u"France";
    source.PaysBU->CreerArticleCS(p);
    // Saved before the state of the second server changes, so the state found in the stream comes
    // from the base in memory.
    ASSERT_TRUE(Gestion->Enregistrer());
    {
        TypeServeurDonnees s;
        // The article is read whole before it is modified, so that its other fields, such as the
        // name, go back unchanged.
        source.ServeurDonnees->LireExistant(serveurs[1], s);
        s.Etat = ES_EnService;
        s.UtilisePar = utilisateur;
        source.ServeurDonnees->ModifierArticleCS(serveurs[1], s);
    }
    TBytesStream forme;
    Gestion->EcrireDansFlux(forme);
    // Taken before the pair is released; these bytes are all that the new pair will have to read.
    const Octets octets = forme.GetContenu();

    // The form ends with 27 Integers, all zero.
    ASSERT_GT(octets.size(), 27u * 4);
    // Goes through the last 108 bytes four at a time: for a form of 1000 bytes, from offset 892 to
    // offset 996.
    for (std::size_t i = octets.size() - 27 * 4; i < octets.size(); i += 4)
        EXPECT_EQ(PetitBoutiste::Lire32(octets.data() + i), 0u) << i;

    // Read by a new pair without file, from a stream left at its end; the
    // copy then works through its server's peer.
    RefPtr<TInterlocuteur> serveur = essai::NouvelInterlocuteur(kFonctionsInterlocuteurBaseUTI);
    // Declared after the peer, so its end comes before that of the peer.
    essai::Deconnexions fin{serveur.get()};
    ConnecterInterlocuteurs(Fournisseur.get(), serveur.get());
    Gestion->LibererBase();
    Gestion->CreerBase();
    TBaseXiUTI& copie = *Gestion->GetBaseUTI();
    // Shows that the new pair did not inherit the value, without which the same check after the
    // reading would prove nothing.
    EXPECT_NE(copie.ParametresSaisieMotsDePasse->GetTailleMinMotDePasse(), 11);
    // Reads from a copy of the bytes, so that octets keeps its size for the check of the position.
    TBytesStream relu{Octets(octets)};
    // Reading from here would find nothing: LireDepuisFlux has to go back to the start by itself.
    relu.Seek(0, soEnd);
    Gestion->LireDepuisFlux(relu);
    // The position at the end shows that the form was read whole, its closing zeros included.
    EXPECT_EQ(relu.GetPosition(), static_cast<std::int64_t>(octets.size()));

    EXPECT_EQ(copie.ParametresSaisieMotsDePasse->GetTailleMinMotDePasse(), 11);
    ASSERT_EQ(copie.ServeurDonnees->GetNumerosArticles(), serveurs);
    TypeServeurDonnees lu;
    copie.ServeurDonnees->LireExistant(serveurs[0], lu);
    EXPECT_EQ(lu.NomSysteme, u"Lycee");
    // The first server was never modified, so it keeps its stopped state; only the second carries
    // the state set after the save.
    EXPECT_EQ(lu.Etat, ES_Arrete);
    copie.ServeurDonnees->LireExistant(serveurs[1], lu);
    EXPECT_EQ(lu.NomSysteme, u"College");
    EXPECT_EQ(lu.Etat, ES_EnService);
    EXPECT_EQ(lu.UtilisePar, utilisateur);
    ASSERT_EQ(copie.PaysBU->GetNombreArticles(), 1);
    TypePaysBU pl;
    copie.PaysBU->LireExistant(copie.PaysBU->GetNumerosArticles()[0], pl);
    EXPECT_EQ(pl.Code, u"FR");
    EXPECT_EQ(pl.Nom, u"France");
}

TEST_F(GestionBaseUtilisateurs, UneBaseSansFichierNeSEcritPasDansUnFlux) {
    Gestion->CreerBase();
    TBytesStream forme;
    EXPECT_EQ(MessageDe([&] { Gestion->EcrireDansFlux(forme); }),
              "Echec VerifierValiditeFichiersOuverts");
}

TEST_F(GestionBaseUtilisateurs, OuvrirSansFichierCreeEtRelit) {
    Gestion->CreerBase();
    // With no path there is nothing to open. The pair stays usable: the same one creates the file
    // once a path is set.
    EXPECT_EQ(Gestion->Ouvrir(true, false, false), ROBU_PasDeFichier);

    EXPECT_EQ(Gestion->GetFluxFormateur(), nullptr);  // no file open

    Gestion->SetCheminFichier(Chemin("base.xprofils"));
    EXPECT_EQ(Gestion->Ouvrir(true, false, false), ROBU_Cree);
    EXPECT_TRUE(fs::exists(Dossier / "base.xprofils"));
    // The stream under the file object's formatter is the open file's.
    ASSERT_NE(Gestion->GetFluxFormateur(), nullptr);
    EXPECT_EQ(Gestion->GetFluxFormateur()->GetSize(),
              static_cast<std::int64_t>(fs::file_size(Dossier / "base.xprofils")));
    // The file just created must also be readable by a new pair, with no box shown in the whole
    // sequence.
    EXPECT_EQ(Rouvrir(), ROBU_Lu);
    EXPECT_TRUE(Boites->Textes.empty());
}

TEST_F(GestionBaseUtilisateurs, UnFichierVerrouilleNEstPasTouche) {
    SurFichier("base.xprofils");
    ASSERT_EQ(Gestion->Ouvrir(false, false, false), ROBU_Cree);
    const auto taille = fs::file_size(Dossier / "base.xprofils");
    // Releases the pair that opened the file, so that the exclusive opening below can succeed.
    Gestion->LibererBase();
    Gestion->CreerBase();

    const plateforme::DescripteurFichier autre = plateforme::OuvrirFichier(
        (Dossier / "base.xprofils").string(), plateforme::AccesFichier::LectureEcriture,
        plateforme::CreationFichier::OuvrirExistant, plateforme::PartageFichier::Exclusif);
    ASSERT_NE(autre, plateforme::kDescripteurInvalide);
    EXPECT_EQ(Gestion->Ouvrir(false, false, false), ROBU_Verrouille);
    // The check above does not stop the test on failure, so the descriptor is closed in either
    // case.
    plateforme::FermerFichier(autre);
    EXPECT_EQ(Boites->Textes,
              std::vector<std::string>{"Le fichier base.xprofils est en cours d'utilisation."});
    EXPECT_EQ(fs::file_size(Dossier / "base.xprofils"), taille);
    // A locked file gets no backup, unlike an unreadable one: the folder still holds a single
    // name.
    EXPECT_EQ(FichiersDuDossier(), std::vector<std::string>{"base.xprofils"});
}

TEST_F(GestionBaseUtilisateurs, UnFichierIlliblEstSauvegardePuisRecree) {
    const std::string illisible = "ceci n'est pas une base";
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the manager opens it.
    std::ofstream(Dossier / "base.xprofils") << illisible;
    SurFichier("base.xprofils");
    EXPECT_EQ(Gestion->Ouvrir(false, false, false), ROBU_Recree);

    ASSERT_EQ(Boites->Textes.size(), 1u);
    // Only the start is compared, because the text in parentheses depends on the error met.
    EXPECT_EQ(
        Boites->Textes[0].rfind("Lecture de la base utilisateurs base.xprofils impossible (", 0),
        0u)
        << Boites->Textes[0];
    // The unreadable content is kept under a name of its own; the file is new.
    const std::vector<std::string> fichiers = FichiersDuDossier();
    ASSERT_EQ(fichiers.size(), 2u);
    const std::string copie = fichiers[0];
    // Compares lengths alone, as the date cannot be known beforehand: 14 characters and the 9 of
    // ".xprofils" make 23.
    EXPECT_EQ(copie.size(), std::string("YYYYMMDDhhnnss.xprofils").size()) << copie;
    std::ifstream lu(Dossier / copie);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), illisible);
    // The file put in place of the unreadable one is itself a valid base.
    EXPECT_EQ(Rouvrir(), ROBU_Lu);
}

TEST_F(GestionBaseUtilisateurs, DeuxSauvegardesDeLaMemeSecondeSontGardees) {
    std::ofstream(Dossier / "base.xprofils") << "premier";
    SurFichier("base.xprofils");
    String message;
    // The backup is a copy: the file stays in place, which is why two backups end as three files.
    ASSERT_TRUE(Gestion->SauvegarderFichier(message));
    std::ofstream(Dossier / "base.xprofils") << "second";
    // Within the same second both backups would get the same date, so the second must find another
    // name or the first content would be lost. If the clock moves on in between, the names differ
    // and the checks hold as well.
    ASSERT_TRUE(Gestion->SauvegarderFichier(message));
    std::vector<std::string> fichiers = FichiersDuDossier();
    ASSERT_EQ(fichiers.size(), 3u);
    std::vector<std::string> contenus;
    for (const std::string& f : fichiers) {
        if (f == "base.xprofils") continue;
        std::ifstream lu(Dossier / f);
        contenus.push_back(std::string(std::istreambuf_iterator<char>(lu), {}));
    }
    // The names do not tell which backup came first, so the contents are sorted before they are
    // compared.
    std::sort(contenus.begin(), contenus.end());
    EXPECT_EQ(contenus, (std::vector<std::string>{"premier", "second"}));
}

TEST_F(GestionBaseUtilisateurs, SansCopieLeFichierNEstPasRemplace) {
    // A profiles path that names a folder can be neither read nor copied.
    fs::create_directory(Dossier / "base.xprofils");
    // With something inside, the folder cannot go by a plain removal; finding this child at the
    // end shows that nothing was replaced.
    fs::create_directory(Dossier / "base.xprofils" / "contenu");
    SurFichier("base.xprofils");
    // The outcome is the same as for a file in use: what cannot be copied is not recreated.
    EXPECT_EQ(Gestion->Ouvrir(false, false, false), ROBU_Verrouille);
    // Two boxes, in this order: the failed reading, then the failed copy.
    ASSERT_EQ(Boites->Textes.size(), 2u);
    EXPECT_EQ(Boites->Textes[1].rfind("Copie de sauvegarde du fichier base.xprofils impossible", 0),
              0u)
        << Boites->Textes[1];
    EXPECT_TRUE(fs::is_directory(Dossier / "base.xprofils" / "contenu"));
    EXPECT_EQ(FichiersDuDossier(), std::vector<std::string>{"base.xprofils"});
}

TEST_F(GestionBaseUtilisateurs, LaCreationImpossible) {
    // The file's folder cannot be made: a file stands in its place.
    std::ofstream(Dossier / "bloque") << "x";
    SurFichier("bloque/base.xprofils");
    // The path runs through a regular file, so neither the folder nor the profiles file can be
    // made.
    EXPECT_EQ(Gestion->Ouvrir(false, false, false), ROBU_EchecCreation);
    ASSERT_EQ(Boites->Textes.size(), 1u);
    EXPECT_NE(Boites->Textes[0].find("bloque/base.xprofils"), std::string::npos)
        << Boites->Textes[0];
}

TEST_F(GestionBaseUtilisateurs, UnEnregistrementEchoueEstDitEtTrace) {
    TTraceBaseUtilisateursNotee trace;
    // Filters the trace afresh at each call, so the same helper serves before and after the
    // failure.
    auto enregistrements = [&] { return LignesEnregistrement(trace); };
    SurFichier("sous/base.xprofils");
    // The folder "sous" does not exist yet; the opening makes it along with the file.
    ASSERT_EQ(Gestion->Ouvrir(true, false, false), ROBU_Cree);
    EXPECT_TRUE(Gestion->Enregistrer());
    // A save that succeeds leaves no line, so the single line counted at the end belongs to the
    // failed one.
    EXPECT_TRUE(enregistrements().empty());
    // The file's folder has gone: nothing can be written there.
    fs::remove_all(Dossier / "sous");
    EXPECT_FALSE(Gestion->Enregistrer());
    EXPECT_EQ(enregistrements().size(), 1u);
}

TEST_F(GestionBaseUtilisateurs, UnFichierLuQuiNePeutEtreEnregistreEstLeSixiemeResultat) {
    SurFichier("base.xprofils");
    ASSERT_EQ(Gestion->Ouvrir(false, false, false), ROBU_Cree);
    auto contenu = [&] {
        std::ifstream lu(Dossier / "base.xprofils", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(lu), {});
    };
    const std::string avant = contenu();
    // A save puts its new image down beside the file before it touches the
    // file: a folder in that place makes every save fail, whoever runs it.
    const fs::path image = Utf16VersUtf8(NomFichierReprise(Chemin("base.xprofils")));
    fs::create_directories(image / "contenu");

    TTraceBaseUtilisateursNotee trace;
    // A new pair, so that EstChargee below speaks of this opening and not of the one that created
    // the file.
    Gestion->LibererBase();
    Gestion->CreerBase();
    // The first argument asks for a trial save after the reading. The file is read, the save meets
    // the folder in its way, and the outcome is neither ROBU_Lu nor a recreation.
    EXPECT_EQ(Gestion->Ouvrir(true, false, false), ROBU_EchecEnregistrement);
    // The file was read, and is left as it was; the failure is traced, not
    // shown.
    EXPECT_TRUE(Gestion->GetNetBaseUTI()->EstChargee());
    EXPECT_EQ(contenu(), avant);
    EXPECT_TRUE(fs::is_directory(image / "contenu"));
    EXPECT_TRUE(Boites->Textes.empty());
    EXPECT_EQ(LignesEnregistrement(trace).size(), 1u) << testing::PrintToString(trace.Lignes());

    // Without the check of the save, the same opening reads the file.
    Gestion->LibererBase();
    Gestion->CreerBase();
    // The obstacle is still there; the opening succeeds because it no longer tries to save.
    EXPECT_EQ(Gestion->Ouvrir(false, false, false), ROBU_Lu);
}

TEST_F(GestionBaseUtilisateurs, RemplacerParUnAutreFichier) {
    // The new file: a profiles file holding one country.
    SurFichier("nouveau.xprofils");
    ASSERT_EQ(Gestion->Ouvrir(false, false, false), ROBU_Cree);
    TypePaysBU p;
    Gestion->GetBaseUTI()->PaysBU->RemplirValeursParDefaut(p);
    p.Code = u"BE";
    p.Nom = u"Belgique";
    Gestion->GetBaseUTI()->PaysBU->CreerArticleCS(p);
    ASSERT_TRUE(Gestion->Enregistrer());
    // Lets go of the new file before another pair works on the profiles file and Remplacer reads
    // this one.
    Gestion->LibererBase();

    SurFichier("base.xprofils");
    ASSERT_EQ(Gestion->Ouvrir(false, false, false), ROBU_Cree);
    EXPECT_TRUE(Gestion->Remplacer(Chemin("nouveau.xprofils")));
    // The manager holds the profiles file again, with the new content.
    EXPECT_EQ(Gestion->GetNetBaseUTI()->GetNomBase(), Chemin("base.xprofils"));
    ASSERT_EQ(Gestion->GetBaseUTI()->PaysBU->GetNombreArticles(), 1);
    // The first count could come from memory alone; reading again with a new pair shows that the
    // country is in the profiles file.
    EXPECT_EQ(Rouvrir(), ROBU_Lu);
    EXPECT_EQ(Gestion->GetBaseUTI()->PaysBU->GetNombreArticles(), 1);
}

TEST_F(GestionBaseUtilisateurs, UnRemplacementIllisibleGardeLeFichier) {
    std::ofstream(Dossier / "illisible.xprofils") << "pas une base";
    SurFichier("base.xprofils");
    ASSERT_EQ(Gestion->Ouvrir(false, false, false), ROBU_Cree);
    const auto taille = fs::file_size(Dossier / "base.xprofils");
    // Remplacer reports this failure by raising, not by answering false, so its message is caught
    // here.
    const std::string message =
        MessageDe([&] { Gestion->Remplacer(Chemin("illisible.xprofils")); });
    EXPECT_EQ(message.rfind("Lecture de la base utilisateurs illisible.xprofils impossible (", 0),
              0u)
        << message;
    // The former file is open again, untouched.
    EXPECT_EQ(Gestion->GetNetBaseUTI()->GetNomBase(), Chemin("base.xprofils"));
    // After the failure the manager must be left with a loaded base, not merely with the former
    // name.
    EXPECT_TRUE(Gestion->GetNetBaseUTI()->EstChargee());
    EXPECT_EQ(fs::file_size(Dossier / "base.xprofils"), taille);
}

TEST_F(GestionBaseUtilisateurs, UnImportSansServiceRepondFaux) {
    TTraceBaseUtilisateursNotee trace;
    std::ofstream(Dossier / "import.xprofils") << "octets";
    Gestion->CreerBase();
    // The manager was made without the services an import needs: the call answers false and leaves
    // one line in the trace instead of raising.
    EXPECT_FALSE(Gestion->ImporterFichier(Chemin("import.xprofils")));
    ASSERT_EQ(trace.Lignes().size(), 1u);
    EXPECT_EQ(trace.Lignes()[0].rfind("Import d'un fichier dans la base utilisateurs : ", 0), 0u)
        << trace.Lignes()[0];
}

TEST(GestionnaireResultatVerrouillageFichierUTI, LesTroisMessages) {
    TDossierTemporaire dossier;
    std::ofstream(dossier / "libre.xprofils") << "x";
    std::ofstream(dossier / "protege.xprofils") << "x";
    // Leaves reading alone to the owner and the group, which is how this file differs from
    // "libre.xprofils".
    fs::permissions(dossier / "protege.xprofils", fs::perms::owner_read | fs::perms::group_read);
    RefPtr<TGestionnaireResultatVerrouillageFichierUTI> g(
        vx::Creer<TGestionnaireResultatVerrouillageFichierUTI>());
    auto message = [&](const std::string& ANom, bool ASucces) {
        // Turns the exception raised on a failed lock into its text, so the three cases compare as
        // strings.
        return MessageDe<EExceptionVerrouillageFichier>([&] {
            g->TraiterResultatVerrouillage(0, 0, ASucces, Utf8VersUtf16((dossier / ANom).string()));
        });
    };
    // The result of the lock is the same in the three cases; the state of the file picks the
    // message. Present and writable means in use, present without the right to write means
    // read-only, and absent means that the rights are lacking.
    EXPECT_EQ(message("libre.xprofils", false),
              "Le fichier libre.xprofils est en cours d'utilisation.");
    EXPECT_EQ(message("protege.xprofils", false),
              "Le fichier protege.xprofils est en lecture seule.");
    EXPECT_EQ(message("absent.xprofils", false),
              "Vous ne possédez pas les droits permettant d'écrire le fichier absent.xprofils");
    // The path names no file, yet nothing is raised: on success its state does not matter.
    g->TraiterResultatVerrouillage(0, 0, true, u"peu importe");  // success: nothing raised
}

}  // namespace
}  // namespace vx::tests
