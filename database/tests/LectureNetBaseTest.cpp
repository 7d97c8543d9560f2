// Opening and reading a base from its file: the refusals made before any
// open mode is tried, the modes tried in order with their listener, the
// recovery image finished before the read, the questions and recoveries of
// a failed read, and the keys that change a read.

#include <gtest/gtest.h>

#include "database/exceptions/AbandonLecture.h"
#include "database/exceptions/ExceptionNet.h"
#include "database/netbase/EtatClavier.h"
#include "database/ouverture/FichierReprise.h"
#include "database/ouverture/LectureNetBase.h"
#include "database/tests/OutilsOuverture.h"
#include "serialisation/personnalisations/GestionnaireFluxPersonnalisationsUtilisateur.h"
#include "testing/VerificationExceptions.h"
#include "transport/chiffrement/ExceptionBaseSAVPerimee.h"
#include "transport/constantes/ConstantesSecretBase.h"

namespace vx::tests {
namespace {

namespace fs = std::filesystem;

// Tried from first to last: exclusive access first, then read only. The listener's journal shows
// the modes as numbers: 3 is exclusive read and write, 2 read and write, 1 read only, and 0 means
// that no mode is left to try.
const std::vector<TypeModeOuvertureFichier> kModesRepli = {GOF_LectureEcritureExclusive,
                                                           GOF_LectureSeule};

String U16(const fs::path& AChemin) {
    return Utf8VersUtf16(AChemin.string());
}

// Saves a base {Anne, Bruno} under <folder>/base.xbase with software AVersion.
fs::path BaseSauvee(const TDossierTemporaire& ADossier, TypeVersion AVersion = {2026, 1, 0, 3}) {
    const fs::path chemin = ADossier / "base.xbase";
    // The writer is local to this function, so it is gone on return and does not stand in the way
    // of the openers that each test sets up.
    TBaseSurFichier ecrivain(AVersion);
    ecrivain.Nouvelle(chemin);
    ecrivain.Ajouter(u"Anne");
    ecrivain.Ajouter(u"Bruno");
    EXPECT_EQ(ecrivain.Enregistrer(), nullptr);
    return chemin;
}

void Lire(TBaseSurFichier& ALecteur, const fs::path& AChemin, RefPtr<IResultat>& AResultat,
          std::vector<TypeModeOuvertureFichier> AModes = {},
          IEcouteurModesOuverture* AEcouteur = nullptr, IDemandeRecuperation* ADemande = nullptr) {
    // The three zeros are the places where the user settings test passes 1, 42 and 3, the numbers
    // its settings were saved under; that test therefore calls the engine directly instead of
    // going through this helper.
    ALecteur.Base->LireBaseDepuisFichiers(AResultat, U16(AChemin), std::move(AModes), nullptr, 0, 0,
                                          0, false, AEcouteur, ADemande);
}

TEST(LectureNetBase, UneVersionSuperieureEstRefuseeAvantToutMode) {
    TDossierTemporaire dossier;
    const fs::path chemin = BaseSauvee(dossier, {2026, 2, 0, 0});
    // The file's 2026.2.0 is above the reader's 2026.1.9: the second number settles it, and the
    // larger numbers that follow on the reader's side do not make up for it.
    TBaseSurFichier lecteur({2026, 1, 9, 9});
    RefPtr<TEcouteurModesNote> ecouteur(Creer<TEcouteurModesNote>());
    RefPtr<IResultat> r;
    AttendreErreur<EExceptionNet>(
        [&] { Lire(lecteur, chemin, r, kModesRepli, ecouteur.get()); },
        u"La base que vous souhaitez ouvrir a été enregistrée avec une version supérieure");
    EXPECT_TRUE(ecouteur->Journal.empty());
    // Looking at the file to learn its version must not leave it open once the base has been
    // refused.
    EXPECT_EQ(lecteur.Base->GetFichier()->GetFichierReseau(), nullptr);

    // Only the first three numbers count.
    TBaseSurFichier memeVersion({2026, 2, 0, 7});
    Lire(memeVersion, chemin, r);
    EXPECT_EQ(memeVersion.Noms(), (std::vector<String>{u"Anne", u"Bruno"}));
}

// A formatter list that recognises every file with the code it is given.
class TListeCodeFixe : public Implements<TObjetInterfacable, IListeNetFormatterClass> {
public:
    explicit TListeCodeFixe(std::int32_t ACode) : FCode(ACode) {}
    TClass GetClasseEcriture() override { return &TNetDatabaseFormatter::ClasseStatique(); }
    TClass GetClasseLecture(IFichierNetBase*) override { return nullptr; }
    TClass TrouverClasse(IFormatter*, const String&) override { return nullptr; }
    std::int32_t DetecterFichier(TypeModeOuvertureFichier, const String&, TClass&,
                                 TypeVersion& AVersion, std::uint8_t&, PGestionSecret&) override {
        // Not above the 2026.1.0.3 of the readers in the test, so the refusal for a newer version
        // cannot come first and hide the message of the code under test.
        AVersion = {2026, 1, 0, 0};
        return FCode;
    }
    std::int32_t DetecterFlux(TypeModeOuvertureFichier, IFormatter*, const String&, TClass&,
                              TypeVersion&, std::uint8_t&, PGestionSecret&) override {
        return FCode;
    }
    RefPtr<IInterface> GetGestionChiffrement() override { return nullptr; }

private:
    std::int32_t FCode;
};

TEST(LectureNetBase, LesCodesDeDetectionDonnentLeurMessage) {
    struct Cas {
        std::int32_t Code;
        bool Accepte;  // the concrete base accepts the files its list recognises
        const char16_t* Message;
    };
    // Negative codes are refusals by the detection itself, each with its message. Code 1 is a
    // recognised file that the base then declines, and it ends with the same message as -1, a file
    // not recognised.
    const Cas cas[] = {
        {-1, true, u"Fichier invalide"},
        {1, false, u"Fichier invalide"},
        {-2, true,
         u"La base est en cours d'utilisation ou vos droits sur le fichier sont insuffisants."},
        {-3, true, u"Le fichier n'existe pas !"},
        {-5, true, u"La date limite d'accès à cette base client en contexte SAV est dépassée."},
    };
    TDossierTemporaire dossier;
    const fs::path chemin = BaseSauvee(dossier);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Code);
        RefPtr<TPersonnalisationFichier> perso(Creer<TPersonnalisationFichier>());
        perso->Liste = RefPtr<IListeNetFormatterClass>(Creer<TListeCodeFixe>(c.Code));
        TBaseSurFichier lecteur({2026, 1, 0, 3}, perso);
        // Matters for code 1 only: the negative codes are refused although the base would accept,
        // which shows that their message comes from the code.
        lecteur.Base->AccepterFichiersReconnus = c.Accepte;
        RefPtr<TEcouteurModesNote> ecouteur(Creer<TEcouteurModesNote>());
        RefPtr<IResultat> r;
        AttendreErreur<EExceptionNet>(
            [&] { Lire(lecteur, chemin, r, kModesRepli, ecouteur.get()); }, c.Message);
        // The codes are turned into errors before the list of modes is looked at, so the listener
        // hears of no attempt, not even a failed one.
        EXPECT_TRUE(ecouteur->Journal.empty());
    }
}

