// The file object of a base: its name and extension, opening and creating
// its file, the whole base written and read back, journal blocks appended,
// a block cut short by a crash, a read that loses data, copies.

#include <gtest/gtest.h>

#include <set>

#include "database/exceptions/ExceptionNet.h"
#include "database/ouverture/FichierReprise.h"
#include "database/ouverture/FournisseursFluxLecture.h"
#include "database/tests/OutilsOuverture.h"
#include "foundation/text/Format.h"
#include "platform/fichiers/InjectionPannes.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

namespace fs = std::filesystem;

// The path's narrow string is read as UTF-8, so a test path must be one whose native bytes are
// valid UTF-8.
String U16(const fs::path& AChemin) {
    return Utf8VersUtf16(AChemin.string());
}

// Opens the file at AChemin and reads it into ALecteur, as an opening does.
RefPtr<IResultat> Relire(const fs::path& AChemin, TBaseSurFichier& ALecteur,
                         TypeModeOuvertureFichier AMode = GOF_LectureSeule) {
    ALecteur.Base->SetVersion({2026, 1, 0, 3}, true);
    ALecteur.Base->SetNomBase(U16(AChemin), false);
    // A fatal assertion needs a function returning void, so EXPECT stands here: after a failed
    // opening the read below still runs.
    EXPECT_EQ(ALecteur.Base->GetFichier()->Ouvrir(AMode, false), nullptr);
    RefPtr<IFournisseurFluxLecture> fournisseur(
        Creer<TFournisseurFluxLectureFichiersVerrouilles>());
    // Borrowed from ALecteur's base, which must outlive the calls below.
    IFichierNetBase* fichier = ALecteur.Base->GetFichier().get();
    fournisseur->Fournir(fichier);
    RefPtr<IResultat> r;
    // Lire can throw, as the tests on lost data and on older files rely on. The catch gives the
    // file back to the provider before passing the exception on, so Liberer runs once on either
    // path.
    try {
        r = fichier->Lire(1, nullptr, nullptr);
    } catch (...) {
        fournisseur->Liberer(fichier);
        throw;
    }
    fournisseur->Liberer(fichier);
    return r;
}

// A base saved with two parents under <folder>/base.xbase, its file still open.
struct TBaseEnregistree {
    // A constructor cannot hold a fatal assertion: a save that fails here is reported, and the
    // test goes on. The folder is declared before this object in the tests, so it is destroyed
    // after it.
    explicit TBaseEnregistree(const TDossierTemporaire& ADossier)
        : Chemin(ADossier / "base.xbase") {
        Ecrivain.Nouvelle(Chemin);
        Ecrivain.Ajouter(u"Anne");
        Ecrivain.Ajouter(u"Bruno");
        EXPECT_EQ(Ecrivain.Enregistrer(), nullptr);
    }
    RefPtr<IResultat> Relire(TBaseSurFichier& ALecteur,
                             TypeModeOuvertureFichier AMode = GOF_LectureSeule) {
        // The qualified name is needed: inside this member, a plain Relire would find only the
        // member itself.
        return tests::Relire(Chemin, ALecteur, AMode);
    }
    fs::path Chemin;
    TBaseSurFichier Ecrivain;
};

TEST(NetFichier, LeNomPrendOuImposeLExtension) {
    struct Cas {
        const char16_t* Nom;
        bool PrendreExtension;
        const char16_t* NomAttendu;
        const char16_t* ExtensionAttendue;
    };
    // With the flag false the file's own extension replaces the name's: "/d/profils.abc" gives
    // "/d/profils.xprofils". With true the name's ".abc" is kept and becomes the file's; a name
    // without one falls back on ".xprofils". In the last row the dot belongs to a folder, and must
    // not be taken for the start of an extension.
    const Cas cas[] = {
        {u"/d/profils", false, u"/d/profils.xprofils", u".xprofils"},
        {u"/d/profils.abc", false, u"/d/profils.xprofils", u".xprofils"},
        {u"/d/profils.abc", true, u"/d/profils.abc", u".abc"},
        {u"/d/profils", true, u"/d/profils.xprofils", u".xprofils"},
        {u"/d.v/profils", false, u"/d.v/profils.xprofils", u".xprofils"},
    };
    for (const Cas& c : cas) {
        // A new object for each row, because taking an extension changes the object: ".abc" from
        // the third row would otherwise carry over into the fourth.
        RefPtr<TFichierNetBase> f(Creer<TFichierNetBase>(nullptr, u".xprofils"));
        EXPECT_EQ(f->SetNomFichier(c.Nom, c.PrendreExtension), nullptr);
        EXPECT_EQ(f->GetNomFichier(), c.NomAttendu) << Utf16VersUtf8(c.Nom);
        EXPECT_EQ(f->GetExtension(), c.ExtensionAttendue) << Utf16VersUtf8(c.Nom);
    }
    RefPtr<TFichierNetBase> f(Creer<TFichierNetBase>(nullptr, u".xprofils"));
    f->SetNomFichier(u"/d/p", false);
    // An empty name is no error and leaves the current name as it was, even with the flag that
    // takes the extension.
    EXPECT_EQ(f->SetNomFichier(u"", true), nullptr);
    EXPECT_EQ(f->GetNomFichier(), u"/d/p.xprofils");
    // Changing the extension also rewrites the name already set.
    f->SetExtension(u".bak");
    EXPECT_EQ(f->GetNomFichier(), u"/d/p.bak");
}

