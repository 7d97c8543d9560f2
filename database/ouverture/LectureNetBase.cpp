// The engine's opening, creation and reading of a base (declared in
// NetBase.h): detection and the version check, the open modes tried in
// order, the content parsed by the file object from a stream a provider
// fills, the end-of-read steps, and the recoveries of a failed read.

#include "database/ouverture/LectureNetBase.h"

#include <algorithm>

#include "database/base/GestionArticlesInitiauxEtCommandes.h"
#include "database/donnees/DictionnaireConvertisseurs.h"
#include "database/exceptions/AbandonLecture.h"
#include "database/exceptions/ExceptionNet.h"
#include "database/fichier/NetFormatter.h"
#include "database/netbase/EtatClavier.h"
#include "database/netbase/NetBase.h"
#include "database/ouverture/FournisseursFluxLecture.h"
#include "database/ouverture/RepriseOuverture.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/paths/VXFile.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Format.h"
#include "invocation/erreurs/AccumulationErreurs.h"
#include "invocation/erreurs/Erreur.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "serialisation/personnalisations/GestionnaireFluxPersonnalisationsUtilisateur.h"

namespace vx {

namespace {

RefPtr<IResultat> Erreur(const String& AMessage) {
    return RefPtr<IResultat>(Creer<TErreur>(AMessage));
}

String Texte(const ChaineRessource& ARes) {
    return ChargerChaineRessource(ARes);
}

// Adds one step's errors to the group under a title. Callers do this right after each step,
// because they reuse the same result variable for the next one.
void Accumuler(const RefPtr<IResultat>& AResultat, RefPtr<IResultat>& AGroupe,
               const ChaineRessource& ATitre) {
    AccumulerErreurResultat(AResultat.get(), AGroupe, Texte(ATitre));
}

// Works only inside a catch block, where there is a current exception to take the message from.
String MessageCourant() {
    return MessageDException(std::current_exception());
}

// A read's failure as an abandon carrying every error gathered so far.
[[noreturn]] void Abandonner(RefPtr<IResultat> AResultat) {
    EExceptionAbandonLecture e(TypeCauseAbandonLecture::ErreurInconnue, std::move(AResultat));
    e.DeterminerMessageEtTitreSelonCause();
    throw e;
}

}  // namespace

// --- Detection -----------------------------------------------------------------------------

std::int32_t TNetBase::VerifierCompatibiliteFichier(IListeNetFormatterClass*, std::int32_t ACode,
                                                    const TypeVersion& AVersionFichier,
                                                    RefPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    // Only code 1 has its version compared. The other codes get 0 here and are sorted out by the
    // switch in DetecterFichier.
    if (ACode != 1) return 0;
    if (TypeVersion(AVersionFichier, 3) > TypeVersion(GetVersionLogiciel(), 3)) {
        AResultat = Erreur(Texte(LectureNetBase_RS_VersionSuperieure));
        return -1;
    }
    return 0;
}

// Asks the formatter list what the file is, and turns each refusal into an exception with its own
// message. Without a formatter list the code is -1, so the file is reported as invalid.
void TNetBase::DetecterFichier(std::int32_t AOptionLecture, const String& ANom,
                               TypeVersion& AVersion, std::uint8_t& AProduit) {
    TClass classe = nullptr;
    PGestionSecret secret;
    const std::int32_t code = FListeFormatters
                                  ? FListeFormatters->DetecterFichier(
                                        static_cast<TypeModeOuvertureFichier>(AOptionLecture), ANom,
                                        classe, AVersion, AProduit, secret)
                                  : -1;
    RefPtr<IResultat> resultat;
    // The version check goes first, so that a file from a newer version is refused with that
    // explanation and not with the general message for code 1.
    if (VerifierCompatibiliteFichier(FListeFormatters.get(), code, AVersion, resultat) != 0) {
        if (resultat) throw EExceptionNet(resultat);
    } else {
        switch (code) {
            // Code 1 comes here when the version check raised no objection; it is then refused
            // like -1.
            case 1:
            case -1:
                throw EExceptionNet(Erreur(Texte(LectureNetBase_RS_FichierInvalide)));
            case -2:
                throw EExceptionNet(Erreur(Texte(LectureNetBase_RS_BaseEnCoursDUtilisation)));
            case -3:
                throw EExceptionNet(Erreur(Texte(LectureNetBase_RS_FichierInexistant)));
            case -5:
                throw EExceptionNet(Erreur(Texte(LectureNetBase_RS_DateLimiteSAVDepassee)));
            default:
                break;
        }
    }
    // Reached once no refusal was thrown, so a rejected file leaves the cipher's secret management
    // as it was.
    if (FChiffreurBase) FChiffreurBase->AffecterGestionSecret(secret);
}

// --- Open modes ----------------------------------------------------------------------------

void TNetBase::OuvrirFichierSelonModes(const std::vector<TypeModeOuvertureFichier>& AModes,
                                       IEcouteurModesOuverture* AEcouteurModes,
                                       IDemandeRecuperation* ADemandeRecuperation) {
    // The caller's listener replaces the default one for this call; both may be null.
    IEcouteurModesOuverture* ecouteur =
        AEcouteurModes ? AEcouteurModes : FEcouteurModesDefaut.get();
    // The first mode that works ends the search. When all fail, the loop ends without an
    // exception; in a read from files, the locked-file provider then raises the error if there is
    // no open stream to copy.
    for (std::size_t i = 0; i < AModes.size(); ++i) {
        const TypeModeOuvertureFichier mode = AModes[i];
        // Tells the listener what will be tried next. With two modes, a failure of the first
        // reports the second, and a failure of the second reports GOF_Aucun.
        const TypeModeOuvertureFichier suivant = i + 1 < AModes.size() ? AModes[i + 1] : GOF_Aucun;
        bool reussi = true;
        if (FFichier) {
            // Closes whatever an earlier opening still holds before this mode is tried.
            FFichier->Fermer();
            try {
                // Ouvrir and Creer return true on failure, hence the negations. During a creation
                // or an OuvertureBis a missing file is created; otherwise it is created only in
                // the EcritureFichier state.
                if (EtatPresent(EtatNetBase::CreationEnCours) ||
                    EtatPresent(EtatNetBase::OuvertureBis))
                    reussi = !(FFichier->Existe() ? FFichier->Ouvrir(mode, false)
                                                  : FFichier->Creer(mode));
                else if (FFichier->Existe())
                    reussi = !FFichier->Ouvrir(mode, false);
                else if (EtatPresent(EtatNetBase::EcritureFichier))
                    reussi = !FFichier->Creer(mode);
            } catch (const Exception&) {
                // An exception counts as a refusal of this mode, so the next one still gets its
                // turn.
                reussi = false;
            }
        }
        if (reussi) {
            // Recorded before the listener is called, which can therefore read the current mode
            // from the base.
            FModeOuvertureCourant = mode;
            if (ecouteur) ecouteur->SurModeOuverture(this, mode);
            // The recovery question is put only for modes that can write. A yes leaves by an
            // exception while the file is still open; the guard in LireBaseDepuisFichiers closes
            // it.
            if (ADemandeRecuperation && mode != GOF_LectureSeule &&
                mode != GOF_LectureSeuleExclusive) {
                const String nom = FFichier ? FFichier->GetNomFichier() : FNomFichier;
                String message;
                if (ADemandeRecuperation->DoitRecuperer(nom, message))
                    throw EExceptionAbandonPourRecuperationBackup(nom, Erreur(message));
            }
            return;
        }
        // Reached only after a failure, which can only be set inside the FFichier block above, so
        // the pointer is not null here.
        FFichier->Fermer();
        if (ecouteur)
            ecouteur->SurEchecModeOuverture(this, mode, suivant, FFichier->GetNomFichier());
    }
}

// --- Content -------------------------------------------------------------------------------

void TNetBase::LireContenu(RefPtr<IResultat>& AResultat, std::int32_t AOptionLecture,
                           IFournisseurFluxLecture* AFournisseur, IProgression* AProgression) {
    LireDonneesContenu(AResultat, AOptionLecture, AFournisseur, AProgression);
    // Done after the reading because AppliquerPatchsCorrectifs compares FVersion with the
    // software's version. Set any earlier, an old file would look current and its corrections
    // would be told otherwise.
    SetVersion(GetVersionLogiciel(), false);
}

void TNetBase::LireDonneesContenu(RefPtr<IResultat>& AResultat, std::int32_t AOptionLecture,
                                  IFournisseurFluxLecture* AFournisseur,
                                  IProgression* AProgression) {
    AResultat = nullptr;
    const ChaineRessource& titre = LectureNetBase_RS_ErreurLectureBase;
    if (FChiffreurBase && FChiffreurBase->RechiffrementNecessaire() && FSession)
        FSession->DebuterSession(0, 0, 0);
    Annoncer(evt_AvantLectureDonnees);
    if (AProgression) AProgression->SetValeur(0);
    RefPtr<IResultat> r;
    // The steps before the try block are outside its translation: an exception thrown here reaches
    // the caller unchanged, while errors returned in r join the group.
    ControlerAvantLecture(r);
    Accumuler(r, AResultat, titre);

    // The same class serves as the key to register the tracker and to remove it in the guard.
    TClass classeSuivi = &TGestionArticlesInitiauxEtCommandes::ClasseStatique();
    bool inhibe = false;
    try {
        // However the reading ends, the base's events flow again and the
        // tracking of initial articles goes; a reading that fails also
        // lifts the ban on emitting commands, before both.
        TGardeSortie fin([&] {
            // The flag keeps the lifting of the inhibition to a single time: the success path
            // below does it and clears the flag, and this line covers the failures.
            if (inhibe && FBaseXi) FBaseXi->Publisher().DesinhiberEvenementsBase();
            inhibe = false;
            if (FBaseXi) FBaseXi->DeEnregistrerObjet(classeSuivi);
        });
        TGardeSortie echec([&] { RetirerEtat(EtatNetBase::SansEmissionCommandes); });
        if (FBaseXi) {
            FBaseXi->EnregistrerObjet(classeSuivi,
                                      ObjetTenu(new TGestionArticlesInitiauxEtCommandes(FBaseXi)));
        }
        // The base does not count as loaded while its content is being replaced. The state comes
        // back near the end, so a failed reading leaves it off.
        RetirerEtat(EtatNetBase::Chargee);
        if (FBaseXi) {
            FBaseXi->Publisher().InhiberEvenementsBase();
            inhibe = true;
        }
        // Stays on through the parse, the initial articles and the converters, and is lifted
        // before the coherence checks.
        AjouterEtat(EtatNetBase::SansEmissionCommandes);

        std::vector<String> nomsTables;
        if (FFichier && AFournisseur) {
            // If filling the stream throws, the release guard below does not exist yet, and the
            // outer handlers deal with the error.
            AFournisseur->Fournir(FFichier.get());
            // Ends with this block, so the provider's stream, which may be a copy of the whole
            // file, is freed before the steps after the parse.
            TGardeSortie liberation([&] { AFournisseur->Liberer(FFichier.get()); });
            try {
                r = FFichier->Lire(AOptionLecture, &nomsTables, AProgression);
            } catch (const EExceptionFormatFichierInconnu& e) {
                // Turned into an abandon so that the outer handler for abandons adds this error to
                // those already gathered.
                throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue,
                                               e.Resultat());
            } catch (const EExceptionLectureFichier& e) {
                throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue,
                                               e.Resultat());
            }
            Accumuler(r, AResultat, titre);
            if (AProgression) AProgression->Avancer(1);
        }