// The head of a support copy's file: its secret block is a support block.
Octets EnteteCopieSAV() {
    // Written field by field in the order the detection reads them, so neither the order nor the
    // widths may change here without changing the reading side too.
    auto f = FormateurVide();
    f->WriteWord(0);
    f->WriteByte(1);
    f->WriteByte(6);
    f->WriteInteger(4);
    f->WriteInteger(0);
    f->WriteInteger(0);
    f->WriteInteger(4);
    // The version of the file, again not above the reader's, so that the check on the support copy
    // is the one that refuses.
    for (std::uint32_t n : {2026u, 1u, 0u, 0u}) f->WriteCardinal(n);
    Octets entete(48, 0);
    f->WriteRaw(entete.data(), 48);
    const Octets canary = MarqueurSecretBase();
    f->WriteRaw(canary.data(), 16);
    auto bloc = FormateurVide();
    bloc->WriteInteger(1);
    bloc->WriteBoolean(true);
    bloc->WriteBytes(Octets{1, 2});
    bloc->WriteBytes(Octets{3, 4});
    const Octets empreinte(32, 0);
    bloc->WriteRaw(empreinte.data(), 32);
    Octets secret = OctetsDe(*bloc);
    // The block is filled up with zeros to a fixed 1024 bytes before it is written; its real
    // content is much shorter.
    secret.resize(1024, 0);
    f->WriteBytes(secret);
    f->WriteString(u"PARAM");
    f->WriteInteger(0);
    return OctetsDe(*f);
}

TEST(LectureNetBase, UneCopieSAVPerimeeEstRefuseeAvantToutMode) {
    TDossierTemporaire dossier;
    const fs::path chemin = dossier / "client.xbase";
    const Octets octets = EnteteCopieSAV();
    // The file holds a head and no articles. That is enough, since the refusal has to come from
    // the head, before any attempt to read data.
    EcrireFichier(chemin, std::string(octets.begin(), octets.end()));
    RefPtr<TPersonnalisationFichier> perso(Creer<TPersonnalisationFichier>());
    // Here the real detection runs, with a key manager for an expired copy, where the table of
    // codes above used a list with a fixed answer; both roads must lead to the same message.
    perso->Liste = RefPtr<IListeNetFormatterClass>(
        Creer<TListeBaseFichier>(PGestionChiffrementAsym(Creer<TGestionAsymSAVPerimee>())));
    TBaseSurFichier lecteur({2026, 1, 0, 3}, perso);
    RefPtr<TEcouteurModesNote> ecouteur(Creer<TEcouteurModesNote>());
    RefPtr<IResultat> r;
    AttendreErreur<EExceptionNet>(
        [&] { Lire(lecteur, chemin, r, kModesRepli, ecouteur.get()); },
        u"La date limite d'accès à cette base client en contexte SAV est dépassée.");
    EXPECT_TRUE(ecouteur->Journal.empty());
}

TEST(LectureNetBase, UnFichierAbsentEstRefuse) {
    TDossierTemporaire dossier;
    TBaseSurFichier lecteur;
    RefPtr<IResultat> r;
    // The folder exists and only the file is missing, so the refusal is about the file; the
    // message is the one detection code -3 gives.
    AttendreErreur<EExceptionNet>([&] { Lire(lecteur, dossier / "absent.xbase", r); },
                                  u"Le fichier n'existe pas !");
}

