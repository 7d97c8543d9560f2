/*
 * Manages the users base and its engine as one pair: makes them through the instanciator, then
 * reads, creates, saves, replaces or merges the profiles data. CreerBase must come before Ouvrir,
 * which chains a lock test, a read and, when the read fails for another reason than a lock, a
 * backup followed by a new file. Listeners are told after the pair is made and before it is
 * released, and the engine goes before the base. LireFichier, CreerFichier and SauvegarderFichier
 * turn failures into a code or false with a message, while Remplacer lets them out as exceptions
 * once a base is open again.
 */
#include "users/instanciation/GestionBaseUtilisateurs.h"

#include <typeinfo>

#include "database/exceptions/ExceptionNet.h"
#include "foundation/assertions/AfficheurBoitesMessages.h"
#include "foundation/core/Exception.h"
#include "foundation/core/ExceptionSysteme.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/paths/VXPath.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/streams/FileStream.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "foundation/time/FormatDateHeure.h"
#include "foundation/traces/HorodatageTraces.h"
#include "invocation/erreurs/Erreur.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/fichiers/EcritureAtomique.h"
#include "platform/fichiers/Fichiers.h"
#include "platform/handles/Handle.h"
#include "platform/systemefichiers/SystemeFichiers.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "users/evenements/EvenementsBaseUtilisateurs.h"
#include "users/fichier/FluxBaseUtilisateurs.h"
#include "users/instanciation/TraceBaseUtilisateurs.h"
#include "users/services/ServiceImportBaseUtilisateurs.vxd.h"