        if (FBaseXi) {
            // Tables the file did not hold start with their initial articles.
            for (std::int32_t i = 0; i < FBaseXi->GetNombreTables(); ++i) {
                TXiClientServeur_* table = FBaseXi->GetTableParRang(i);
                // Lire filled nomsTables with class names. If the file held A and B and the base
                // has A, B and C, only C gets its initial articles; with no file or provider the
                // list is empty and every table does.
                if (std::find(nomsTables.begin(), nomsTables.end(), table->ClassName()) ==
                    nomsTables.end())
                    FBaseXi->GererArticlesInitiaux(table->ClasseTable(), EstEnConversion());
            }
            // After the loop, so that references are refreshed with the new initial articles in
            // place.
            FBaseXi->RafraichirReferences();
        }

        if (FConvertisseurs) {
            TVXPatienceOptions options;
            if (AProgression) {
                // The progress options are saved, switched to the endless display for a step of
                // unknown length, then put back.
                options = AProgression->GetOptions();
                AProgression->SetValeur(0);
                AProgression->SetOptions(TVXPatienceOptions{VXPOInfinie});
            }
            RefPtr<IResultat> post(FConvertisseurs->TraiterPostLecture());
            if (AProgression) AProgression->SetOptions(options);
            Accumuler(post, AResultat, titre);
        }