TEST(LectureNetBase, UnFichierTenuAilleursFaitRetomberSurLaLectureSeule) {
    TDossierTemporaire dossier;
    const fs::path chemin = BaseSauvee(dossier);
    // Another opener reads and writes it, and lets others only read.
    TFichierReseau detenteur(U16(chemin), GOF_LectureEcriture, false, false, false);

    TBaseSurFichier lecteur;
    RefPtr<TEcouteurModesNote> ecouteur(Creer<TEcouteurModesNote>());
    RefPtr<IResultat> r;
    // The exclusive mode fails because the file is already open elsewhere; read only then succeeds
    // because the holder lets others read. Detection passes for the same reason.
    Lire(lecteur, chemin, r, kModesRepli, ecouteur.get());
    // One entry per attempt: mode 3 failed with 1 to follow, then 1 succeeded.
    EXPECT_EQ(ecouteur->Journal, (std::vector<std::string>{"échec 3 puis 1", "ok 1"}));
    EXPECT_EQ(lecteur.Base->GetModeOuvertureCourant(), GOF_LectureSeule);
    // Falling back to a weaker mode is told to the listener and is not reported as a result of the
    // read.
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(lecteur.Noms(), (std::vector<String>{u"Anne", u"Bruno"}));
    EXPECT_TRUE(lecteur.Base->EstChargee());
    EXPECT_TRUE(lecteur.BaseXi->EstBaseChargee());
}

TEST(LectureNetBase, UnFichierTenuEnExclusifEstRefuseALaDetection) {
    TDossierTemporaire dossier;
    const fs::path chemin = BaseSauvee(dossier);
    // Unlike the holder of the previous test, this one shares nothing, so even the detection
    // cannot look at the file. The read is refused there, and the listener hears nothing although
    // read only was in the list.
    TFichierReseau detenteur(U16(chemin), GOF_LectureEcritureExclusive, false, false, false);
    TBaseSurFichier lecteur;
    RefPtr<TEcouteurModesNote> ecouteur(Creer<TEcouteurModesNote>());
    RefPtr<IResultat> r;
    AttendreErreur<EExceptionNet>(
        [&] { Lire(lecteur, chemin, r, kModesRepli, ecouteur.get()); },
        u"La base est en cours d'utilisation ou vos droits sur le fichier sont insuffisants.");
    EXPECT_TRUE(ecouteur->Journal.empty());
}

TEST(LectureNetBase, QuandAucunModeNAbouritLaLectureEchoueEtFermeLaBase) {
    TDossierTemporaire dossier;
    const fs::path chemin = BaseSauvee(dossier);
    // Readable by others, but no other writer.
    TFichierReseau detenteur(U16(chemin), GOF_LectureEcriture, false, false, false);

    TBaseSurFichier lecteur;
    RefPtr<TEcouteurModesNote> ecouteur(Creer<TEcouteurModesNote>());
    RefPtr<IResultat> r;
    // Both modes ask to write, which the holder forbids, while detection still passes since it may
    // read. The failure is therefore an abandoned read and not a refusal with a message about the
    // file.
    EXPECT_THROW(Lire(lecteur, chemin, r, {GOF_LectureEcritureExclusive, GOF_LectureEcriture},
                      ecouteur.get()),
                 EExceptionAbandonLecture);
    EXPECT_EQ(ecouteur->Journal, (std::vector<std::string>{"échec 3 puis 2", "échec 2 puis 0"}));
    // The read counts as one failure, however many modes were tried.
    EXPECT_EQ(lecteur.Base->EchecsLecture, 1);
    EXPECT_FALSE(lecteur.Base->EstChargee());
    // A failed read leaves the base closed, without the name of the file it could not open.
    EXPECT_TRUE(lecteur.Base->GetNomBase().empty());
}