TEST(NetFichier, OuvrirDitPourquoiIlEchoue) {
    TDossierTemporaire dossier;
    RefPtr<TFichierNetBase> f(Creer<TFichierNetBase>(nullptr, u".xbase"));
    f->SetNomFichier(U16(dossier / "absent"), false);
    // Read back after the set, so that it carries ".xbase" as the messages do.
    const String nom = f->GetNomFichier();
    // Ouvrir reports a refusal through its result: null means opened, anything else carries the
    // message.
    RefPtr<IResultat> r = f->Ouvrir(GOF_LectureSeule, false);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetMessage(), Format(u"Le fichier %s n'existe pas", {nom}));
    EXPECT_FALSE(f->EstOuvertValide());

    // Held exclusively by another opener: the opening is refused.
    dossier.Ecrire("absent.xbase", "x");
    // Built only once the file exists, and alive until the end of the test, so the exclusive hold
    // covers the checks below.
    TFichierReseau detenteur(nom, GOF_LectureEcritureExclusive, false, false, false);
    r = f->Ouvrir(GOF_LectureSeule, false);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetMessage(), Format(u"Impossible d'ouvrir le fichier %s", {nom}));
    // A refused opening leaves no half-open file behind in the object.
    EXPECT_EQ(f->GetFichierReseau(), nullptr);
    // Where Ouvrir returns its failure, VerifierOuverture raises it.
    AttendreErreur<EExceptionEcritureFichier>([&] { f->VerifierOuverture(false); },
                                              u"Fichier ouvert invalide");
}

TEST(NetFichier, LaBaseEcriteSeRelitEtLImageDeRepriseDisparait) {
    TDossierTemporaire dossier;
    TBaseEnregistree b(dossier);
    EXPECT_TRUE(b.Ecrivain.Base->GetFichier()->EstOuvertValide());
    // The recovery image lasts only as long as the save: one left here would be taken up by a
    // later opening.
    EXPECT_FALSE(fs::exists(b.Chemin.string() + ".reprise"));
    EXPECT_FALSE(b.Ecrivain.Base->GetFichier()->GetEcritureEnAttente());

    // The writer still has the file open, so this also shows that a read-only opening is accepted
    // beside it.
    TBaseSurFichier lecteur;
    EXPECT_EQ(b.Relire(lecteur), nullptr);
    EXPECT_EQ(lecteur.Noms(), (std::vector<String>{u"Anne", u"Bruno"}));
    EXPECT_FALSE(lecteur.Base->Fichier()->EstEndommagee());
}

TEST(NetFichier, UneImageEnErreurLaisseLeFichierIntact) {
    TDossierTemporaire dossier;
    TBaseEnregistree b(dossier);
    const std::string avant = LireFichier(b.Chemin);
    b.Ecrivain.Ajouter(u"Claire");
    // An item that cannot write its data: the image is incomplete.
    auto* illisible = Creer<TDonneeEtapes>(nullptr, u"ILLISIBLE");
    illisible->Erreurs[2] = u"article illisible";
    // Once in the file's list the item is part of the next save, along with the parents.
    b.Ecrivain.Base->GetFichier()->AjouterNetDonnee(illisible);
    RefPtr<IResultat> r = b.Ecrivain.Enregistrer();
    // Destroyed before the ASSERT, which leaves the test when it fails. This also takes the item
    // out of the file's list.
    illisible->Detruire();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->EstErreur());
    // The comparison is byte for byte: the image is built before the file is touched, so an
    // incomplete one costs nothing but the save itself.
    EXPECT_EQ(LireFichier(b.Chemin), avant);
    EXPECT_FALSE(fs::exists(b.Chemin.string() + ".reprise"));
}