        // Commands may be emitted again from here: the checks, corrections and notifications below
        // run without the ban.
        RetirerEtat(EtatNetBase::SansEmissionCommandes);
        // Attached only for a partial stream, and not in the second phase of a conversion, which
        // also reads from a stream.
        if (EstDepuisFluxPartiel() && FPersonnalisation &&
            !EtatPresent(EtatNetBase::ConversionPhase2Active))
            FPersonnalisation->AttacherInterlocuteurSecondaire(this);
        DeverrouillerMAJ();
        Annoncer(evt_FinLectureDonnees);
        CreerRapportVerification();

        TVXPatienceOptions options;
        if (AProgression) {
            options = AProgression->GetOptions();
            AProgression->SetValeur(0);
            AProgression->SetOptions(TVXPatienceOptions{VXPOInfinie});
        }
        // r is handed from step to step, so each result is accumulated before the next call can
        // replace it. The order matters as well: the corrections act on a base whose coherence was
        // checked, and the last control sees the corrected and loaded content.
        ControlerCoherence(r, 5);
        Accumuler(r, AResultat, titre);
        AppliquerPatchsCorrectifs(r);
        Accumuler(r, AResultat, titre);
        if (FBaseXi) FBaseXi->SurChargement();
        ControlerApresLecture(r, AProgression);
        Accumuler(r, AResultat, titre);
        if (AProgression) AProgression->SetOptions(options);