TEST(LectureNetBase, UnEnregistrementInterrompuEstTermineAvantLaLecture) {
    TDossierTemporaire dossier;
    const fs::path chemin = dossier / "base.xbase";
    TBaseSurFichier ecrivain;
    ecrivain.Nouvelle(chemin);
    ecrivain.Ajouter(u"Anne");
    ASSERT_EQ(ecrivain.Enregistrer(), nullptr);
    ecrivain.Ajouter(u"Bruno");
    // The save of {Anne, Bruno} stopped after its image, while the file was
    // being rewritten.
    auto image = FormateurVide();
    // Writes the whole base, Bruno included, to a memory stream instead of the file: this is the
    // image that the interrupted save would have left behind. The file itself still holds Anne
    // alone.
    ASSERT_EQ(ecrivain.Base->GetFichier()->Ecrire(image.get(), 0, 0.0, false, false, false, nullptr,
                                                  false),
              nullptr);
    TypeOrigineReprise origine = OrigineDuFichier(U16(chemin));
    // One second is taken off the recorded time, so that the file looks modified since the image
    // was made, as it is when its rewriting had begun.
    origine.ModificationNs -= 1'000'000'000;
    ASSERT_TRUE(EcrireReprise(U16(chemin), OctetsDe(*image), origine));
    // The writer has to let go of the file before it is cut. Thirty bytes do not even hold the
    // fixed head, so the names read below can only come from the image.
    ecrivain.Base->GetFichier()->Fermer();
    fs::resize_file(chemin, 30);

    TBaseSurFichier lecteur;
    std::vector<RefPtr<IResultat>> observes;
    // Set before the read, because the result is handed over while the opening is under way and
    // not on request afterwards.
    lecteur.Base->SetObservateurResultat(
        [&](IResultat* AResultat) { observes.emplace_back(AResultat); });
    RefPtr<IResultat> r;
    Lire(lecteur, chemin, r);
    EXPECT_EQ(lecteur.Noms(), (std::vector<String>{u"Anne", u"Bruno"}));
    // The image is removed once the file has been completed from it; left in place, it would be
    // found again by the next opening.
    EXPECT_FALSE(fs::exists(chemin.string() + ".reprise"));
    // The caller hears what the opening did, as information.
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->EstErreur());
    EXPECT_EQ(r->GetMessage(), u"Reprise d'un enregistrement interrompu");
    ASSERT_EQ(r->NombreResultats(), 1);
    EXPECT_EQ(r->GetResultats()[0]->GetMessage(),
              u"Enregistrement interrompu terminé depuis l'image de reprise : " + U16(chemin));
    // The observer is called exactly once and receives the same object as the caller, not a copy:
    // the comparison is between pointers.
    EXPECT_EQ(observes, std::vector<RefPtr<IResultat>>{r});

    // A read with errors keeps them on top; the recovery's note comes with them.
    TDossierTemporaire autre;
    const fs::path perte = autre / "base.xbase";
    {
        TBaseSurFichier pertes;
        pertes.Nouvelle(perte);
        // Saved while still empty: the article added next exists only in the command journal of
        // the file.
        ASSERT_EQ(pertes.Enregistrer(), nullptr);
        // The same creation twice: the second cannot be applied.
        const Octets bloc = pertes.BlocCreation(pertes.Ajouter(u"Doublon"));
        pertes.Base->GetFichier()->EcrireCommandes(
            {{bloc, kToutesActionsCommande}, {bloc, kToutesActionsCommande}});
    }
    // A valid image is written first and its file then resized to 50 bytes, so that it no longer
    // agrees with what was written. Such an image is deleted and reported, and the base is read
    // from its own file.
    ASSERT_TRUE(EcrireReprise(U16(perte), Octets{1, 2, 3}, origine));
    fs::resize_file(perte.string() + ".reprise", 50);
    TBaseSurFichier second;
    // The result variable still holds the note of the first read; the read replaces it.
    Lire(second, perte, r);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->EstErreur());
    const IResultats details = r->GetResultats();
    // At least one error from the journal and one note for the recovery. The note is looked for at
    // the end because errors come first.
    ASSERT_GE(details.size(), 2u);
    EXPECT_EQ(details.back()->GetMessage(), u"Reprise d'un enregistrement interrompu");
    ASSERT_EQ(details.back()->NombreResultats(), 1);
    EXPECT_EQ(details.back()->GetResultats()[0]->GetMessage(),
              u"Image de reprise incomplète supprimée : " + U16(perte) + u".reprise");
}

class TDemandeNotee : public Implements<TObjetInterfacable, IDemandeRecuperation> {
public:
    // Records each question, so an empty Fichiers proves that it was not asked. The answer is yes
    // unless a test changes Reponse.
    bool DoitRecuperer(const String& AFichierNom, String& AMessage) override {
        Fichiers.push_back(AFichierNom);
        AMessage = u"restaurer";
        return Reponse;
    }
    bool Reponse = true;
    std::vector<String> Fichiers;
};

TEST(LectureNetBase, LaQuestionDeRecuperationSuitUneOuvertureEnEcriture) {
    TDossierTemporaire dossier;
    const fs::path chemin = BaseSauvee(dossier);
    RefPtr<TDemandeNotee> demande(Creer<TDemandeNotee>());
    {
        TBaseSurFichier lecteur;
        RefPtr<IResultat> r;
        // The answer is ready to be yes, yet the base is read normally: opened read only, the file
        // could not be replaced by a backup, and the question is not put.
        Lire(lecteur, chemin, r, {GOF_LectureSeule}, nullptr, demande.get());
        EXPECT_TRUE(demande->Fichiers.empty());
    }
    TBaseSurFichier lecteur;
    RefPtr<IResultat> r;
    // Same file and same answer, but opened for writing: the question is asked once, with the full
    // path, and the yes ends the read with its own exception type, which a caller can tell from an
    // ordinary abandoned read.
    EXPECT_THROW(Lire(lecteur, chemin, r, {GOF_LectureEcriture}, nullptr, demande.get()),
                 EExceptionAbandonPourRecuperationBackup);
    EXPECT_EQ(demande->Fichiers, (std::vector<String>{U16(chemin)}));
    EXPECT_FALSE(lecteur.Base->EstChargee());
}

class TRecuperateurNote : public Implements<TObjetInterfacable, IRecuperateurBackup> {
public:
    explicit TRecuperateurNote(fs::path ASauvegarde) : FSauvegarde(std::move(ASauvegarde)) {}
    bool Restaurer(const String& ANom, IInfosApplicationNetBase*, std::uint8_t,
                   const TypeVersion& AVersion, IProgression*) override {
        // Noted before the test for a backup, so that a request which ends in a refusal is
        // recorded too.
        Versions.push_back(AVersion);
        if (FSauvegarde.empty()) return false;
        // Copies over the base's own path: the engine gets no new name, only true, and has to read
        // the same file again.
        fs::copy_file(FSauvegarde, Utf16VersUtf8(ANom), fs::copy_options::overwrite_existing);
        return true;
    }
    std::vector<TypeVersion> Versions;

private:
    fs::path FSauvegarde;
};