TEST(NetFichier, SansImageDeRepriseLeFichierNEstPasReecrit) {
    TDossierTemporaire dossier;
    TBaseEnregistree b(dossier);
    const std::string avant = LireFichier(b.Chemin);
    b.Ecrivain.Ajouter(u"Claire");
    // A folder in the way: the recovery image cannot be made.
    fs::create_directory(b.Chemin.string() + ".reprise");
    // The retry cannot get round the folder, so both settings must end in the same exception.
    for (const bool reessayer : {false, true}) {
        // Ecrire is called directly because its last argument chooses whether a failed write is
        // tried again.
        EXPECT_THROW(b.Ecrivain.Base->GetFichier()->Ecrire(nullptr, 0, 0.0, false, false, false,
                                                           nullptr, reessayer),
                     EExceptionEcritureFichierPhysique);
        EXPECT_EQ(LireFichier(b.Chemin), avant);
        // The file stays open and usable.
        EXPECT_TRUE(b.Ecrivain.Base->GetFichier()->EstOuvertValide());
    }
    // The folder is empty, which fs::remove requires. It must go before the next save, which needs
    // that name for its image.
    fs::remove(b.Chemin.string() + ".reprise");
    // The failed writes lost nothing in memory: Claire, added before them, reaches the file now.
    EXPECT_EQ(b.Ecrivain.Enregistrer(), nullptr);
    TBaseSurFichier lecteur;
    EXPECT_EQ(b.Relire(lecteur), nullptr);
    EXPECT_EQ(lecteur.Noms(), (std::vector<String>{u"Anne", u"Bruno", u"Claire"}));
}

// Each operation of a save fails once, as a failing disk makes it fail:
// with the retry the write is made again and the file ends with the new
// tables; without it the failure reaches the caller, and the next opening
// finds the old tables or, once the image is beside the file, the new
// ones. The folder syncs and the image's deletion are not the save's to
// check.
TEST(NetFichier, UnTransfertQuiEchoueEstReessayeUneFois) {
    namespace pf = plateforme;
    TDossierTemporaire dossier;
    TBaseEnregistree b(dossier);
    IFichierNetBase* fichier = b.Ecrivain.Base->GetFichier().get();
    b.Ecrivain.Ajouter(u"Claire");
    // A first save without any failure counts the operations, which gives the range of n for the
    // loops below.
    pf::CompterOperationsFichier();
    ASSERT_EQ(b.Ecrivain.Enregistrer(), nullptr);
    const std::uint64_t total = pf::OperationsFichierComptees();
    // Counting stops here, so that the saves below start from a clean state of the counter.
    pf::DesarmerPanne();
    // The image beside the file (write, sync, rename, folder sync), the
    // rewrite (truncate, write), the file's sync, the image deleted
    // (deletion, folder sync).
    ASSERT_EQ(total, 9u);
    // Numbers count from 0 in the order listed above: 3 is the folder sync after the rename, 7 the
    // deletion of the image, 8 the folder sync after it.
    const std::set<std::uint64_t> sansEffet{3, 7, 8};

    // Gives each round a name of its own, N1 to N18, so that the old and new tables differ and the
    // reader can tell them apart.
    int suivant = 0;
    for (const bool reessayer : {true, false}) {
        for (std::uint64_t n = 0; n < total; ++n) {
            SCOPED_TRACE(testing::Message() << "reessayer " << reessayer << ", operation " << n);
            // Brings the file level with memory, so that the names noted next are those on disk.
            // It also reopens the file, which the previous round closed.
            ASSERT_EQ(b.Ecrivain.Enregistrer(), nullptr);
            const std::vector<String> anciens = b.Ecrivain.Noms();
            b.Ecrivain.Ajouter(Utf8VersUtf16("N" + std::to_string(++suivant)));
            const std::vector<String> nouveaux = b.Ecrivain.Noms();
            bool echec = false;
            {
                // The inner block ends the life of the armed object before the file is closed and
                // read back, so the failure is meant for the write alone.
                pf::TPanneArmee panne(n, pf::FormePanne::Echec);
                try {
                    EXPECT_EQ(
                        fichier->Ecrire(nullptr, 0, 0.0, false, false, false, nullptr, reessayer),
                        nullptr);
                } catch (const EExceptionEcritureFichierPhysique& e) {
                    echec = true;
                    EXPECT_EQ(e.Resultat()->GetMessage(),
                              Format(u"TNetFichier.Ecrire : Erreur sur écriture %s",
                                     {fichier->GetNomFichier()}));
                }
            }
            // With n = 5, the rewrite, a call without retry throws; with n = 3 it succeeds either
            // way, and with the retry no n throws.
            EXPECT_EQ(echec, !reessayer && !sansEffet.contains(n));
            EXPECT_TRUE(fichier->EstOuvertValide());
            // The writer lets go of the file before the reader opens it.
            fichier->Fermer();
            TBaseSurFichier lecteur;
            RefPtr<IResultat> r;
            // This is the base's own opening, not the Relire helper: it is the one that finds a
            // recovery image left beside the file and takes the tables from it.
            lecteur.Base->LireBaseDepuisFichiers(r, U16(b.Chemin), {GOF_LectureSeule}, nullptr, 0,
                                                 0, 0, false, nullptr, nullptr);
            // Until the image is beside the file, a failure leaves the old tables.
            EXPECT_EQ(lecteur.Noms(), echec && n < 3 ? anciens : nouveaux);
        }
    }
}

