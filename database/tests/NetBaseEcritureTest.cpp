// Saving a base: the events and state bits around the file object's write,
// the options handed to it, the failures that stop a save (a refusing
// controller, a base that cannot be written whole), the user parameters,
// the write into a stream, the flush guard and closing.

#include <gtest/gtest.h>

#include "database/netbase/TextesEcritureNetBase.h"
#include "database/tests/OutilsEcritureBase.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "serialisation/personnalisations/GestionnaireFluxPersonnalisationsUtilisateur.h"

namespace vx::tests {
namespace {

// Stands for a controller that forbids every save. The refusal travels as an exception that
// carries its own result.
class ControleurRefus : public Implements<TObjetInterfacable, IControleurPreEcriture> {
public:
    int Appels = 0;
    void ControlerAvantEcriture(TNetBase*) override {
        // Counted before the throw: a count placed after it would never be reached, and the test
        // could not tell one call from none.
        ++Appels;
        throw EExceptionControlePreEcriture(
            RefPtr<IResultat>(vx::Creer<TErreur>(u"base verrouillée par l'administrateur")));
    }
};

using NetBaseEnregistrement = BaseSurDisque;

TEST_F(NetBaseEnregistrement, UnEnregistrementEcritLeFichierEntreSesEvenements) {
    // Attached before the save so that its very first event is recorded too.
    TEvenementsNotes evenements(*Base);
    // Raised by hand so that its clearing can be seen: if the save left it set, the final test of
    // the whole state word against 0 would fail.
    Base->AjouterEtat(EtatNetBase::ContenuDifferentDuFichier);
    // The save must carry this version over to GetVersionEnregistree, which is read further down.
    Base->SetVersion(TypeVersion{2026, 1, 0, 4}, false);
    RefPtr<IResultat> resultat;
    Base->Enregistrer(resultat, 0, 0, 0, nullptr, 2, 0, 0);

    EXPECT_EQ(resultat, nullptr);
    EXPECT_EQ(evenements.Evenements,
              (std::vector<std::int32_t>{evt_DebutEnregistrer, evt_AvantEcritureBase,
                                         evt_ReussiteEcritureBase, evt_FinEnregistrer}));
    // Stops the test when no write was recorded, since the next line would otherwise take a
    // reference into an empty vector.
    ASSERT_EQ(Fichier().Ecritures.size(), 1u);
    const TypeEcritureNotee& e = Fichier().Ecritures[0];
    EXPECT_FALSE(e.VersFormateur);
    EXPECT_EQ(e.Option, 2);
    EXPECT_TRUE(e.Reessayer);
    // Bits 1 (writing) and 12 (writing the file) while the file object
    // writes; bit 14 cleared by the write; none left afterwards.
    EXPECT_EQ(e.Etats, (1u << EtatNetBase::EcritureEnCours) | (1u << EtatNetBase::EcritureFichier));
    EXPECT_EQ(Base->GetEtats(), 0u);
    EXPECT_EQ(Base->GetVersionEnregistree(), (TypeVersion{2026, 1, 0, 4}));
    EXPECT_EQ(LireContenuDisque(TFichierDisque::Chemin(NomBase)), "image {ID-BASE}");
    EXPECT_EQ(Base->Etapes, (std::vector<std::string>{"avant ecriture", "coherence 12"}));
}

// The save kind and the options become the three flags of the file object's
// write; 0x02 writes a copy (empty identifier), 0x08 skips the check.
TEST_F(NetBaseEnregistrement, LesOptionsParviennentAuFichier) {
    // Each row holds its own call, because the save kinds go through EnregistrerFichier and the
    // option bits through EcrireBase. The other fields are what the file object and the base must
    // have noted afterwards.
    struct Cas {
        const char* Nom;
        std::function<void(TNetBase&, RefPtr<IResultat>&)> Ecrire;
        bool Drapeaux[3];
        bool Copie;
        int Coherences;
    };
    // Kind 0 raises no flag, kind 1 the second and kind 2 the third. 0x0B is 0x01 + 0x02 + 0x08:
    // 0x01 raises the first flag, 0x02 gives the copy state and the empty identifier, and 0x08
    // brings the expected number of checks down to 0.
    const Cas cas[] = {
        {"sauvegarde 0",
         [](TNetBase& B, RefPtr<IResultat>& R) { B.EnregistrerFichier(R, nullptr, 0, 0); },
         {false, false, false},
         false,
         1},
        {"sauvegarde 1",
         [](TNetBase& B, RefPtr<IResultat>& R) { B.EnregistrerFichier(R, nullptr, 0, 1); },
         {false, true, false},
         false,
         1},
        {"sauvegarde 2",
         [](TNetBase& B, RefPtr<IResultat>& R) { B.EnregistrerFichier(R, nullptr, 0, 2); },
         {false, false, true},
         false,
         1},
        {"0x01 0x02 0x08",
         [](TNetBase& B, RefPtr<IResultat>& R) { B.EcrireBase(R, nullptr, 0x0B, 0, 1.5, nullptr); },
         {true, false, false},
         true,
         0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // All rows share one base and one file object. Without these two resets the second row
        // would find two writes and two checks.
        Fichier().Ecritures.clear();
        Base->Coherences = 0;
        RefPtr<IResultat> resultat;
        c.Ecrire(*Base, resultat);
        ASSERT_EQ(Fichier().Ecritures.size(), 1u);
        const TypeEcritureNotee& e = Fichier().Ecritures[0];
        for (int i = 0; i < 3; ++i) EXPECT_EQ(e.Drapeaux[i], c.Drapeaux[i]) << i;
        // The shift brings the copy bit down to position 0 and the mask drops the other state
        // bits, so the comparison is with exactly 0 or 1.
        EXPECT_EQ((e.Etats >> EtatNetBase::EcritureCopie) & 1, c.Copie ? 1u : 0u);
        EXPECT_EQ(e.Identifiant, c.Copie ? u"" : u"{ID-BASE}");
        EXPECT_EQ(Base->Coherences, c.Coherences);
        // The copy state and the empty identifier last only for the write: after the call the bit
        // is down and the base has its identifier again, also in the row that wrote a copy.
        EXPECT_FALSE(Base->EtatPresent(EtatNetBase::EcritureCopie));
        EXPECT_EQ(Base->GetIdentifiantBase(), u"{ID-BASE}");
    }
}

// An article that cannot be serialised makes the file object give back an
// error without touching the file: the save fails, says why, and the old
// file stays.
TEST_F(NetBaseEnregistrement, UneBaseQuiNePeutEtreEcriteEntiereFaitEchouerLEnregistrement) {
    // Known content on disk beforehand, so that an untouched file can be told from a rewritten or
    // emptied one.
    std::ofstream(TFichierDisque::Chemin(NomBase)) << "ancienne base";
    Fichier().ResultatEcriture = RefPtr<IResultat>(
        vx::Creer<TErreur>(u"Article 12 de la table Eleves : sérialisation impossible"));
    TEvenementsNotes evenements(*Base);
    std::vector<String> observes;
    // A null result is noted as "nil" instead of being dereferenced, so a call without an error
    // would show up as an extra entry.
    Base->SetObservateurResultat(
        [&](IResultat* R) { observes.push_back(R ? R->GetMessage() : u"nil"); });

    RefPtr<IResultat> resultat;
    try {
        Base->Enregistrer(resultat, 0, 0, 0, nullptr, 0, 0, 0);
        FAIL() << "the save did not fail";
    } catch (const EExceptionEcritureFichier& e) {
        ASSERT_NE(e.Resultat(), nullptr);
        EXPECT_EQ(e.Resultat()->GetMessage(), u"Erreur écriture base");
        // The cause given by the file object is nested under the general write error. The count is
        // asserted first because the next line indexes element 0.
        ASSERT_EQ(e.Resultat()->NombreResultats(), 1);
        EXPECT_EQ(e.Resultat()->GetResultats()[0]->GetMessage(),
                  u"Article 12 de la table Eleves : sérialisation impossible");
    }
    // No end-of-save event after a failure.
    EXPECT_EQ(evenements.Evenements,
              (std::vector<std::int32_t>{evt_DebutEnregistrer, evt_AvantEcritureBase,
                                         evt_EchecEcritureBase}));
    // The observer hears of the outer error once; the nested cause is not announced separately.
    EXPECT_EQ(observes, (std::vector<String>{u"Erreur écriture base"}));
    EXPECT_EQ(LireContenuDisque(TFichierDisque::Chemin(NomBase)), "ancienne base");
    EXPECT_EQ(Base->GetEtats(), 0u);
}

TEST_F(NetBaseEnregistrement, UneExceptionDuFichierDevientUneErreurDEcriture) {
    // Here the file object throws instead of giving back a result. Both ways of failing must reach
    // the caller as the same exception type, with the original text nested inside.
    Fichier().ExceptionEcriture = true;
    RefPtr<IResultat> resultat;
    try {
        Base->EnregistrerFichier(resultat, nullptr, 0, 0);
        FAIL() << "no exception";
    } catch (const EExceptionEcritureFichier& e) {
        ASSERT_NE(e.Resultat(), nullptr);
        EXPECT_EQ(e.Resultat()->GetMessage(), u"Erreur écriture base");
        EXPECT_EQ(e.Resultat()->GetResultats().at(0)->GetMessage(), u"Taille écrite non valide");
    }
    EXPECT_EQ(Base->GetEtats(), 0u);
}

// Coherence remarks do not stop a save; they come back with it.
TEST_F(NetBaseEnregistrement, LesRemarquesDeCoherenceAccompagnentLEnregistrement) {
    Base->ErreurCoherence = u"référence orpheline";
    RefPtr<IResultat> resultat;
    Base->EnregistrerFichier(resultat, nullptr, 0, 0);
    // The outer text is the same as for a failed write, so the message alone does not tell the two
    // apart: a failure throws, while remarks come back in the result after the file was written.
    ASSERT_NE(resultat, nullptr);
    EXPECT_EQ(resultat->GetMessage(), u"Erreur écriture base");
    EXPECT_EQ(resultat->GetResultats().at(0)->GetMessage(), u"référence orpheline");
    EXPECT_EQ(Fichier().Ecritures.size(), 1u);
}

TEST_F(NetBaseEnregistrement, UnControleurQuiRefuseArreteLEnregistrementAvantToutEcriture) {
    RefPtr<ControleurRefus> controleur(vx::Creer<ControleurRefus>());
    // The test keeps its own handle to read Appels afterwards. The base gets a second one made
    // from the same raw pointer, which relies on the reference count living in the object.
    Base->AjouterControleurPreEcriture(RefPtr<IControleurPreEcriture>(controleur.get()));
    TEvenementsNotes evenements(*Base);
    RefPtr<IResultat> resultat;
    EXPECT_THROW(Base->EnregistrerFichier(resultat, nullptr, 0, 0), EExceptionControlePreEcriture);
    EXPECT_EQ(controleur->Appels, 1);
    EXPECT_TRUE(Fichier().Ecritures.empty());
    // The failure event comes alone, without evt_AvantEcritureBase: the controller is consulted
    // before that event is sent.
    EXPECT_EQ(evenements.Evenements, (std::vector<std::int32_t>{evt_EchecEcritureBase}));
    EXPECT_EQ(Base->GetEtats(), 0u);
}

// Policy 0 never, 1 when the base handles them, 2 always.
TEST_F(NetBaseEnregistrement, LesParametresUtilisateurSuiventLaPolitique) {
    // The three numbers must match those given to Enregistrer below. With others the test would
    // look at a path nobody writes, and the rows that expect no file would pass whatever happened.
    const String fichierParametres =
        TGestionnaireFluxPersonnalisationsUtilisateur::NomFichierPersonnalisation(NomBase, 1, 42,
                                                                                  3);
    struct Cas {
        std::uint8_t Politique;
        bool Geres;
        bool Ecrits;
    };
    // The first row shows that policy 0 wins over a base that handles parameters, the last that
    // policy 2 writes even when it does not. Only policy 1 depends on Geres.
    for (const Cas& c :
         {Cas{0, true, false}, Cas{1, false, false}, Cas{1, true, true}, Cas{2, false, true}}) {
        SCOPED_TRACE(std::to_string(c.Politique) + (c.Geres ? " geres" : ""));
        // Removes what an earlier row left; a missing file is no error. Otherwise the file written
        // by the third row would let the fourth pass without writing anything.
        std::filesystem::remove(TFichierDisque::Chemin(fichierParametres));
        Base->ParametresGeres = c.Geres;
        RefPtr<IResultat> resultat;
        Base->Enregistrer(resultat, 1, 42, 3, nullptr, 0, c.Politique, 0);
        EXPECT_EQ(std::filesystem::exists(TFichierDisque::Chemin(fichierParametres)), c.Ecrits);
    }
    // The stored stream is what the base wrote, through a binary formatter.
    TBytesStream attendu;
    {
        // The inner block ends the formatter's life before the stream's content is read.
        TBinaryFormatter f(&TEncodage::UTF8(), &attendu);
        f.WriteString(u"réglages");
    }
    const Octets& octets = attendu.GetContenu();
    EXPECT_EQ(LireContenuDisque(TFichierDisque::Chemin(fichierParametres)),
              std::string(octets.begin(), octets.end()));
}

// The per-user folder cannot be made (a file has its name): the base is
// saved all the same.
TEST_F(NetBaseEnregistrement, UnEchecDesParametresUtilisateurNEmpechePasLEnregistrement) {
    // The base's folder has the base file's name without its extension, so this plain file blocks
    // the per-user path but not lycee.xbase.
    std::ofstream(Dossier / "lycee") << "un fichier à la place du dossier";
    TEvenementsNotes evenements(*Base);
    RefPtr<IResultat> resultat;
    // Policy 2 forces the attempt to write the parameters, so their failure is really met. It
    // leaves no trace in the result.
    Base->Enregistrer(resultat, 1, 42, 3, nullptr, 0, 2, 0);
    EXPECT_EQ(resultat, nullptr);
    EXPECT_EQ(evenements.Evenements.back(), evt_FinEnregistrer);
    EXPECT_EQ(LireContenuDisque(TFichierDisque::Chemin(NomBase)), "image {ID-BASE}");
}

TEST_F(NetBaseEnregistrement, LEcritureDansUnFormateurExigeUnFichierOuvertValide) {
    TBytesStream flux;
    TBinaryFormatter formateur(&TEncodage::UTF8(), &flux);
    // No file on disk: it cannot be reopened.
    try {
        Base->EcrireDansFormateur(&formateur, 1);
        FAIL() << "no exception";
    } catch (const EExceptionEcritureFichier& e) {
        EXPECT_EQ(e.Message(), u"Echec VerifierValiditeFichiersOuverts");
    }
    // The refusal comes before the file object is asked for anything. Creating the file on the
    // next line is enough for the same call to succeed.
    EXPECT_TRUE(Fichier().Journal.empty());
    std::ofstream(TFichierDisque::Chemin(NomBase)) << "base";
    Base->EcrireDansFormateur(&formateur, 1);
    EXPECT_EQ(Fichier().Journal, (std::vector<std::string>{"vers formateur avec taille"}));
}

TEST_F(NetBaseEnregistrement, LaGardeDeFlushRepondVraiPuisFaux) {
    EXPECT_TRUE(Base->DebuterFlush());
    // The guard is already held, so the second caller is told not to flush.
    EXPECT_FALSE(Base->DebuterFlush());
    // Nothing appended: nothing synced.
    EXPECT_FALSE(Base->TerminerFlush());
    EXPECT_TRUE(Fichier().Journal.empty());
    // The guard is free again although the previous TerminerFlush answered false: that answer
    // means nothing was synced, not that the guard was kept.
    EXPECT_TRUE(Base->DebuterFlush());
    // Even an empty list of commands marks a write as pending, which is what makes TerminerFlush
    // sync.
    Fichier().EcrireCommandes({});
    EXPECT_TRUE(Base->TerminerFlush());
    EXPECT_EQ(Fichier().Journal, (std::vector<std::string>{"flush"}));
    EXPECT_FALSE(Fichier().GetEcritureEnAttente());
}

TEST_F(NetBaseEnregistrement, UnFlushRefuseFermeLaBaseEtDemandeLArretDuServeur) {
    // A pending write is needed first: with nothing appended TerminerFlush does not sync, and the
    // prepared failure would never be met.
    Fichier().EcrireCommandes({});
    Fichier().EchecFlush = true;
    TEvenementsNotes evenements(*Base);
    ASSERT_TRUE(Base->DebuterFlush());
    try {
        Base->TerminerFlush();
        FAIL() << "no exception";
    } catch (const EExceptionArretServeurNecessaire& e) {
        EXPECT_EQ(e.Message(), u"Erreur écriture fichier : Flush");
    }
    // The base is already closed when the exception reaches the caller, hence the closing event
    // and the empty name.
    EXPECT_EQ(evenements.Evenements.back(), evt_ApresFermetureBase);
    EXPECT_TRUE(Base->GetNomBase().empty());
    // The guard is given back even when the flush throws.
    EXPECT_TRUE(Base->DebuterFlush());
}

TEST_F(NetBaseEnregistrement, FermerAvecParametresLesEnregistreEtFermeLeFichier) {
    const String fichierParametres =
        TGestionnaireFluxPersonnalisationsUtilisateur::NomFichierPersonnalisation(NomBase, 1, 7, 2);
    // Set by hand, since the test opens nothing; otherwise the later check that the file is closed
    // would not show that closing did it.
    Fichier().Ouvert = true;
    TEvenementsNotes evenements(*Base);
    Base->FermerAvecParametres(true, 1, 7, 2, nullptr);
    EXPECT_TRUE(std::filesystem::exists(TFichierDisque::Chemin(fichierParametres)));
    EXPECT_FALSE(Fichier().Ouvert);
    EXPECT_EQ(evenements.Evenements.back(), evt_ApresFermetureBase);
    EXPECT_TRUE(Base->GetNomBase().empty());
}

TEST_F(NetBaseEnregistrement, FermerSansEnregistrerNEcritPasLesParametres) {
    Base->FermerAvecParametres(false, 1, 7, 2, nullptr);
    // Looks for the whole folder rather than one file: not even the directory for the parameters
    // may be made.
    EXPECT_FALSE(std::filesystem::exists(Dossier / "lycee"));
    EXPECT_TRUE(Base->GetNomBase().empty());
}

}  // namespace
}  // namespace vx::tests