TEST(LectureNetBase, UnJournalDUneVersionAnterieureDemandeUneSauvegarde) {
    TDossierTemporaire dossier;
    const fs::path chemin = dossier / "base.xbase";
    {
        TBaseSurFichier ancien({2025, 0, 0, 0});
        ancien.Nouvelle(chemin);
        ancien.Ajouter(u"Anne");
        ASSERT_EQ(ancien.Enregistrer(), nullptr);
        // The order counts: the copy is taken after Anne's save and before Bruno's creation is
        // journalled, so the backup lacks Bruno and has no command to replay.
        fs::copy_file(chemin, dossier / "sauvegarde.xbase");
        const std::uint32_t bruno = ancien.Ajouter(u"Bruno");
        ancien.Base->GetFichier()->EcrireCommandes(
            {{ancien.BlocCreation(bruno), kToutesActionsCommande}});
    }
    {
        TBaseSurFichier lecteur;
        RefPtr<IResultat> r;
        // The software is at 2026 and the file at 2025, with a command waiting in its journal.
        // With nobody to restore a backup, the read is given up.
        EXPECT_THROW(Lire(lecteur, chemin, r), EExceptionAbandonLecture);
        EXPECT_EQ(lecteur.Base->EchecsLecture, 1);
    }
    TBaseSurFichier lecteur;
    RefPtr<TRecuperateurNote> recuperateur(Creer<TRecuperateurNote>(dossier / "sauvegarde.xbase"));
    lecteur.Base->SetRecuperateurBackup(recuperateur);
    RefPtr<IResultat> r;
    Lire(lecteur, chemin, r);
    // Asked once, with the version of the file and not that of the software.
    EXPECT_EQ(recuperateur->Versions, (std::vector<TypeVersion>{{2025, 0, 0, 0}}));
    // Bruno is lost with the journal: what is read is the backup, as it was before his creation.
    EXPECT_EQ(lecteur.Noms(), (std::vector<String>{u"Anne"}));
    EXPECT_TRUE(lecteur.Base->EstChargee());
}

// Keys held while a base is read.
class TClavierEssai : public Implements<TObjetInterfacable, IEtatClavier> {
public:
    TClavierEssai(bool AShift, bool AControle) : FShift(AShift), FControle(AControle) {}
    bool ShiftEnfonce() override { return FShift; }
    bool ControleEnfonce() override { return FControle; }

private:
    bool FShift, FControle;
};

// Sets the keyboard for the length of a scope. The installed state is global, so the destructor
// takes it away again even when an ASSERT leaves the test early; otherwise the keys would stay
// down for the tests that follow.
struct TClavierInstalle {
    TClavierInstalle(bool AShift, bool AControle) {
        EtatClavier::Installer(RefPtr<IEtatClavier>(Creer<TClavierEssai>(AShift, AControle)));
    }
    ~TClavierInstalle() { EtatClavier::Installer(nullptr); }
};

// A verification report with errors, that writes down the options it is asked with.
class TRapportEssai : public TObject, public IRapportVerificationNetBase {
public:
    explicit TRapportEssai(std::vector<std::uint32_t>* AOptions) : FOptions(AOptions) {}
    HRESULT QueryInterface(const TGUID&, void** AObjet) override {
        *AObjet = nullptr;
        return E_NOINTERFACE;
    }
    // The counts are constant, so giving back an interface does not delete the object; its life
    // depends on whoever holds it as a TObject.
    std::int32_t _AddRef() override { return 1; }
    std::int32_t _Release() override { return 1; }
    bool ContientErreurs() override { return true; }
    RefPtr<IResultat> GetResultat(std::uint32_t AOptions) override {
        FOptions->push_back(AOptions);
        return RefPtr<IResultat>(Creer<TErreur>(u"incohérence"));
    }

private:
    std::vector<std::uint32_t>* FOptions;
};

class TPersonnalisationRapport : public TPersonnalisationFichier {
public:
    // The report writes into a vector that belongs to the customisation, so the options can still
    // be read after the report is gone.
    TObject* CreerRapportVerification(TBaseXi*) override { return new TRapportEssai(&Options); }
    std::vector<std::uint32_t> Options;
};

// Notes whether the debug read was asked while the base is read.
class TControleurDebug : public Implements<TObjetInterfacable, IControleurPostLecture> {
public:
    void Controler(TNetBase* ABase) override {
        // Controllers run before the read is over, which is the moment to look: the test checks
        // that the state is gone again once the read returns.
        Debug.push_back(ABase->EtatPresent(EtatNetBase::LectureDebug));
    }
    std::vector<bool> Debug;
};