TEST(NetFichier, LesBlocsDuJournalSAjoutentEtSeRelisent) {
    TDossierTemporaire dossier;
    TBaseEnregistree b(dossier);
    const std::uint32_t claire = b.Ecrivain.Ajouter(u"Claire");
    // The mask that goes with the block says what is done with the command; this one includes the
    // append to the file.
    TypeCommandeSerialisee commande{b.Ecrivain.BlocCreation(claire), kToutesActionsCommande};
    IFichierNetBase* fichier = b.Ecrivain.Base->GetFichier().get();
    // The append alone leaves the write pending: only the Flush below clears the mark.
    EXPECT_EQ(fichier->EcrireCommandes({commande}), nullptr);
    EXPECT_TRUE(fichier->GetEcritureEnAttente());
    fichier->Flush();
    EXPECT_FALSE(fichier->GetEcritureEnAttente());

    // Claire is in no saved table yet, so her name can only come from the journal being replayed.
    TBaseSurFichier lecteur;
    EXPECT_EQ(b.Relire(lecteur), nullptr);
    EXPECT_EQ(lecteur.Noms(), (std::vector<String>{u"Anne", u"Bruno", u"Claire"}));
    // The content now differs from the file's data blocks.
    EXPECT_TRUE(lecteur.Base->EtatPresent(EtatNetBase::ContenuDifferentDuFichier));

    // A command meant for the clients only appends nothing, yet a flush is due.
    const auto taille = fs::file_size(b.Chemin);
    // Only the bit ACS_DiffusionClient is set, so the block is the same as before but its
    // destination differs.
    TypeCommandeSerialisee diffusion{b.Ecrivain.BlocCreation(claire), 1u << ACS_DiffusionClient};
    EXPECT_EQ(fichier->EcrireCommandes({diffusion}), nullptr);
    EXPECT_TRUE(fichier->GetEcritureEnAttente());
    EXPECT_EQ(fs::file_size(b.Chemin), taille);

    // A save rewrites the file: the journal goes with it.
    EXPECT_EQ(b.Ecrivain.Enregistrer(), nullptr);
    // Claire now comes from the tables. With no journal to replay, the state that marks a
    // difference from the file is absent.
    TBaseSurFichier apres;
    EXPECT_EQ(b.Relire(apres), nullptr);
    EXPECT_EQ(apres.Noms(), (std::vector<String>{u"Anne", u"Bruno", u"Claire"}));
    EXPECT_FALSE(apres.Base->EtatPresent(EtatNetBase::ContenuDifferentDuFichier));
}

TEST(NetFichier, SansFichierOuvertLAjoutAuJournalEchoue) {
    RefPtr<TFichierNetBase> f(Creer<TFichierNetBase>(nullptr, u".xbase"));
    // The name is set but Ouvrir is never called, so the append has no file to write to.
    f->SetNomFichier(u"/nulle/part", false);
    AttendreErreur<EExceptionEcritureFichier>(
        [&] { f->EcrireCommandes({}); },
        u"TNetFichier.EcrireCommandes : Erreur sur écriture commandes /nulle/part.xbase");
    // The mark is set although the call threw and the list of commands was empty: a caller that
    // catches the exception still finds a write pending.
    EXPECT_TRUE(f->GetEcritureEnAttente());
}