        // Both loaded marks are set and events are flowing again before evt_ChargementBaseChange
        // is announced, so its listeners find a base that says it is loaded.
        if (FBaseXi) FBaseXi->SetBaseChargee(true);
        AjouterEtat(EtatNetBase::Chargee);
        if (inhibe && FBaseXi) FBaseXi->Publisher().DesinhiberEvenementsBase();
        inhibe = false;
        Annoncer(evt_ChargementBaseChange);
        // Kept until now because TraiterPostLecture needs the converters.
        LibererConvertisseurs();
        // Disarmed last, so that an exception from any step above, announcements included, still
        // lifts the ban on commands.
        echec.Desarmer();
    } catch (const EExceptionLectureConflitCommandeCreationArticleInitial&) {
        // These three reach the caller as they are.
        throw;
    } catch (const EExceptionAbandonUtilisateur&) {
        throw;
    } catch (const EExceptionLectureCommandesSurConversion&) {
        // LireBaseDepuisFichiers recognises this type and restores a backup, and answers the
        // creation conflict above with a conversion through a stream. Wrapped in an abandon,
        // neither would be recognised, so these handlers must stay ahead of the general ones.
        throw;
    } catch (const EExceptionAbandonLecture& e) {
        // The guards have already run when a handler starts. The new abandon keeps the original
        // cause but carries the whole group, including errors gathered before the failure.
        Accumuler(e.Resultat(), AResultat, titre);
        EExceptionAbandonLecture abandon(e.Cause(), AResultat);
        abandon.DeterminerMessageEtTitreSelonCause();
        throw abandon;
    } catch (const EExceptionNet& e) {
        Accumuler(e.Resultat(), AResultat, titre);
        Abandonner(AResultat);
    } catch (const std::exception&) {
        // Last resort for exceptions that carry no result: their message becomes an error of the
        // group.
        Accumuler(Erreur(MessageCourant()), AResultat, titre);
        Abandonner(AResultat);
    }
}

void TNetBase::AppliquerPatchsCorrectifs(RefPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (!FPersonnalisation) return;
    auto correcteur = Supports<ICorrecteurNetBase>(FPersonnalisation->GetCorrecteur(this));
    if (!correcteur) return;
    // Tells the corrector whether the content comes from an older version: true for a file of
    // version 4 read by version 5, false for equal versions, unless the LectureDebug state forces
    // it.
    const bool anterieure = EtatPresent(EtatNetBase::LectureDebug) ||
                            TypeVersion(FVersion, 3) < TypeVersion(GetVersionLogiciel(), 3);
    Accumuler(correcteur->Corriger(anterieure), AResultat, LectureNetBase_RS_PatchsCorrectifs);
}

void TNetBase::ExecuterControleursPostLecture() {
    // Walks a copy of the list, so a controller may add or remove controllers while it runs; the
    // copied references also keep each one alive until the loop ends.
    for (const RefPtr<IControleurPostLecture>& controleur :
         std::vector<RefPtr<IControleurPostLecture>>(FControleursPostLecture))
        controleur->Controler(this);
}

void TNetBase::CreerRapportVerification() {
    // Without a personalisation or a base the report is reset to null, so one from an earlier
    // reading cannot be shown for this one.
    FRapportVerification.reset(FPersonnalisation && FBaseXi
                                   ? FPersonnalisation->CreerRapportVerification(FBaseXi)
                                   : nullptr);
}

void TNetBase::ResultatRapportVerification(RefPtr<IResultat>& AResultat) {
    // The cast gives null both for an absent report and for one without this interface. In those
    // cases, and when there are no errors, AResultat is left alone.
    auto* rapport = dynamic_cast<IRapportVerificationNetBase*>(FRapportVerification.get());
    if (!rapport || !rapport->ContientErreurs()) return;
    std::uint32_t options = kOptionsVerificationFinLecture;
    // Holding the Control key while the reading ends adds an option to the report.
    if (EtatClavier::Courant().ControleEnfonce()) options |= kOptionVerificationControle;
    Accumuler(rapport->GetResultat(options), AResultat,
              LectureNetBase_RS_ErreursVerificationsFinLecture);
}