TEST(LectureNetBase, ShiftEtControleChangentLaLecture) {
    TDossierTemporaire dossier;
    const fs::path chemin = BaseSauvee(dossier);
    struct Cas {
        bool Shift, Controle, DebugAutorise;
        bool Debug;
        std::uint32_t Options;
    };
    // Shift asks for the debug read, but only where debugging is allowed: compare the second and
    // third rows. Control leaves debug alone and adds the lowest bit to the options of the
    // verification, 0x24 becoming 0x25.
    const Cas cas[] = {
        {false, false, true, false, 0x24},
        {true, false, true, true, 0x24},
        {true, false, false, false, 0x24},
        {false, true, true, false, 0x25},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.Shift) + std::to_string(c.Controle) +
                     std::to_string(c.DebugAutorise));
        TClavierInstalle clavier(c.Shift, c.Controle);
        RefPtr<TPersonnalisationRapport> perso(Creer<TPersonnalisationRapport>());
        TBaseSurFichier lecteur({2026, 1, 0, 3}, perso);
        lecteur.Base->SetDebugAutorise(c.DebugAutorise);
        RefPtr<TControleurDebug> controleur(Creer<TControleurDebug>());
        lecteur.Base->ControleursPostLecture().push_back(controleur);
        RefPtr<IResultat> r;
        Lire(lecteur, chemin, r);
        // A vector of one value also checks that the controller ran once in the read.
        EXPECT_EQ(controleur->Debug, std::vector<bool>{c.Debug});
        EXPECT_FALSE(lecteur.Base->EtatPresent(EtatNetBase::LectureDebug));
        EXPECT_EQ(perso->Options, std::vector<std::uint32_t>{c.Options});
        // Errors found by the verification do not make the read fail: they come back as a result
        // under a fixed heading, and no exception is raised.
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->GetMessage(),
                  u"---------------------------------------\r\nERREURS VERIFICATIONS FIN LECTURE");
    }
}

class TControleurRefus : public Implements<TObjetInterfacable, IControleurPostLecture> {
public:
    void Controler(TNetBase*) override {
        throw EExceptionControlePostLecture(RefPtr<IResultat>(Creer<TErreur>(u"refusée")));
    }
};

TEST(LectureNetBase, UnControleurPostLectureQuiRefuseFermeLaBase) {
    TDossierTemporaire dossier;
    const fs::path chemin = BaseSauvee(dossier);
    TBaseSurFichier lecteur;
    TEvenementsNotes evenements(*lecteur.Base);
    lecteur.Base->ControleursPostLecture().push_back(
        RefPtr<IControleurPostLecture>(Creer<TControleurRefus>()));
    RefPtr<IResultat> r;
    // The controller's exception reaches the caller with its type and message, after the base has
    // been closed.
    AttendreErreur<EExceptionControlePostLecture>([&] { Lire(lecteur, chemin, r); }, u"refusée");
    EXPECT_EQ(lecteur.Base->EchecsLecture, 1);
    EXPECT_FALSE(lecteur.Base->EstChargee());
    EXPECT_EQ(lecteur.Base->GetFichier()->GetFichierReseau(), nullptr);
    const auto& e = evenements.Evenements;
    // The events show where the read stopped: the data had been read and announced, the end of the
    // whole read was not, and the closing was announced once.
    EXPECT_EQ(std::count(e.begin(), e.end(), evt_FinLectureBase), 0);
    EXPECT_EQ(std::count(e.begin(), e.end(), evt_FinLectureDonnees), 1);
    EXPECT_EQ(std::count(e.begin(), e.end(), evt_ApresFermetureBase), 1);
}

TEST(LectureNetBase, LesParametresUtilisateurSontLusOuInitialises) {
    TDossierTemporaire dossier;
    const fs::path chemin = BaseSauvee(dossier);
    // The pass without stored settings has to come first: the settings saved in the second pass
    // stay in the folder that both passes share.
    for (const bool stockes : {false, true}) {
        SCOPED_TRACE(stockes);
        if (stockes) {
            auto f = FormateurVide();
            f->WriteString(u"colonnes");
            TGestionnaireFluxPersonnalisationsUtilisateur().SauverFlux(OctetsDe(*f), U16(chemin), 1,
                                                                       42, 3);
        }
        TBaseSurFichier lecteur;
        lecteur.Base->GererParametres = true;
        TEvenementsNotes evenements(*lecteur.Base);
        RefPtr<IResultat> r;
        // The numbers 1, 42 and 3 must equal those given to SauverFlux above, or the stored
        // settings would not be found.
        lecteur.Base->LireBaseDepuisFichiers(r, U16(chemin), {}, nullptr, 1, 42, 3, false, nullptr,
                                             nullptr);
        const auto& e = evenements.Evenements;
        EXPECT_EQ(lecteur.Base->ParametresLus,
                  stockes ? std::vector<String>{u"colonnes"} : std::vector<String>{});
        // Defaults once for the read, once more when nothing was stored.
        EXPECT_EQ(std::count(e.begin(), e.end(), evt_InitialisationParametresUtilisateurs),
                  stockes ? 1 : 2);
        // Announced once in both cases, so a listener need not know whether settings were stored.
        EXPECT_EQ(std::count(e.begin(), e.end(), evt_FinLectureParametresUtilisateurs), 1);
    }
}