TEST(NetFichier, UnDernierBlocCoupeEstIgnoreEtRetireAvantLAjoutSuivant) {
    TDossierTemporaire dossier;
    TBaseEnregistree b(dossier);
    IFichierNetBase* fichier = b.Ecrivain.Base->GetFichier().get();
    const std::uint32_t claire = b.Ecrivain.Ajouter(u"Claire");
    const std::uint32_t denis = b.Ecrivain.Ajouter(u"Denis");
    fichier->EcrireCommandes({{b.Ecrivain.BlocCreation(claire), kToutesActionsCommande}});
    // The size after Claire's block is where the valid journal must end once Denis's block is cut.
    const auto finClaire = fs::file_size(b.Chemin);
    fichier->EcrireCommandes({{b.Ecrivain.BlocCreation(denis), kToutesActionsCommande}});
    // Closed before the file is measured and copied, so that the whole of Denis's block is in it.
    b.Ecrivain.Base->GetFichier()->Fermer();

    // Cuts at several points of Denis's block: its marker, its size, its body.
    for (const std::uintmax_t coupe : {finClaire + 2, finClaire + 9, fs::file_size(b.Chemin) - 1}) {
        SCOPED_TRACE(coupe);
        // Each cut works on a copy in its own folder, because the test goes on to append to it;
        // the original stays whole for the next cut.
        TDossierTemporaire autre;
        const fs::path copie = autre / "base.xbase";
        fs::copy_file(b.Chemin, copie);
        fs::resize_file(copie, coupe);

        TBaseSurFichier lecteur;
        // Opened for writing as well, since this same object appends Emma's block later. A null
        // result shows that a torn tail is not an error.
        EXPECT_EQ(Relire(copie, lecteur, GOF_LectureEcriture), nullptr);
        EXPECT_EQ(lecteur.Noms(), (std::vector<String>{u"Anne", u"Bruno", u"Claire"}));
        EXPECT_FALSE(lecteur.Base->Fichier()->EstEndommagee());
        // The end is the same for the three cuts, the end of Claire's block and not that of the
        // file. The next append relies on it to know where to cut.
        EXPECT_EQ(lecteur.Base->Fichier()->GetFinJournalValide(),
                  static_cast<std::int64_t>(finClaire));

        // The next append first cuts the torn bytes, so that it can be read.
        const std::uint32_t emma = lecteur.Ajouter(u"Emma");
        lecteur.Base->GetFichier()->EcrireCommandes(
            {{lecteur.BlocCreation(emma), kToutesActionsCommande}});
        lecteur.Base->GetFichier()->Fermer();
        // With the first cut, two stray bytes followed Claire's block. Had they stayed, Emma's
        // block would begin after them and could not be read; a null result and her name show that
        // they are gone.
        TBaseSurFichier second;
        EXPECT_EQ(Relire(copie, second), nullptr);
        EXPECT_EQ(second.Noms(), (std::vector<String>{u"Anne", u"Bruno", u"Claire", u"Emma"}));
    }
}

