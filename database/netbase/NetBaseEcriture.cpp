// Saving a base: the whole base is written by its file object, after the
// pre-write controllers and the coherence check, with its events, its
// state bits and one gathered result.

#include "database/exceptions/ExceptionNet.h"
#include "database/netbase/NetBase.h"
#include "database/netbase/TextesEcritureNetBase.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Format.h"
#include "foundation/traces/TraceSimple.h"
#include "invocation/erreurs/AccumulationErreurs.h"
#include "invocation/erreurs/Erreur.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "serialisation/personnalisations/GestionnaireFluxPersonnalisationsUtilisateur.h"

namespace vx {

namespace {

// Bits of the AOptions mask taken by EcrireBase, each tested on its own with &. The three
// kOptionFichier bits change nothing in this code: they are handed to the file object's Ecrire as
// three separate booleans.
constexpr std::uint32_t kOptionFichier1 = 0x01;
constexpr std::uint32_t kOptionCopie = 0x02;
constexpr std::uint32_t kOptionGarderSession = 0x04;
constexpr std::uint32_t kOptionSansCoherence = 0x08;
constexpr std::uint32_t kOptionFichier2 = 0x10;
constexpr std::uint32_t kOptionFichier3 = 0x20;

// Adds one step's result to the gathered one, under the general write-error text of the base.
// ASource is null when the step had nothing to report.
void Accumuler(IResultat* ASource, RefPtr<IResultat>& AResultat) {
    AccumulerErreurResultat(ASource, AResultat,
                            ChargerChaineRessource(NetBase_RS_ErreurEcritureBase));
}

RefPtr<IResultat> ErreurTexte(const String& AMessage) {
    return RefPtr<IResultat>(Creer<TErreur>(AMessage));
}

}  // namespace

// A null controller is dropped here because ExecuterControleursPreEcriture dereferences each entry
// without testing it.
void TNetBase::AjouterControleurPreEcriture(RefPtr<IControleurPreEcriture> AControleur) {
    if (AControleur) FControleursPreEcriture.push_back(std::move(AControleur));
}

void TNetBase::ExecuterControleursPreEcriture() {
    // A copy of the list: a controller may add another.
    const auto controleurs = FControleursPreEcriture;
    // Controllers run in the order they were added. One that throws stops those after it and, in a
    // save, the save itself; one added during the loop first runs at the next call.
    for (const auto& controleur : controleurs) controleur->ControlerAvantEcriture(this);
}

void TNetBase::Enregistrer(RefPtr<IResultat>& AResultat, std::uint8_t AGenreUtilisateur,
                           std::uint32_t AIdentUtilisateur, std::uint8_t AGenreClient,
                           IProgression* AProgression, std::uint8_t AOptionEcriture,
                           std::uint8_t APolitiqueParametres, std::uint8_t AGenreSauvegarde) {
    Annoncer(evt_DebutEnregistrer);
    if (AProgression)
        AProgression->SetTitre(ChargerChaineRessource(NetBase_RS_EnregistrementEnCours));
    // A failed write leaves by exception, so the user parameters and evt_FinEnregistrer below are
    // reached only once the base has been written.
    EnregistrerFichier(AResultat, AProgression, AOptionEcriture, AGenreSauvegarde);
    // Policy 2 writes the user parameters unconditionally, policy 1 only if
    // GererParametresUtilisateur(false) agrees, and any other value skips them.
    if (APolitiqueParametres == 2 ||
        (APolitiqueParametres == 1 && GererParametresUtilisateur(false))) {
        // The base is saved whatever becomes of the user parameters; their
        // failure is traced, not lost.
        try {
            EcrireParametresUtilisateurStockes(GetNomBase(), AGenreUtilisateur, AIdentUtilisateur,
                                               AGenreClient, AProgression);
        } catch (const std::exception&) {
            TTraceSimple::FormatterEtTracer(
                u"NetBase", ChargerChaineRessource(NetBase_RS_EchecParametresUtilisateurs_S),
                {MessageDException(std::current_exception())}, 1);
        }
    }
    Annoncer(evt_FinEnregistrer);
}

void TNetBase::EnregistrerFichier(RefPtr<IResultat>& AResultat, IProgression* AProgression,
                                  std::uint8_t AOptionEcriture, std::uint8_t AGenreSauvegarde) {
    // For example, AGenreSauvegarde 1 gives 0x10, which reaches Ecrire as its second boolean; 2
    // gives 0x20, the third. The copy and no-coherence bits are never set on this path, so the
    // coherence check runs.
    const std::uint32_t options = AGenreSauvegarde == 1   ? kOptionFichier2
                                  : AGenreSauvegarde == 2 ? kOptionFichier3
                                                          : 0;
    EcrireBase(AResultat, nullptr, options, AOptionEcriture, 0.0, AProgression);
}

// A null AFormateur means writing to the base's own file; otherwise the content goes to that
// formatter. Failure is reported by exception, while AResultat can hold remarks even after a
// success.
void TNetBase::EcrireBase(RefPtr<IResultat>& AResultat, IFormatter* AFormateur,
                          std::uint32_t AOptions, std::uint8_t AOptionEcriture,
                          double AValeurEcriture, IProgression* AProgression) {
    // Failure is assumed until EffectuerEcriture returns, so an exception of a type not caught
    // below is announced as a failure too.
    TypeEvenementNetBase evenement = evt_EchecEcritureBase;
    if (AOptions & kOptionCopie) AjouterEtat(EtatNetBase::EcritureCopie);
    // The outcome is announced however the writing ends.
    TGardeSortie fin([&] {
        // Announced before the bit is removed, so listeners can still see that a copy was being
        // written.
        Annoncer(evenement);
        RetirerEtat(EtatNetBase::EcritureCopie);
    });
    try {
        EffectuerEcriture(AResultat, AFormateur, AOptions, AOptionEcriture, AValeurEcriture,
                          AProgression);
        evenement = evt_ReussiteEcritureBase;
        if (FObservateurResultat) FObservateurResultat(AResultat.get());
    } catch (const EExceptionEcritureFichier& e) {
        if (FObservateurResultat) FObservateurResultat(e.Resultat().get());
        throw;
    }
}

void TNetBase::EffectuerEcriture(RefPtr<IResultat>& AResultat, IFormatter* AFormateur,
                                 std::uint32_t AOptions, std::uint8_t AOptionEcriture,
                                 double AValeurEcriture, IProgression* AProgression) {
    // Runs before any state bit is set and outside the try below: a controller's refusal leaves
    // nothing to undo and goes up with its own type, not as EExceptionEcritureFichier.
    ExecuterControleursPreEcriture();
    AvantEcriture(AFormateur != nullptr);
    AjouterEtat(EtatNetBase::EcritureEnCours);
    const bool versFichier = AFormateur == nullptr;
    TGardeSortie fin([&] {
        if (versFichier) RetirerEtat(EtatNetBase::EcritureFichier);
        RetirerEtat(EtatNetBase::EcritureEnCours);
    });
    if (versFichier) {
        RetirerEtat(EtatNetBase::ContenuDifferentDuFichier);
        AjouterEtat(EtatNetBase::EcritureFichier);
        FVersionEnregistree = FVersion;
    }
    try {
        if (AProgression) {
            AProgression->SetValeur(0);
            // With 5 tables the maximum is 6; the extra step is advanced below, after the write
            // has succeeded.
            AProgression->SetValeurMax(static_cast<std::int32_t>(FTables.size()) + 1);
        }
        Annoncer(evt_AvantEcritureBase);
        if (!(AOptions & kOptionSansCoherence)) {
            RefPtr<IResultat> coherence;
            // Findings returned in coherence are gathered but do not stop the write; only an
            // exception does.
            ControlerCoherence(coherence, 12);
            Accumuler(coherence.get(), AResultat);
        }
        // Caught by the last handler below, so the caller receives it as EExceptionEcritureFichier
        // like the other write failures.
        if (!FFichier) throw Exception(NetBase_RS_SansFichier);
        const RefPtr<IResultat> ecriture =
            FFichier->Ecrire(AFormateur, AOptionEcriture, AValeurEcriture,
                             (AOptions & kOptionFichier1) != 0, (AOptions & kOptionFichier2) != 0,
                             (AOptions & kOptionFichier3) != 0, AProgression, true);
        // Gathered before the throw, so the exception carries the coherence remarks along with the
        // write error.
        Accumuler(ecriture.get(), AResultat);
        // A base that could not be written whole (an article that could
        // not be serialised, an item that failed) is a failed save, not
        // a success with remarks: the file object keeps the old file,
        // and the caller is told.
        if (ecriture) throw EExceptionEcritureFichier(AResultat);
        if (AProgression) AProgression->Avancer(1);
        // Reached only after a successful write; a failed one leaves the session open, as does
        // kOptionGarderSession.
        if (!(AOptions & kOptionGarderSession) && FSession) FSession->TerminerSession();
        if (FObservateurEcriture && versFichier && FEmissionCommandesActive)
            FObservateurEcriture(true, 0);
    } catch (const EExceptionEcritureFichier& e) {
        // The throw above already carries AResultat, and this comparison avoids adding it to
        // itself. A result that comes from elsewhere is added before the exception is thrown again
        // with the whole.
        if (e.Resultat() != AResultat) Accumuler(e.Resultat().get(), AResultat);
        throw EExceptionEcritureFichier(AResultat);
    } catch (const EExceptionNet& e) {
        Accumuler(e.Resultat().get(), AResultat);
        throw EExceptionEcritureFichier(AResultat);
    } catch (const Exception& e) {
        Accumuler(ErreurTexte(e.Message()).get(), AResultat);
        throw EExceptionEcritureFichier(AResultat);
    }
}

// Turns the file object's exception into a boolean: false means either no file or a failed check.
// The second parameter is ignored.
bool TNetBase::VerifierValiditeFichiersOuverts(std::int32_t AValeur, std::int32_t) {
    if (!FFichier) return false;
    try {
        FFichier->VerifierOuverture(AValeur != 0);
        return true;
    } catch (...) {
        return false;
    }
}

// Writes straight through the file object, without the controllers, events, state bits or
// coherence check of EcrireBase. A true answer from the check also guarantees that FFichier is not
// null for the call after it.
void TNetBase::EcrireDansFormateur(IFormatter* AFormateur, std::int32_t AOption) {
    if (!VerifierValiditeFichiersOuverts(1, AOption))
        throw EExceptionEcritureFichier(
            ErreurTexte(ChargerChaineRessource(NetBase_RS_EchecVerifierValiditeFichiersOuverts)));
    FFichier->EcrireVersFormateur(AFormateur, AOption != 0);
}

// Serialises into memory first and stores only at the end, so an error while serialising leaves
// before SauverFlux is called. Exceptions are left to the caller; Enregistrer traces them.
void TNetBase::EcrireParametresUtilisateurStockes(const String& ANomBase,
                                                  std::uint8_t AGenreUtilisateur,
                                                  std::uint32_t AIdentUtilisateur,
                                                  std::uint8_t AGenreClient,
                                                  IProgression* AProgression) {
    if (AProgression)
        AProgression->SetTitre(
            ChargerChaineRessource(NetBase_RS_EnregistrementParametresUtilisateurs));
    TBytesStream octets;
    {
        // The inner scope destroys the formatter before octets is read, so nothing it writes can
        // come after the content has been taken.
        TBinaryFormatter formateur(&TEncodage::UTF8(), &octets);
        RefPtr<IResultat> resultat;
        EcrireParametresUtilisateur(resultat, &formateur);
        // Half-written parameters would replace the stored ones.
        if (resultat) throw EResultat(resultat);
    }
    TGestionnaireFluxPersonnalisationsUtilisateur gestionnaire;
    gestionnaire.SauverFlux(octets.GetContenu(), ANomBase, AGenreUtilisateur, AIdentUtilisateur,
                            AGenreClient);
}

}  // namespace vx