TEST(LectureNetBase, UneNouvelleBaseEstPreteEnMemoire) {
    TBaseSurFichier b;
    TEvenementsNotes evenements(*b.Base);
    TNetBase* vue = nullptr;
    RefPtr<IResultat> r;
    b.Base->InitialiserNouvelleBase(
        r, [&](TNetBase* ABase) { vue = ABase; }, true, true);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(vue, b.Base.get());
    EXPECT_EQ(b.Base->GetVersion(), (TypeVersion{2026, 1, 0, 3}));
    EXPECT_FALSE(b.Base->GetIdentifiantBase().empty());
    EXPECT_TRUE(b.Base->GetBitEntete1());
    EXPECT_TRUE(b.Base->EstChargee());
    EXPECT_NE(b.Base->Parents(), nullptr);
    const auto& e = evenements.Evenements;
    // Only the last four events are compared, in order; what comes before them is left free. The
    // change of loading state is announced before the ends of the reading steps.
    const std::vector<std::int32_t> fin(e.end() - 4, e.end());
    EXPECT_EQ(
        fin, (std::vector<std::int32_t>{evt_ChargementBaseChange, evt_FinLectureDonnees,
                                        evt_FinLectureBase, evt_FinLectureParametresUtilisateurs}));

    // Without events: ready, but not announced as loaded.
    TBaseSurFichier silencieuse;
    // The two flags are turned off together and the callback is null, which the call accepts; the
    // first head bit, set in the case above, stays clear here.
    silencieuse.Base->InitialiserNouvelleBase(r, nullptr, false, false);
    EXPECT_FALSE(silencieuse.Base->EstChargee());
    EXPECT_FALSE(silencieuse.Base->GetBitEntete1());
}

// Saves {Anne} under <folder>/base.xbase, then journals Bruno's creation.
fs::path BaseAvecCreationAuJournal(const TDossierTemporaire& ADossier) {
    const fs::path chemin = ADossier / "base.xbase";
    TBaseSurFichier ecrivain;
    ecrivain.Nouvelle(chemin);
    ecrivain.Ajouter(u"Anne");
    EXPECT_EQ(ecrivain.Enregistrer(), nullptr);
    const std::uint32_t bruno = ecrivain.Ajouter(u"Bruno");
    // Bruno is in the memory of the writer and in the file's journal, not among the saved
    // articles, so a reader has to replay his creation and can meet a conflict there.
    ecrivain.Base->GetFichier()->EcrireCommandes(
        {{ecrivain.BlocCreation(bruno), kToutesActionsCommande}});
    return chemin;
}

TEST(LectureNetBase, UnConflitQuiPersisteALaConversionAbandonneLaLecture) {
    TDossierTemporaire dossier;
    const fs::path chemin = BaseAvecCreationAuJournal(dossier);
    // The table receives initial articles on every read, conversions
    // included: the journal's creation conflicts with them each time.
    TBaseSurFichier lecteur;
    RefPtr<TGestionnaireNote> gestionnaire(Creer<TGestionnaireNote>(lecteur.BaseXi->Parents()));
    lecteur.BaseXi->AjouterGestionnaireArticlesInitiaux(lecteur.BaseXi->Parents()->ClasseTable(),
                                                        gestionnaire);
    RefPtr<IResultat> r;
    EXPECT_THROW(Lire(lecteur, chemin, r), EExceptionAbandonLecture);
    // Once read as it is, once more while converting through memory.
    EXPECT_EQ(lecteur.Base->EchecsLecture, 2);
    // The conversion state must not outlive a conversion that failed, or a later read of the same
    // object would pass for part of one.
    EXPECT_FALSE(lecteur.Base->EtatPresent(EtatNetBase::ConversionPhase1_19));
    EXPECT_FALSE(lecteur.Base->EstChargee());
}

// Creates its initial article only outside a conversion.
class TGestionnaireHorsConversion : public TGestionnaireArticlesInitiaux {
public:
    explicit TGestionnaireHorsConversion(TXiParentsBase* ATable) : FTable(ATable) {}
    void CreerArticlesInitiaux(bool AEnConversion) override {
        // The first read calls with false and creates the article that conflicts with the journal;
        // the conversion's read calls with true, nothing is created, and the journal can be
        // replayed.
        if (AEnConversion) return;
        auto p = Parent(u"initial");
        FTable->CreerArticleCS(p);
    }

private:
    TXiParentsBase* FTable;
};

// A file object that notes the option byte of every write.
class TFichierOptionsNotees : public TFichierNetBase {
public:
    using TFichierNetBase::TFichierNetBase;
    std::vector<std::int32_t> Options;

protected:
    // Notes the option, then does the real write, so the test sees both the call and its effect.
    void EcrireEntete(RefPtr<IResultat>& AResultat, std::int32_t AOption, double ADate) override {
        Options.push_back(AOption);
        TFichierNetBase::EcrireEntete(AResultat, AOption, ADate);
    }
};

class TPersonnalisationOptionsNotees : public TPersonnalisationFichier {
public:
    // The engine gets its file object from here, which lets the test put the noting class in the
    // place of the usual one.
    RefPtr<IFichierNetBase> CreerFichier(TNetBase* ABase) override {
        return RefPtr<IFichierNetBase>(vx::Creer<TFichierOptionsNotees>(ABase, u".xbase"));
    }
};