TEST(NetFichier, UneLectureAvecPertesGardeUneCopieEtRefuseLEcrasement) {
    TDossierTemporaire dossier;
    TBaseEnregistree b(dossier);
    // The writer lets go of the file before bytes are added to it from outside.
    b.Ecrivain.Base->GetFichier()->Fermer();
    // Bytes after the last block that are no beginning of a block.
    AjouterAuFichier(b.Chemin, Octets{9, 9, 9, 9, 9});
    const std::string lu = LireFichier(b.Chemin);

    TBaseSurFichier lecteur;
    // The result is left aside: what counts here is that the good tables are kept and the file is
    // marked as damaged.
    b.Relire(lecteur, GOF_LectureEcriture);
    EXPECT_EQ(lecteur.Noms(), (std::vector<String>{u"Anne", u"Bruno"}));
    TFichierNetBase* fichier = lecteur.Base->Fichier();
    ASSERT_TRUE(fichier->EstEndommagee());
    // The copy holds the bytes as they were read, stray ones included, so it must be compared with
    // the content noted after they were added.
    EXPECT_EQ(LireFichier(b.Chemin.string() + ".endommagee"), lu);

    AttendreErreur<EExceptionEcritureFichier>(
        [&] { lecteur.Enregistrer(); },
        u"La base a été lue avec des pertes : son enregistrement doit être confirmé.");
    EXPECT_EQ(LireFichier(b.Chemin), lu);
    // Another target than the file is not refused.
    auto cible = FormateurVide();
    // A formatter passed as target receives the base in place of the file, so the damaged file is
    // not at risk.
    EXPECT_EQ(fichier->Ecrire(cible.get(), 0, 0.0, false, false, false, nullptr, false), nullptr);
    EXPECT_GT(cible->GetFlux()->GetSize(), 0);

    // Reopened by the write itself, the file is still refused.
    fichier->Fermer();
    // The damage mark belongs to the object and survives the closing, so going through a new
    // opening does not lift the refusal.
    AttendreErreur<EExceptionEcritureFichier>(
        [&] { lecteur.Enregistrer(); },
        u"La base a été lue avec des pertes : son enregistrement doit être confirmé.");
    EXPECT_EQ(LireFichier(b.Chemin), lu);

    // The confirmation also outlives the closing that follows: the save reopens the file and is
    // accepted.
    fichier->ConfirmerEcrasement();
    fichier->Fermer();
    EXPECT_EQ(lecteur.Enregistrer(), nullptr);
    TBaseSurFichier apres;
    // The rewrite dropped the stray bytes, so a new reader finds no loss.
    EXPECT_EQ(b.Relire(apres), nullptr);
    EXPECT_FALSE(apres.Base->Fichier()->EstEndommagee());
}

TEST(NetFichier, UneCommandeDuJournalQuiEchoueEstUnePerte) {
    TDossierTemporaire dossier;
    TBaseEnregistree b(dossier);
    // The same creation twice: the second cannot be applied.
    const std::uint32_t doublon = b.Ecrivain.Ajouter(u"Doublon");
    // The same bytes serve twice, hence the same identifier: the first creation takes it and the
    // second meets it in use.
    const Octets bloc = b.Ecrivain.BlocCreation(doublon);
    b.Ecrivain.Base->GetFichier()->EcrireCommandes(
        {{bloc, kToutesActionsCommande}, {bloc, kToutesActionsCommande}});

    TBaseSurFichier lecteur;
    // The command that fails does not undo what was read before it: the tables and the first
    // creation stay, so Doublon appears once.
    RefPtr<IResultat> r = b.Relire(lecteur);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(lecteur.Noms(), (std::vector<String>{u"Anne", u"Bruno", u"Doublon"}));
    // Unlike a block cut short at the end, a whole block that cannot be applied counts as a loss,
    // and a copy of the file is kept.
    EXPECT_TRUE(lecteur.Base->Fichier()->EstEndommagee());
    EXPECT_TRUE(fs::exists(b.Chemin.string() + ".endommagee"));
}

TEST(NetFichier, DesCommandesSurUnFichierPlusAncienSontRefuseesAvantToutEffet) {
    TDossierTemporaire dossier;
    const fs::path chemin = dossier / "base.xbase";
    TBaseSurFichier ancien({2025, 0, 0, 0});
    ancien.Nouvelle(chemin);
    ancien.Ajouter(u"Anne");
    ASSERT_EQ(ancien.Enregistrer(), nullptr);
    // Added after the save, so Bruno exists only in the journal.
    const std::uint32_t bruno = ancien.Ajouter(u"Bruno");
    ancien.Base->GetFichier()->EcrireCommandes(
        {{ancien.BlocCreation(bruno), kToutesActionsCommande}});
    ancien.Base->GetFichier()->Fermer();

    TBaseSurFichier lecteur;
    lecteur.Base->SetVersion({2025, 0, 0, 0}, true);
    lecteur.Base->SetNomBase(U16(chemin), false);
    // Opened by hand because Relire would set version 2026.1.0.3 on the reader.
    IFichierNetBase* fichier = lecteur.Base->GetFichier().get();
    ASSERT_EQ(fichier->Ouvrir(GOF_LectureSeule, false), nullptr);
    EXPECT_THROW(fichier->Lire(1, nullptr, nullptr), EExceptionLectureCommandesSurConversion);
    // Anne comes from the tables; Bruno's absence shows that the exception came before any command
    // of the journal was applied.
    EXPECT_EQ(lecteur.Noms(), (std::vector<String>{u"Anne"}));
}