namespace vx {

namespace {

String NomSansDossier(const String& AChemin) {
    const std::size_t barre = AChemin.find_last_of(u'/');
    return barre == String::npos ? AChemin : AChemin.substr(barre + 1);
}

// The extension keeps its dot. A dot before the last slash belongs to a folder, so "/a.b/profils"
// gives an empty string and "/a.b/profils.x" gives ".x".
String ExtensionDe(const String& AChemin) {
    const std::size_t point = AChemin.find_last_of(u'.');
    const std::size_t barre = AChemin.find_last_of(u'/');
    if (point == String::npos || (barre != String::npos && point < barre)) return String();
    return AChemin.substr(point);
}

// The engine's file object names its file with its own extension: it takes
// the one of the file it is given, so that it reads and writes that file.
void ViserFichier(TNetBaseUTI& AMoteur, const String& AChemin) {
    const String extension = ExtensionDe(AChemin);
    if (AMoteur.GetFichier() && !extension.empty()) AMoteur.GetFichier()->SetExtension(extension);
}

// The trailing slash is kept so that a file name can be appended directly: "/a/b.x" gives "/a/". A
// bare name gives an empty string.
String DossierDe(const String& AChemin) {
    const std::size_t barre = AChemin.find_last_of(u'/');
    return barre == String::npos ? String() : AChemin.substr(0, barre + 1);
}

// Frees what an instanciator handed over before failing (engine first).
void LibererRecus(TBaseXi* ABase, TNetBase* AMoteur) {
    // Taking a reference and dropping it releases an engine that nobody else holds. Either pointer
    // may still be null when the instanciator failed early.
    RefPtr<TNetBase> moteur(AMoteur);
    moteur = nullptr;
    delete ABase;
}

RefPtr<IResultat> ErreurDe(const String& AMessage) {
    return RefPtr<IResultat>(Creer<TErreur>(AMessage));
}

}  // namespace

// --- TGestionnaireResultatVerrouillageFichierUTI ------------------------------------------

void TGestionnaireResultatVerrouillageFichierUTI::TraiterResultatVerrouillage(
    std::int32_t, std::int32_t, bool ASucces, const String& ANomFichier) {
    // A success needs no report; past this point the method always ends in a throw, and the file's
    // entry decides which of three messages it carries.
    if (ASucces) return;
    const String nom = NomSansDossier(ANomFichier);
    plateforme::InfosEntree infos;
    if (!plateforme::LireInfos(Utf16VersUtf8(ANomFichier), true, infos))
        throw EExceptionVerrouillageFichier(ErreurDe(Format(
            ChargerChaineRessource(ImplGestionBaseUtilisateurs_RS_PasDeDroitsEcriture_S), {nom})));
    // 0222 covers the write bits of owner, group and others. Mode 0444 leaves 0 and gives the
    // read-only message; 0644 leaves 0200, so the file is reported as in use.
    const bool lectureSeule = (infos.Mode & 0222) == 0;
    throw EExceptionVerrouillageFichier(ErreurDe(Format(
        ChargerChaineRessource(lectureSeule
                                   ? ImplGestionBaseUtilisateurs_RS_FichierEnLectureSeule_S
                                   : ImplGestionBaseUtilisateurs_RS_FichierEnCoursDUtilisation_S),
        {nom})));
}

// --- TGestionBaseUtilisateurs -----------------------------------------------------------

TGestionBaseUtilisateurs::TGestionBaseUtilisateurs(
    RefPtr<IInformationApplication> AInformationApplication,
    RefPtr<IInstanciateurBase> AInstanciateur,
    TGestionnaireInvocateursMultiples* AGestionEvenements,
    RefPtr<INotificationRemplacementBaseUtilisateurs> ANotification,
    RefPtr<IDossierSpecial> ADossierSpecial, const String& ANomFichier, bool ALectureSeule)
    : FInformationApplication(std::move(AInformationApplication)),
      FInstanciateur(std::move(AInstanciateur)),
      FLectureSeule(ALectureSeule),
      FGestionEvenements(AGestionEvenements),
      FNotificationRemplacement(std::move(ANotification)),
      FResultatVerrouillage(Creer<TGestionnaireResultatVerrouillageFichierUTI>()) {
    // Without a file name or a folder service the path stays empty, and Ouvrir then answers
    // ROBU_PasDeFichier.
    if (!ANomFichier.empty() && ADossierSpecial)
        FCheminFichier = TPath::Make(ADossierSpecial->GetDossierApplication(), ANomFichier);
}

TGestionBaseUtilisateurs::~TGestionBaseUtilisateurs() {
    // The release is announced from here too, so a non-null event manager must outlive this
    // object.
    LibererBase();
}

// Expects an empty pair, as Remplacer ensures by calling LibererBase first: filling a full one
// would free the old base before its engine.
void TGestionBaseUtilisateurs::CreerBase() {
    TBaseXi* base = nullptr;
    TNetBase* moteur = nullptr;
    {
        // If the instanciator throws after handing over one or both objects, the guard frees them;
        // once disarmed, the code below answers for them.
        TGardeSortie liberation([&] { LibererRecus(base, moteur); });
        FInstanciateur->InstancierBase(0, base, moteur);
        liberation.Desarmer();
    }
    auto* baseUTI = dynamic_cast<TBaseXiUTI*>(base);
    auto* moteurUTI = dynamic_cast<TNetBaseUTI*>(moteur);
    // Pointer casts are used so that both objects can be freed before the bad cast is reported.
    if (!baseUTI || !moteurUTI) {
        LibererRecus(base, moteur);
        throw std::bad_cast();
    }
    FPaire.Base.reset(baseUTI);
    FPaire.NetBase = RefPtr<TNetBaseUTI>(moteurUTI);
    if (FGestionEvenements)
        AnnoncerCreationBaseUtilisateurs(*FGestionEvenements, baseUTI, moteurUTI);
    FBaseSecondaireCreee = false;
}

void TGestionBaseUtilisateurs::LibererBase() {
    DetacherBase();
}

// Hands the base to the caller and leaves the pair empty. LibererBase discards the result, which
// deletes the base. Calling it on an empty pair is possible and announces null pointers.
std::unique_ptr<TBaseXiUTI> TGestionBaseUtilisateurs::DetacherBase() {
    // The announcement comes first because the listeners receive pointers to objects that must
    // still exist.
    if (FGestionEvenements)
        AnnoncerLiberationBaseUtilisateurs(*FGestionEvenements, FPaire.Base.get(),
                                           FPaire.NetBase.get());
    // The engine first, as the pair frees them.
    FPaire.NetBase = nullptr;
    return std::move(FPaire.Base);
}

void TGestionBaseUtilisateurs::CreerBaseSecondaire(TPaireBaseUTI& APaire) {
    TBaseXi* base = nullptr;
    TNetBase* moteur = nullptr;
    {
        TGardeSortie liberation([&] { LibererRecus(base, moteur); });
        FInstanciateur->InstancierBase(1, base, moteur);
        liberation.Desarmer();
    }
    // The caller's former pair is freed only once the new objects exist, so it is kept as it was
    // if the instanciator throws.
    APaire.Liberer();
    APaire.Base.reset(&dynamic_cast<TBaseXiUTI&>(*base));
    APaire.NetBase = RefPtr<TNetBaseUTI>(&dynamic_cast<TNetBaseUTI&>(*moteur));
    FBaseSecondaireCreee = true;
}

// --- Stream ---------------------------------------------------------------------------------

void TGestionBaseUtilisateurs::EcrireDansFlux(TStream& AFlux) {
    // Both stream methods dereference the engine without a test: they need a pair made by
    // CreerBase and not yet detached.
    EcrireBaseUtilisateursDansFlux(*FPaire.NetBase, AFlux);
}

void TGestionBaseUtilisateurs::LireDepuisFlux(TStream& AFlux) {
    LireBaseUtilisateursDepuisFlux(*FPaire.NetBase, AFlux);
}

TStream* TGestionBaseUtilisateurs::GetFluxFormateur() {
    TNetBaseUTI* moteur = FPaire.NetBase.get();
    // The engine, its file object and its network file can each be absent; every such case gives
    // null, so callers must test the result.
    if (!moteur || !moteur->GetFichier()) return nullptr;
    // The file object's formatter is its network file.
    TFichierReseau* fichier = moteur->GetFichier()->GetFichierReseau();
    return fichier ? fichier->GetFlux() : nullptr;
}

// --- Profiles file --------------------------------------------------------------------------

void TGestionBaseUtilisateurs::ControlerVerrouillage(const String& AChemin) {
    // The lock is tested by opening the existing file for exclusive read and write. A missing file
    // or a folder comes back without error from here, and the read that follows reports it.
    const std::string chemin = Utf16VersUtf8(AChemin);
    const plateforme::DescripteurFichier d = plateforme::OuvrirFichier(
        chemin, plateforme::AccesFichier::LectureEcriture,
        plateforme::CreationFichier::OuvrirExistant, plateforme::PartageFichier::Exclusif);
    if (d != plateforme::kDescripteurInvalide) {
        // The probe is closed at once, since the engine is about to open the same file itself.
        plateforme::FermerFichier(d);
        return;
    }
    // Only a file held by another opener, or one we may not write, is a
    // refused lock; anything else is for the reading to report.
    const plateforme::CodeErreur code = plateforme::DerniereErreur();
    // The error code was taken just above, before this call, because a later platform call may
    // replace it.
    plateforme::InfosEntree infos;
    const bool fichier = plateforme::LireInfos(chemin, true, infos) &&
                         infos.Genre == plateforme::GenreEntree::Fichier;
    if (fichier &&
        (code == plateforme::ERROR_SHARING_VIOLATION || code == plateforme::ERROR_ACCESS_DENIED))
        FResultatVerrouillage->TraiterResultatVerrouillage(0, 0, false, AChemin);
}

// Returns 0 when the file was read, 1 when the lock was refused and 2 for another failure;
// AMessage is filled for 1 and 2. Ouvrir depends on the difference: it makes a backup and a new
// file for 2, but leaves a locked file alone.
std::uint8_t TGestionBaseUtilisateurs::LireFichier(
    const String& AChemin, bool AOptionLecture, const std::vector<TypeModeOuvertureFichier>& AModes,
    String& AMessage) {
    try {
        ControlerVerrouillage(AChemin);
        ViserFichier(*FPaire.NetBase, AChemin);
        RefPtr<IResultat> resultat;
        FPaire.NetBase->LireBaseDepuisFichiers(resultat, AChemin, AModes, nullptr, 0, 0, 0,
                                               AOptionLecture, nullptr, nullptr);
        // An error that comes back as a result, not as an exception, is traced and the file still
        // counts as read, so Ouvrir answers ROBU_Lu.
        if (resultat && resultat->EstErreur())
            TracerEchecBaseUtilisateurs(NomSansDossier(AChemin),
                                        std::make_exception_ptr(EResultat(resultat)));
        return 0;
    } catch (const EExceptionVerrouillageFichier& e) {
        // This handler must stay ahead of the general one, which would turn a refused lock into
        // code 2 and lead Ouvrir to recreate the file.
        AMessage = e.Message();
        return 1;
    } catch (...) {
        AMessage =
            Format(ChargerChaineRessource(ImplGestionBaseUtilisateurs_RS_LectureImpossible_SS),
                   {NomSansDossier(AChemin), MessageDException(std::current_exception())});
        return 2;
    }
}

bool TGestionBaseUtilisateurs::CreerFichier(bool ACommeExemple, String& AMessage) {
    TNetBaseUTI& moteur = *FPaire.NetBase;
    // The new file is opened for shared read and write when the engine allows read-only openings,
    // and exclusively otherwise.
    const TypeModeOuvertureFichier mode =
        (moteur.ModesOuvertureAutorises() & kOuvertureLectureSeuleAutorisee)
            ? GOF_LectureEcriture
            : GOF_LectureEcritureExclusive;
    // The caller or the library option can each ask for the example content; neither can cancel
    // the other's request.
    const bool exemple = ACommeExemple || OptionsLibrairies().netbase.NouvelleBaseCommeExemple;
    try {
        ViserFichier(moteur, FCheminFichier);
        RefPtr<IResultat> resultat;
        moteur.CreerNouvelleBase(resultat, FCheminFichier, {mode}, nullptr, nullptr, 0, 0, 0,
                                 exemple, nullptr);
        // Unlike in LireFichier, an error result is a failure here. Throwing it sends it through
        // the handlers below, which fill AMessage.
        if (resultat && resultat->EstErreur()) throw EResultat(resultat);
        return true;
    } catch (const EExceptionVerrouillageFichier& e) {
        AMessage = e.Message();
    } catch (...) {
        AMessage =
            Format(ChargerChaineRessource(ImplGestionBaseUtilisateurs_RS_LectureImpossible_SS),
                   {FCheminFichier, MessageDException(std::current_exception())});
    }
    return false;
}

namespace {

Octets ContenuFichier(const String& AChemin) {
    // Denying nothing to other openers lets the copy be made while the file is open elsewhere.
    TFileStream source(AChemin, fmOpenRead | fmShareDenyNone);
    return source.GetContenu();
}

void EcrireAtomique(const std::string& AChemin, const Octets& AContenu,
                    plateforme::DroitsRemplacement ADroits) {
    // 0600 gives read and write to the owner alone. A failed write becomes an exception, which
    // both callers rely on to stop before they report success.
    if (!plateforme::EcrireFichierAtomique(AChemin, AContenu.data(), AContenu.size(), 0600,
                                           ADroits))
        throw CreerExceptionSystemeRes(ExceptionSysteme_RS_ErreurInterne_DSS,
                                       plateforme::DerniereErreur(), u"EcrireFichierAtomique");
}

}  // namespace

bool TGestionBaseUtilisateurs::SauvegarderFichier(String& AMessage) {
    // The stamp is taken once, before the loop, so the successive names differ by their suffix
    // alone.
    const String horodatage = FormaterDateHeure(u"yyyymmddhhnnss", HorodatageTraces::Maintenant());
    try {
        // The content is read before a name is reserved: an unreadable source leaves no empty
        // backup behind.
        const Octets contenu = ContenuFichier(FCheminFichier);
        // A name of its own: a second backup in the same second keeps the first.
        for (std::int32_t rang = 1;; ++rang) {
            // Rank 1 has no suffix, then come "-2", "-3" and so on. If "-1000" is taken as well,
            // the loop ends with an error.
            const String nom = DossierDe(FCheminFichier) + horodatage +
                               (rang == 1 ? String() : u"-" + Format(u"%d", {rang})) +
                               kExtensionFichierProfils;
            const std::string chemin = Utf16VersUtf8(nom);
            // Creating the file reserves the name: if it already exists the call fails and the
            // next rank is tried, with no separate existence test that another process could
            // overtake.
            plateforme::THandle reserve = plateforme::CreerFichierNouveau(chemin);
            if (reserve == plateforme::INVALID_HANDLE_VALUE) {
                const plateforme::CodeErreur code = plateforme::DerniereErreur();
                if ((code == plateforme::ERROR_FILE_EXISTS ||
                     code == plateforme::ERROR_ALREADY_EXISTS) &&
                    rang < 1000)
                    continue;
                throw CreerExceptionSystemeRes(ExceptionSysteme_RS_ErreurInterne_DSS, code,
                                               u"CreerFichierNouveau");
            }
            plateforme::FermerHandle(reserve);
            // Until the content is written, the reserved file is empty. The guard deletes it on
            // failure so that it cannot pass for a backup.
            TGardeSortie suppression([&] { plateforme::SupprimerFichier(chemin); });
            EcrireAtomique(chemin, contenu, plateforme::DroitsRemplacement::Imposes);
            suppression.Desarmer();
            return true;
        }
    } catch (...) {
        AMessage =
            Format(ChargerChaineRessource(ImplGestionBaseUtilisateurs_RS_SauvegardeImpossible_SS),
                   {NomSansDossier(FCheminFichier), MessageDException(std::current_exception())});
        return false;
    }
}

void TGestionBaseUtilisateurs::AfficherMessage(const String& AMessage) {
    if (AMessage.empty()) return;
    AfficheurBoitesMessages()->Afficher(String(), AMessage, MB_OK | MB_ICONSTOP, {});
}

// Reads the profiles file, or creates it when it does not exist. Success is ROBU_Lu, ROBU_Cree or
// ROBU_Recree; the other answers leave the caller without a usable file or, for
// ROBU_EchecEnregistrement, with a loaded base that could not be saved.
std::uint8_t TGestionBaseUtilisateurs::Ouvrir(bool AVerifierEnregistrement, bool ACommeExemple,
                                              bool AOptionLecture) {
    if (FCheminFichier.empty()) return ROBU_PasDeFichier;
    String message;
    std::uint8_t resultat;
    if (TPath::Exists(FCheminFichier)) {
        std::vector<TypeModeOuvertureFichier> modes;
        const std::uint8_t acces = FPaire.NetBase->ModesOuvertureAutorises();
        // Read-write goes into the list before read-only. With both bits set the list holds two
        // modes, with neither it is empty.
        if (acces & kOuvertureLectureEcritureAutorisee) modes.push_back(GOF_LectureEcriture);
        if (acces & kOuvertureLectureSeuleAutorisee) modes.push_back(GOF_LectureSeule);
        switch (LireFichier(FCheminFichier, AOptionLecture, modes, message)) {
            case 0:
                resultat = ROBU_Lu;
                break;
            case 1:
                resultat = ROBU_Verrouille;
                break;
            default:
                // The read failure is shown now and the message cleared, so that the display at
                // the end shows just the failure of the backup or of the creation, if there is
                // one.
                AfficherMessage(message);
                message.clear();
                // Never replace a file that could not be copied first.
                if (!SauvegarderFichier(message))
                    resultat = ROBU_Verrouille;
                else
                    resultat = CreerFichier(ACommeExemple, message) ? ROBU_Recree : ROBU_Verrouille;
                break;
        }
    } else {
        resultat = CreerFichier(ACommeExemple, message) ? ROBU_Cree : ROBU_EchecCreation;
    }
    if (resultat == ROBU_Lu || resultat == ROBU_Recree || resultat == ROBU_Cree) {
        // Enregistrer traces its own failure, so no message box is shown for this case.
        if (AVerifierEnregistrement && !Enregistrer()) resultat = ROBU_EchecEnregistrement;
    } else {
        AfficherMessage(message);
    }
    return resultat;
}

// True means that no save failed, not that the file was written: it is also the answer when there
// is nothing loaded or when another file operation is under way.
bool TGestionBaseUtilisateurs::Enregistrer() {
    TNetBaseUTI* moteur = FPaire.NetBase.get();
    // Nothing held from a file, or the file is being read, made or written.
    if (!moteur || !moteur->EstChargee() || moteur->EtatPresent(EtatNetBase::EcritureEnCours) ||
        moteur->EtatPresent(EtatNetBase::CreationEnCours) ||
        moteur->EtatPresent(EtatNetBase::LectureFichier))
        return true;
    try {
        RefPtr<IResultat> resultat;
        moteur->Enregistrer(resultat, 0, 0, 0, nullptr, 0, 1, 0);
        // Raising the error result lets the handler below trace both kinds of failure in one
        // place.
        if (resultat && resultat->EstErreur()) throw EResultat(resultat);
        return true;
    } catch (...) {
        TracerEchecBaseUtilisateurs(
            ChargerChaineRessource(ImplGestionBaseUtilisateurs_RS_EnregistrementImpossible),
            std::current_exception());
        return false;
    }
}

// Tries the new file in a fresh pair, copies it over the profiles file if it could be read, then
// reopens the profiles file in another fresh pair. The reopening happens after a failure too, so
// the errors are kept and raised at the end.
bool TGestionBaseUtilisateurs::Remplacer(const String& ACheminNouveauFichier) {
    String message;
    bool lu = false;
    std::exception_ptr erreur;
    try {
        LibererBase();
        CreerBase();
        if (FNotificationRemplacement) FNotificationRemplacement->SurRemplacementBaseUtilisateurs();
        lu = LireFichier(ACheminNouveauFichier, true, {GOF_LectureEcritureExclusive}, message) == 0;
        // The file read becomes the profiles file whole: a reader finds the
        // former file or the new one, never a mix.
        if (lu)
            EcrireAtomique(Utf16VersUtf8(FCheminFichier), ContenuFichier(ACheminNouveauFichier),
                           plateforme::DroitsRemplacement::DeLExistant);
    } catch (...) {
        // Kept for later: leaving now would skip the reopening and could leave the object with no
        // base.
        erreur = std::current_exception();
    }
    // The current engine has worked on ACheminNouveauFichier. A new pair is needed for it to be
    // attached to FCheminFichier, whose content is the former one if the replacement failed.
    LibererBase();
    CreerBase();
    const std::uint8_t reouverture = Ouvrir(false, false, false);
    // A read failure is reported first, with its own message; next comes an exception kept from
    // the steps above, and last a failed reopening.
    if (!lu && !message.empty()) throw Exception(message);
    if (erreur) std::rethrow_exception(erreur);
    // ROBU_Cree and ROBU_Recree, successes for Ouvrir, are errors here: they mean that the base
    // now holds a newly made file instead of the one expected.
    if (reouverture != ROBU_Lu)
        throw Exception(ChargerChaineRessource(ImplGestionBaseUtilisateurs_RS_ErreurRelecture));
    return true;
}

// Merges the file into the base already loaded, without replacing it, and does not call
// Enregistrer itself. Failures are traced and give false; no message is shown.
bool TGestionBaseUtilisateurs::ImporterFichier(const String& AChemin) {
    try {
        Octets contenu;
        {
            // Other writers are kept out while the bytes are read, and the inner block closes the
            // file before the merge begins.
            TFileStream fichier(AChemin, fmOpenRead | fmShareDenyWrite);
            contenu = fichier.GetContenu();
        }
        // The service fills these four counts; they are not passed on to the caller.
        std::uint32_t groupesCrees = 0, groupesModifies = 0, utilisateursCrees = 0,
                      utilisateursModifies = 0;
        RefPtr<IResultat> resultat =
            FPaire.Base->GetService<IServiceImportBaseUtilisateurs>()->FusionnerDonnees(
                contenu, {GCM_KLX, GCM_ROREVAREDAZ},
                {OR_Creer, OR_MettreAJour, OR_UtilisateurOrphelin}, groupesCrees, groupesModifies,
                utilisateursCrees, utilisateursModifies);
        if (resultat && resultat->EstErreur()) throw EResultat(resultat);
        return true;
    } catch (...) {
        TracerEchecBaseUtilisateurs(
            ChargerChaineRessource(ImplGestionBaseUtilisateurs_RS_ImportImpossible),
            std::current_exception());
        return false;
    }
}

}  // namespace vx