// The conflict gone in the conversion's read, the base is written through
// memory by the engine's write (its events, option byte 2), then read back;
// a write that fails ends the conversion.
TEST(LectureNetBase, LaConversionReecritLaBaseParLEcritureDuMoteur) {
    TDossierTemporaire dossier;
    const fs::path chemin = BaseAvecCreationAuJournal(dossier);
    for (const bool echecEcriture : {false, true}) {
        SCOPED_TRACE(echecEcriture);
        TBaseSurFichier lecteur({2026, 1, 0, 3}, RefPtr<TPersonnalisationFichier>(
                                                     vx::Creer<TPersonnalisationOptionsNotees>()));
        lecteur.BaseXi->AjouterGestionnaireArticlesInitiaux(
            lecteur.BaseXi->Parents()->ClasseTable(),
            RefPtr<IGestionnaireArticlesInitiaux>(
                Creer<TGestionnaireHorsConversion>(lecteur.BaseXi->Parents())));
        // The base gives its file by its general type; the cast reaches the noted options and
        // would give null if the customisation had not been used.
        auto* fichier = dynamic_cast<TFichierOptionsNotees*>(lecteur.Base->Fichier());
        ASSERT_NE(fichier, nullptr);
        Possede<TDonneeEtapes> illisible(Creer<TDonneeEtapes>(nullptr, u"ILLISIBLE"));
        if (echecEcriture) {
            illisible->Erreurs[2] = u"article illisible";
            // Added to the file's items in the failing pass only. The item raises its error while
            // the base is being written, so the read and the replay before it go as in the other
            // pass.
            fichier->AjouterNetDonnee(illisible.get());
        }
        TEvenementsNotes evenements(*lecteur.Base);
        RefPtr<IResultat> r;
        if (echecEcriture) {
            EXPECT_THROW(Lire(lecteur, chemin, r), EExceptionEcritureFichier);
        } else {
            Lire(lecteur, chemin, r);
            // The article initial can only come from a call made outside the conversion, since the
            // manager creates nothing during one; it now stands beside Bruno without conflict.
            EXPECT_EQ(lecteur.Noms(), (std::vector<String>{u"Anne", u"Bruno", u"initial"}));
        }
        // The conflict of the first read is the one failure counted. The write that fails in the
        // second pass adds nothing, where a conflict met again in the conversion counts twice.
        EXPECT_EQ(lecteur.Base->EchecsLecture, 1);
        EXPECT_EQ(fichier->Options, std::vector<std::int32_t>{2});
        std::vector<std::int32_t> ecritures;
        for (std::int32_t e : evenements.Evenements)
            if (e == evt_AvantEcritureBase || e == evt_ReussiteEcritureBase ||
                e == evt_EchecEcritureBase)
                ecritures.push_back(e);
        // The write announces its start and then one outcome, success or failure, never both.
        EXPECT_EQ(ecritures, (std::vector<std::int32_t>{evt_AvantEcritureBase,
                                                        echecEcriture ? evt_EchecEcritureBase
                                                                      : evt_ReussiteEcritureBase}));
    }
}

TEST(LectureNetBase, UneBaseCreeeSurDisqueSeRelit) {
    TDossierTemporaire dossier;
    const fs::path chemin = dossier / "neuve.xbase";
    TBaseSurFichier b;
    RefPtr<TEcouteurModesNote> ecouteur(Creer<TEcouteurModesNote>());
    RefPtr<IResultat> r;
    // The callback fills the base before it is written, so Anne is already in the file when the
    // creation returns and no further save is needed.
    b.Base->CreerNouvelleBase(
        r, U16(chemin), {GOF_LectureEcriture}, [&](TNetBase*) { b.Ajouter(u"Anne"); }, nullptr, 0,
        0, 0, false, ecouteur.get());
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(ecouteur->Journal, std::vector<std::string>{"ok 2"});
    EXPECT_TRUE(b.Base->EstChargee());
    // Both states serve during the creation only; left set, they would make later work on this
    // base look like part of it.
    EXPECT_FALSE(b.Base->EtatPresent(EtatNetBase::CreationEnCours));
    EXPECT_FALSE(b.Base->EtatPresent(EtatNetBase::LectureFichier));
    EXPECT_EQ(b.Noms(), std::vector<String>{u"Anne"});
    EXPECT_FALSE(fs::exists(chemin.string() + ".reprise"));

    TBaseSurFichier lecteur;
    // The creator is still alive at this point; a reader that asks for reading only can open the
    // file beside it.
    Lire(lecteur, chemin, r, {GOF_LectureSeule});
    EXPECT_EQ(lecteur.Noms(), std::vector<String>{u"Anne"});
    // The identifier is stored in the file and read back, not made anew at each opening.
    EXPECT_EQ(lecteur.Base->GetIdentifiantBase(), b.Base->GetIdentifiantBase());
}

TEST(LectureNetBase, UneCreationQuiEchoueFermeLaBase) {
    TDossierTemporaire dossier;
    const fs::path chemin = dossier / "neuve.xbase";
    TBaseSurFichier b;
    b.Base->ControleursPostLecture().push_back(
        RefPtr<IControleurPostLecture>(Creer<TControleurRefus>()));
    RefPtr<IResultat> r;
    EXPECT_THROW(b.Base->CreerNouvelleBase(r, U16(chemin), {GOF_LectureEcriture}, nullptr, nullptr,
                                           0, 0, 0, false, nullptr),
                 EExceptionControlePostLecture);
    // Creation runs the same controllers as a read, and a refusal there is handled as a failed
    // read: counted once, base closed, creation state cleared.
    EXPECT_EQ(b.Base->EchecsLecture, 1);
    EXPECT_FALSE(b.Base->EstChargee());
    EXPECT_FALSE(b.Base->EtatPresent(EtatNetBase::CreationEnCours));
}

}  // namespace
}  // namespace vx::tests