TEST(NetFichier, LesDonneesSupprimeesOuPermuteesSuiventLaListe) {
    TBaseSurFichier b;
    b.Base->SetVersion({2026, 1, 0, 3}, true);
    TFichierNetBase* f = b.Base->Fichier();
    // A base's file starts with one item, its parents.
    ASSERT_EQ(f->NetDonnees().size(), 1u);
    TCustomNetDonnee* autre = Creer<TDonneeEtapes>(nullptr, u"AUTRE");
    f->AjouterNetDonnee(autre);
    // Adding the same item again is ignored, so the count goes from 1 to 2 and not to 3.
    f->AjouterNetDonnee(autre);
    ASSERT_EQ(f->NetDonnees().size(), 2u);
    // The item named first takes the place of the second, here index 0, and is returned. With an
    // unknown second name it is still returned, but the order does not move.
    EXPECT_EQ(f->PermuterNetDonnees(u"AUTRE", u"PARENTS"), autre);
    EXPECT_EQ(f->NetDonnees()[0], autre);
    EXPECT_EQ(f->PermuterNetDonnees(u"AUTRE", u"INCONNU"), autre);
    EXPECT_EQ(f->NetDonnees()[0], autre);
    // The item removes itself from the file's list as it is destroyed; the pointer must not be
    // used after this.
    autre->Detruire();
    ASSERT_EQ(f->NetDonnees().size(), 1u);
    EXPECT_EQ(f->NetDonnees()[0]->GetNom(), u"PARENTS");
}

TEST(NetFichier, LEnvoiPartielDuFichierBasculeSesDonneesUneFoisParChangement) {
    TBaseSurFichier b;
    TFichierNetBase* f = b.Base->Fichier();
    // Held by a reference so that its counters can still be read throughout the test.
    RefPtr<TDonneeEtapes> autre(Creer<TDonneeEtapes>(nullptr, u"AUTRE"));
    f->AjouterNetDonnee(autre.get());
    // Each state set twice: the second time changes nothing.
    struct Etape {
        bool Actif;
        int Debuts;
        int Fins;
    };
    // The counts add up from one row to the next, so the order matters: two calls with true give 1
    // start and 0 ends, then two with false give 1 and 1.
    for (const Etape& e : {Etape{true, 1, 0}, Etape{false, 1, 1}}) {
        f->SetActif(e.Actif);
        f->SetActif(e.Actif);
        EXPECT_EQ(f->GetActif(), e.Actif);
        EXPECT_EQ(autre->Debuts, e.Debuts);
        EXPECT_EQ(autre->Fins, e.Fins);
        // The state must reach the base's own item too, not just the one added here.
        for (TCustomNetDonnee* d : f->NetDonnees())
            EXPECT_EQ(d->GetActif(), e.Actif) << Utf16VersUtf8(d->GetNom());
    }
}

TEST(NetFichier, CopierVersDepuisLeDisqueOuDepuisLeFichierOuvert) {
    TDossierTemporaire dossier;
    TBaseEnregistree b(dossier);
    IFichierNetBase* fichier = b.Ecrivain.Base->GetFichier().get();
    const fs::path disque = dossier / "copie1.xbase";
    const fs::path ouvert = dossier / "copie2.xbase";
    // The second argument chooses the source, true for the disk and false for the open file. The
    // file is open and fully saved here, so both copies must match it byte for byte.
    EXPECT_EQ(fichier->CopierVers(U16(disque), true), nullptr);
    EXPECT_EQ(fichier->CopierVers(U16(ouvert), false), nullptr);
    EXPECT_EQ(LireFichier(disque), LireFichier(b.Chemin));
    EXPECT_EQ(LireFichier(ouvert), LireFichier(b.Chemin));

    const String cible = U16(dossier / "sans" / "dossier" / "x.xbase");
    // With the file closed and no folder for the target, the failure comes back as a result naming
    // both paths.
    fichier->Fermer();
    RefPtr<IResultat> r = fichier->CopierVers(cible, false);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetMessage(), Format(u"Impossible de copier le fichier %s en %s",
                                      {fichier->GetNomFichier(), cible}));
    // Emptying keeps the file in place with a size of 0; it does not delete it.
    EXPECT_EQ(fichier->ViderFichierExistant(U16(disque)), nullptr);
    EXPECT_EQ(fs::file_size(disque), 0u);
}

}  // namespace
}  // namespace vx::tests