void TNetBase::AfficherProgressionLecture(IProgression* AProgression) {
    if (!AProgression) return;
    const TypeVersion logiciel = GetVersionLogiciel();
    // A file from an older version, or a debug reading, is announced as a conversion with both
    // version numbers; otherwise the title names the file.
    if (TypeVersion(FVersionInitiale, 3) < TypeVersion(logiciel, 3) ||
        EtatPresent(EtatNetBase::LectureDebug))
        AProgression->SetTitre(Format(Texte(LectureNetBase_RS_ConversionBase_SS),
                                      {FVersionInitiale.EnChaine(u"."), logiciel.EnChaine(u".")}));
    else
        AProgression->SetTitre(Format(Texte(LectureNetBase_RS_LectureBase_S), {FNomFichier}));
    AProgression->SetValeur(0);
    // The extra unit matches the single step that LireDonneesContenu advances once the file object
    // has been read.
    AProgression->SetValeurMax(NombreNetDonnees() + 1);
    AProgression->Afficher();
}

// --- User parameters -----------------------------------------------------------------------

void TNetBase::InitialiserInfosUtilisateur(RefPtr<IResultat>& AResultat) {
    Annoncer(evt_InitialisationParametresUtilisateurs);
    CreerParametresUtilisateurInitiaux(AResultat);
}

void TNetBase::LireParametresUtilisateurStockes(std::uint8_t AGenreUtilisateur,
                                                std::uint32_t AIdentUtilisateur,
                                                std::uint8_t AGenreClient,
                                                IProgression* AProgression) {
    Octets octets;
    try {
        octets = TGestionnaireFluxPersonnalisationsUtilisateur().RecupererFlux(
            FNomFichier, AGenreUtilisateur, AIdentUtilisateur, AGenreClient);
    } catch (const Exception&) {
        // Stored parameters that cannot be fetched are treated as absent: the empty stream makes
        // the next method create the initial ones, and the base still opens.
        octets.clear();
    }
    TBinaryFormatter formateur(&TEncodage::UTF8(),
                               std::make_unique<TBytesStream>(std::move(octets)));
    LireParametresUtilisateurDepuisFormateur(&formateur, AProgression);
}

void TNetBase::LireParametresUtilisateurDepuisFormateur(IFormatter* AFormateur,
                                                        IProgression* AProgression) {
    AvantLectureParametresUtilisateur();
    bool lus = false;
    // An empty stream and a failed reading end the same way, with lus false and the initial
    // parameters created below.
    if (AFormateur->GetFlux() && AFormateur->GetFlux()->GetSize() > 0) {
        try {
            if (AProgression)
                AProgression->SetTitre(Texte(LectureNetBase_RS_ChargementParametresUtilisateur));
            LireParametresUtilisateur(AFormateur, AProgression);
            lus = true;
        } catch (const Exception&) {
            lus = false;
        }
    }
    if (!lus) {
        RefPtr<IResultat> r;
        InitialiserInfosUtilisateur(r);
    }
    // Announced whichever way the parameters were obtained, so the step opened by
    // AvantLectureParametresUtilisateur is closed in both cases.
    Annoncer(evt_FinLectureParametresUtilisateurs);
    ApresLectureParametresUtilisateur();
}

// --- Reading from the file -----------------------------------------------------------------

void TNetBase::LireBaseDepuisFichiers(RefPtr<IResultat>& AResultat, const String& ANom,
                                      std::vector<TypeModeOuvertureFichier> AModes,
                                      IProgression* AProgression, std::uint8_t AGenreUtilisateur,
                                      std::uint32_t AIdentUtilisateur, std::uint8_t AGenreClient,
                                      bool AOptionDeux, IEcouteurModesOuverture* AEcouteurModes,
                                      IDemandeRecuperation* ADemandeRecuperation) {
    // A second pass happens only after a backup was restored. The file is then a different one, so
    // detection, version and opening all start again.
    for (;;) {
        AResultat = nullptr;
        SetIdentifiantBase(String());
        FFlagsEntete = 0;
        FModeOuvertureCourant = GOF_Aucun;
        // The same option is used to detect the file and later to parse it.
        const std::int32_t option = AOptionDeux ? 2 : 1;

        // A save cut short is finished (or its torn image dropped) before
        // anything reads the file; the caller is told what was done.
        const RefPtr<IResultat> reprise =
            ResultatReprise(ReprendreEnregistrementInterrompu(TFile::ExpandName(ANom)));

        TypeVersion version;
        std::uint8_t produit = 0;
        DetecterFichier(option, ANom, version, produit);
        FProduitFormatter = produit;
        SetVersion(version, true);
        SetNomBase(ANom, false);

        bool reussie = false;
        bool recuperationBackup = false;
        bool reecriture = false;
        {
            // However this attempt ends, the caller is told what the
            // interrupted save became and the observer sees the result;
            // then an attempt that did not succeed closes the file and the
            // base, before any recovery.
            TGardeSortie echec([&] {
                // Covers the attempt from the opening of the file to its last step; it is disarmed
                // only when everything has succeeded.
                if (FFichier) FFichier->Fermer();
                Fermer();
                SurEchecLecture();
            });
            TGardeSortie toujours([&] {
                // The interrupted save's result joins the reading's errors, or becomes the result
                // by itself when there are none.
                if (reprise && AResultat)
                    AResultat->AjouterResultat(reprise.get());
                else if (reprise)
                    AResultat = reprise;
                if (FObservateurResultat) FObservateurResultat(AResultat.get());
                RetirerEtat(EtatNetBase::LectureDebug);
                if (AProgression) AProgression->Masquer();
            });
            // The defaults are written into AModes itself, so a second pass or a conversion uses
            // the same list without asking again.
            if (AModes.empty() && FPersonnalisation)
                FPersonnalisation->ModesOuvertureParDefaut(AModes);
            OuvrirFichierSelonModes(AModes, AEcouteurModes, ADemandeRecuperation);
            // The former content is emptied only after the search for a mode has ended, so an
            // exception during the opening comes before any clearing.
            ViderContenu();
            ControlerLectureDebug();
            AutoriserLecture(false);
            if (AProgression) AfficherProgressionLecture(AProgression);
            try {
                RefPtr<IFournisseurFluxLecture> fournisseur(
                    Creer<TFournisseurFluxLectureFichiersVerrouilles>());
                RefPtr<IResultat> r;
                AjouterEtat(EtatNetBase::LectureFichier);
                {
                    // Limits the LectureFichier state to the parse: it is off again before user
                    // parameters are handled, and also when LireContenu throws.
                    TGardeSortie lecture([this] { RetirerEtat(EtatNetBase::LectureFichier); });
                    LireContenu(r, option, fournisseur.get(), AProgression);
                }
                Accumuler(r, AResultat, LectureNetBase_RS_ErreursLireBaseDepuisFichiers);
                // The initial parameters come first, so the base has a set even when
                // GererParametresUtilisateur says that stored ones are not to be read.
                InitialiserInfosUtilisateur(r);
                if (GererParametresUtilisateur(true))
                    LireParametresUtilisateurStockes(AGenreUtilisateur, AIdentUtilisateur,
                                                     AGenreClient, AProgression);
                if (AProgression) AProgression->Masquer();
                reussie = true;
            } catch (const EExceptionLectureConflitCommandeCreationArticleInitial&) {
                // Only noted here: the conversion reopens the same file, so the guards must first
                // close this attempt at the end of the block.
                reecriture = true;
            } catch (const EExceptionLectureCommandesSurConversion&) {
                recuperationBackup = true;
            }
            if (reussie) {
                // Content alone is not success. The flag returns to true once the controllers and
                // the closing steps below have passed, just before the failure guard is disarmed.
                reussie = false;
                try {
                    ExecuterControleursPostLecture();
                } catch (const EExceptionAbandonLecture& e) {
                    // A controller's refusal is joined to the errors already gathered, as
                    // LireDonneesContenu does for its own abandons.
                    Accumuler(e.Resultat(), AResultat, LectureNetBase_RS_ErreurLectureBase);
                    EExceptionAbandonLecture abandon(e.Cause(), AResultat);
                    abandon.DeterminerMessageEtTitreSelonCause();
                    throw abandon;
                }
                // Receives the version found by the detection, because LireContenu has already set
                // the base's own version to the software's.
                ApresLecture(version, false, AProgression);
                SurFinLecture();
                Annoncer(evt_FinLectureBase);
                ResultatRapportVerification(AResultat);
                reussie = true;
                echec.Desarmer();
            }
        }
        if (reussie) return;
        if (recuperationBackup) {
            // Runs with file and base closed, so the backup can take the file's place. With no
            // restorer, or if it fails, the reading is abandoned with the errors gathered.
            if (FRecuperateurBackup &&
                FRecuperateurBackup->Restaurer(ANom, FInfosApplication.get(), produit, version,
                                               AProgression))
                continue;
            throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, AResultat);
        }
        if (reecriture) {
            // A conversion that meets the same conflict again would loop.
            if (EtatPresent(EtatNetBase::ConversionPhase1_19)) Abandonner(AResultat);
            // AModes may be moved away here because the method returns right after, without
            // another pass.
            ConvertirBaseParFlux(AResultat, ANom, std::move(AModes), AProgression,
                                 AGenreUtilisateur, AIdentUtilisateur, AGenreClient, AOptionDeux,
                                 AEcouteurModes, ADemandeRecuperation);
        }
        return;
    }
}

void TNetBase::ConvertirBaseParFlux(RefPtr<IResultat>& AResultat, const String& ANom,
                                    std::vector<TypeModeOuvertureFichier> AModes,
                                    IProgression* AProgression, std::uint8_t AGenreUtilisateur,
                                    std::uint32_t AIdentUtilisateur, std::uint8_t AGenreClient,
                                    bool AOptionDeux, IEcouteurModesOuverture* AEcouteurModes,
                                    IDemandeRecuperation* ADemandeRecuperation) {
    // Converts in two readings: the file is read again under the phase 1 states, the result is
    // written to a stream in memory, and that stream is read back under the phase 2 states. The
    // states must be set before the nested call, which relies on ConversionPhase1_19 to stop a
    // second conflict from starting another conversion.
    AjouterEtat(EtatNetBase::ConversionPhase1_17);
    AjouterEtat(EtatNetBase::ConversionPhase1_19);
    AjouterEtat(EtatNetBase::ConversionPhase1_21);
    if (AProgression) {
        AProgression->SetTitre(Texte(LectureNetBase_RS_ChargementBase));
        TVXPatienceOptions options = AProgression->GetOptions();
        // Changes a local copy, so it takes effect only through the SetOptions that follows.
        options.Inclure(VXPOInfoSecondaire);
        AProgression->SetOptions(options);
        AProgression->SetTexteInfo(Texte(LectureNetBase_RS_DetectionProblemes));
    }
    {
        // Closes phase 1 before the base is written, and also when the nested reading throws; left
        // on, the states would make a later conflict look like a nested one.
        TGardeSortie phase1([this] {
            RetirerEtat(EtatNetBase::ConversionPhase1_19);
            RetirerEtat(EtatNetBase::ConversionPhase1_17);
            RetirerEtat(EtatNetBase::ConversionPhase1_21);
        });
        LireBaseDepuisFichiers(AResultat, ANom, std::move(AModes), AProgression, AGenreUtilisateur,
                               AIdentUtilisateur, AGenreClient, AOptionDeux, AEcouteurModes,
                               ADemandeRecuperation);
    }

    if (AProgression) AProgression->SetTitre(Texte(LectureNetBase_RS_EcritureBase));
    TBinaryFormatter formateur(&TEncodage::UTF8(), std::make_unique<TBytesStream>());
    // A base that cannot be written whole would be read back short of
    // data: the write's failure is the conversion's.
    RefPtr<IResultat> ecriture;
    EcrireBase(ecriture, &formateur, 0, 2, 0.0, AProgression);
    // Writing moved the position to the end; the reading must start at the first byte.
    formateur.GetFlux()->SetPosition(0);
    if (AProgression) AProgression->SetTitre(Texte(LectureNetBase_RS_ChargementBase));
    AjouterEtat(EtatNetBase::LectureConversion18);
    AjouterEtat(EtatNetBase::ConversionPhase2Active);
    AjouterEtat(EtatNetBase::ConversionPhase2);
    // Takes the three states off in the reverse order of their setting, after the second reading
    // and the user parameters, or on an exception.
    TGardeSortie phase2([&] {
        RetirerEtat(EtatNetBase::ConversionPhase2);
        RetirerEtat(EtatNetBase::ConversionPhase2Active);
        RetirerEtat(EtatNetBase::LectureConversion18);
        if (AProgression) AProgression->Masquer();
    });
    // Options 0 choose the raw provider, which suits a stream written without a length in front.
    // No parameter formatter is given, so the stream reading leaves user parameters to the lines
    // below.
    LireBaseDepuisStream(AResultat, &formateur, nullptr, AProgression, 0, nullptr, nullptr);
    if (GererParametresUtilisateur(true))
        LireParametresUtilisateurStockes(AGenreUtilisateur, AIdentUtilisateur, AGenreClient,
                                         AProgression);
}

// --- Reading from a stream -----------------------------------------------------------------

void TNetBase::LireBaseDepuisStream(RefPtr<IResultat>& AResultat, IFormatter* ASource,
                                    IFormatter* AFormateurParametres, IProgression* AProgression,
                                    std::uint8_t AOptions,
                                    const std::function<void(IFormatter*)>& AObservateurSource,
                                    const RefPtr<IInterface>& ASourceArticlesInitiaux) {
    AResultat = nullptr;
    // The state goes with the cleared bit: options 0 or 2 add LectureFluxComplet, options 1 or 3
    // do not.
    const bool complet = AOptions & 0x1;
    // Runs on every exit, so the observer also gets the result of a failed reading, and neither
    // the stream states nor the context for initial articles outlive the call.
    TGardeSortie toujours([&] {
        if (FObservateurResultat) FObservateurResultat(AResultat.get());
        if (!complet) RetirerEtat(EtatNetBase::LectureFluxComplet);
        RetirerEtat(EtatNetBase::LectureFlux);
        if (FBaseXi && ASourceArticlesInitiaux) FBaseXi->SetContexteArticlesInitiaux(nullptr);
    });
    AjouterEtat(EtatNetBase::LectureFlux);
    if (!complet) AjouterEtat(EtatNetBase::LectureFluxComplet);
    // Set before the content is read, because LireDonneesContenu creates the initial articles of
    // missing tables during that call.
    if (FBaseXi && ASourceArticlesInitiaux)
        FBaseXi->SetContexteArticlesInitiaux(
            Supports<IContexteArticlesInitiaux>(ASourceArticlesInitiaux));
    RefPtr<IFournisseurFluxLecture> fournisseur;
    // Bit 0x2 says that a 4-byte length precedes the base in the source. Without it the source's
    // own stream is parsed in place, from its start.
    if (AOptions & 0x2)
        fournisseur =
            RefPtr<IFournisseurFluxLecture>(Creer<TFournisseurFluxLectureFluxAgglomere>(ASource));
    else
        fournisseur =
            RefPtr<IFournisseurFluxLecture>(Creer<TFournisseurFluxLectureFluxMemoireBrut>(ASource));
    RefPtr<IResultat> r;
    // The stream is parsed by the base's own file object: the provider lends it a network file for
    // the parse, and the former one is back afterwards.
    LireContenu(r, 0, fournisseur.get(), AProgression);
    Accumuler(r, AResultat, LectureNetBase_RS_ErreursLireBaseDepuisStream);
    // Called before user parameters are handled. With a length-prefixed source the position is
    // then just after the base's block, so the observer can read what follows.
    if (AObservateurSource) AObservateurSource(ASource);
    // Without a formatter, user parameters are left untouched here; ConvertirBaseParFlux uses this
    // and reads the stored ones itself.
    if (AFormateurParametres) {
        InitialiserInfosUtilisateur(r);
        Accumuler(r, AResultat, LectureNetBase_RS_ErreursInitialiserInfosUtilisateur);
        LireParametresUtilisateurDepuisFormateur(AFormateurParametres, AProgression);
    }
    // A controller's exception leaves as it is and skips the end-of-read steps, though the guard
    // still reports to the observer.
    ExecuterControleursPostLecture();
    SurFinLecture();
    Annoncer(evt_FinLectureBase);
    // Comes last but still before the guard, so the observer's result includes the verification
    // errors.
    ResultatRapportVerification(AResultat);
}

// --- A new base ----------------------------------------------------------------------------

void TNetBase::InitialiserNouvelleBase(RefPtr<IResultat>& AResultat,
                                       const std::function<void(TNetBase*)>& AObservateur,
                                       bool AAvecEvenements, bool ABit1Entete) {
    AResultat = nullptr;
    // A creation that throws at any step closes the base; the guard is disarmed on the last line.
    TGardeSortie fermeture([this] { Fermer(); });
    SetBitEntete1(ABit1Entete);
    // The new base takes the product of the formatter class used for writing; if no methods are
    // found for it, FProduitFormatter keeps its value.
    if (const TMethodesNetFormatter* m =
            FListeFormatters ? MethodesNetFormatter(FListeFormatters->GetClasseEcriture())
                             : nullptr)
        FProduitFormatter = m->Produit();
    SetVersion(GetVersionLogiciel(), true);
    bool inhibe = false;
    {
        // Ends with the inner block, so events flow again before the announcements further down.
        // The flag is set only when FBaseXi exists, which is why it is used here without a test.
        TGardeSortie desinhibition([&] {
            if (inhibe) FBaseXi->Publisher().DesinhiberEvenementsBase();
        });
        if (FBaseXi) {
            FBaseXi->Publisher().InhiberEvenementsBase();
            inhibe = true;
        }
        ViderContenu();
        // The caller's function sees the base emptied, before it has an identifier or initial
        // articles.
        if (AObservateur) AObservateur(this);
        NouvelIdentifiant();
        if (FBaseXi) {
            // No particular table is named, whereas a reading calls this for each table that the
            // file lacked. References are refreshed afterwards, as in a reading.
            FBaseXi->GererArticlesInitiaux(nullptr, false);
            FBaseXi->RafraichirReferences();
        }
        RefPtr<IResultat> r;
        ControlerCoherence(r, 5);
        ApresControleCoherence();
        if (FBaseXi) FBaseXi->SurInitialisation();
        InitialiserInfosUtilisateur(AResultat);
    }
    // Without this option the base is filled but not marked as loaded, has no new verification
    // report and announces none of the events below.
    if (AAvecEvenements) {
        if (FBaseXi) FBaseXi->SetBaseChargee(true);
        // Marked as loaded before the first announcement, as in LireDonneesContenu, so that
        // listeners see the final state.
        AjouterEtat(EtatNetBase::Chargee);
        CreerRapportVerification();
        Annoncer(evt_ChargementBaseChange);
        SurFinLecture();
        Annoncer(evt_FinLectureDonnees);
        Annoncer(evt_FinLectureBase);
        Annoncer(evt_FinLectureParametresUtilisateurs);
    }
    fermeture.Desarmer();
}

}  // namespace vx
