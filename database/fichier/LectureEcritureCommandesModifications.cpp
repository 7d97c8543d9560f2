/*
 * Writes modification commands as journal blocks and runs received blocks, through one net
 * formatter over one in-memory work stream. LireCommandes either queues a block or passes it to
 * ExecuterFlux, which loads it into the stream, then reads and executes its commands one by one.
 * The stream doubles as a flag: a size other than zero means a block is running, so writing and
 * running must both leave it empty. Two queues hold the blocks that could not run yet, one for the
 * lock or a running block, one for an open transaction.
 */
#include "database/fichier/LectureEcritureCommandesModifications.h"

#include "database/commandes/CommandeNotification.h"
#include "database/donnees/CustomNetDonnee.h"
#include "database/exceptions/ExceptionNet.h"
#include "database/netbase/NetBase.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/text/Format.h"
#include "invocation/erreurs/Erreur.h"
#include "invocation/erreurs/FormatageResultat.h"

namespace vx {

namespace {

RefPtr<IResultat> ErreurTexte(const String& AMessage) {
    return RefPtr<IResultat>(Creer<TErreur>(AMessage));
}

void Prevenir(IAbonneExecutionCommandesSurClient* AAbonnes, bool AAvant, bool AEstEmetteur) {
    if (!AAbonnes) return;
    // A subscriber's failure is its own business: the block runs anyway.
    try {
        if (AAvant)
            AAbonnes->SurAvantExecutionCommandes(AEstEmetteur);
        else
            AAbonnes->SurApresExecutionCommandes(AEstEmetteur);
    } catch (...) {
        // Letting the error out would abort the block, or escape from the exit guard of
        // ExecuterFlux.
        AbandonnerErreur(u"LectureEcritureCommandesModifications.Prevenir");
    }
}

}  // namespace

// --- TContexteSerialisationNetBase ---------------------------------------------------------

TContexteSerialisationNetBase::TContexteSerialisationNetBase(RefPtr<IInterface> AMemorisationJeton,
                                                             TNetBase* ANetBase)
    : FNetBase(ANetBase) {
    if (AMemorisationJeton) SetInterfaceNommee(u"MemorisationJetonLogin", AMemorisationJeton);
    SetObjet(u"NetBase", ANetBase);
    if (ANetBase && ANetBase->GetBaseXi()) SetObjet(u"BaseXi", ANetBase->GetBaseXi());
}

// Data items of the engine are looked up first, then the named objects. An item called "BaseXi"
// would therefore hide the object set under that name in the constructor.
bool TContexteSerialisationNetBase::TryGetObjet(StringView ANom, TObject*& AObjet) {
    if (FNetBase)
        if (TCustomNetDonnee* donnee = FNetBase->RechercherNetDonnee(String(ANom))) {
            AObjet = donnee;
            return true;
        }
    return TContexteSerialisation::TryGetObjet(ANom, AObjet);
}

// --- TLectureEcritureCommandesModifications ------------------------------------------------

TLectureEcritureCommandesModifications::TLectureEcritureCommandesModifications(
    RefPtr<IListeNetFormatterClass> AListeNetFormatterClass,
    RefPtr<IContexteSerialisation> AContexteSerialisation)
    : FListeNetFormatterClass(std::move(AListeNetFormatterClass)),
      FStreamTravail(std::make_unique<TMemoryStream>()),
      FFormatter(CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), FStreamTravail.get())),
      FContexteSerialisation(std::move(AContexteSerialisation)) {
    // The writing class of the list serves for reading too, so blocks are read in the format in
    // which this object writes them.
    const TMethodesNetFormatter* methodes =
        MethodesNetFormatter(FListeNetFormatterClass->GetClasseEcriture());
    if (!methodes) throw Exception(u"Aucune classe d'écriture de base");
    FNetFormatter = methodes->CreerSurFormateur(
        FFormatter.get(), Supports<IGestionChiffrementAsymSecretChiffrementSymetrique>(
                              FListeNetFormatterClass->GetGestionChiffrement()));
    FNetFormatter->SetContexteSerialisation(FContexteSerialisation);
}

TLectureEcritureCommandesModifications::~TLectureEcritureCommandesModifications() {
    // The net formatter works on FFormatter, which works on the stream, so they are released in
    // that order; the stream goes afterwards, with the members.
    FNetFormatter.reset();
    FFormatter.reset();
}

TypeCommandeSerialisee TLectureEcritureCommandesModifications::SerialiserCommande(
    TCommandeModification* ACommande) {
    TypeCommandeSerialisee resultat;
    // Runs on failure too: bytes left behind would make LireCommandes believe that a block is
    // running and queue whatever arrives.
    TGardeSortie vidage([this] { FStreamTravail->SetSize(0); });
    RefPtr<IResultat> r;
    FNetFormatter->EcrireCommande(r, ACommande);
    // The whole stream is taken as the block, which requires that it was empty before the write.
    resultat.Flux.resize(static_cast<std::size_t>(FStreamTravail->GetSize()));
    FStreamTravail->SetPosition(0);
    if (!resultat.Flux.empty())
        FStreamTravail->ReadBuffer(resultat.Flux.data(),
                                   static_cast<std::int64_t>(resultat.Flux.size()));
    resultat.Actions = ACommande->GetActions();
    return resultat;
}

void TLectureEcritureCommandesModifications::DeverrouillerMAJ(
    IAbonneExecutionCommandesSurClient* AAbonnes) {
    try {
        RejouerTampon(FBufferCommandes, AAbonnes, true);
    } catch (const EExceptionArretClientNecessaire&) {
        // Already the right class: rethrown as it is, so its result is not reduced to a message.
        throw;
    } catch (const Exception& E) {
        // A held block that cannot run stops the client as a received one does.
        throw EExceptionArretClientNecessaire(ErreurTexte(E.Message()));
    }
    // Reached only once the queue is empty. Until then a block arriving during the replay is still
    // queued, and the same loop picks it up.
    FMajVerrouillee = false;
}

void TLectureEcritureCommandesModifications::LireCommandes(
    const Octets& AFluxCommandes, IAbonneExecutionCommandesSurClient* AAbonnes, bool AEstEmetteur) {
    // Locked, or a block is running (the work stream is not empty): wait.
    if (FMajVerrouillee || FStreamTravail->GetSize() != 0) {
        FBufferCommandes.push_back(AFluxCommandes);
        return;
    }
    try {
        // Blocks left from earlier calls go first. If one is refused again, the new block does not
        // run and joins the transaction queue in the catch below.
        ExecuterCommandesNonTraiteesCarTransaction(AAbonnes);
        ExecuterFlux(AFluxCommandes, AAbonnes, AEstEmetteur, false);
        // Non-empty when LireCommandes was called again while the block above was running.
        if (!FBufferCommandes.empty()) RejouerTampon(FBufferCommandes, AAbonnes, false);
    } catch (const EExceptionTraitementCommandeSousTransaction&) {
        FBufferCommandesNonJoueesCarTransaction.push_back(AFluxCommandes);
    } catch (const EExceptionArretClientNecessaire&) {
        throw;
    } catch (const Exception& E) {
        throw EExceptionArretClientNecessaire(ErreurTexte(E.Message()));
    }
}

void TLectureEcritureCommandesModifications::ExecuterCommandesNonTraiteesCarTransaction(
    IAbonneExecutionCommandesSurClient* AAbonnes) {
    // Exceptions leave here unconverted: a direct caller sees
    // EExceptionTraitementCommandeSousTransaction itself, with the refused block still at the
    // front of its queue.
    if (!FBufferCommandesNonJoueesCarTransaction.empty())
        RejouerTampon(FBufferCommandesNonJoueesCarTransaction, AAbonnes, false);
    if (!FBufferCommandes.empty()) RejouerTampon(FBufferCommandes, AAbonnes, false);
}

void TLectureEcritureCommandesModifications::RejouerTampon(
    std::vector<Octets>& ABuffer, IAbonneExecutionCommandesSurClient* AAbonnes,
    bool AIgnorerNotifications) {
    // Blocks that arrive while these run are queued behind them; on a
    // failure the buffer keeps every block that did not run.
    while (!ABuffer.empty()) {
        // The block is removed only after it ran, so a throw leaves it first in line. Subscribers
        // are told false for the sender flag on each replayed block.
        ExecuterFlux(ABuffer.front(), AAbonnes, false, AIgnorerNotifications);
        ABuffer.erase(ABuffer.begin());
    }
}

void TLectureEcritureCommandesModifications::ExecuterFlux(
    const Octets& AFlux, IAbonneExecutionCommandesSurClient* AAbonnes, bool AEstEmetteur,
    bool AIgnorerNotifications) {
    Prevenir(AAbonnes, true, AEstEmetteur);
    // The stream is emptied before the subscriber is told, because its size is what LireCommandes
    // tests. Both steps also happen when a command throws.
    TGardeSortie fin([&] {
        FStreamTravail->SetSize(0);
        Prevenir(AAbonnes, false, AEstEmetteur);
    });
    FStreamTravail->SetSize(0);
    if (!AFlux.empty())
        FStreamTravail->WriteBuffer(AFlux.data(), static_cast<std::int64_t>(AFlux.size()));
    FStreamTravail->SetPosition(0);
    // Ends at the first bytes that are not a command marker, so an empty block executes nothing
    // but still notifies the subscriber.
    while (FNetFormatter->DebutCommande()) {
        RefPtr<IResultat> r;
        TCommandeModification* lue = nullptr;
        FNetFormatter->LireCommande(r, lue);
        // Ownership is taken at once, so the command is freed on the continue and on a throw
        // alike.
        Possede<TCommandeModification> commande(lue);
        // The notification has already been read, so the stream stands at the next command and
        // skipping is enough.
        if (AIgnorerNotifications && dynamic_cast<ICommandeNotification*>(commande.get())) continue;
        // Tested before Executer, so that nothing of a command without its data item is run.
        if (!commande->GetNetDonnee())
            throw EExceptionArretClientNecessaire(ErreurTexte(
                Format(ChargerChaineRessource(LectureEcritureCommandes_RS_NetDonneeInconnue_S),
                       {commande->ClassName()})));
        RefPtr<IResultat> resultat = commande->Executer();
        // A command that did not apply leaves this copy different from
        // the sender's: stop and have the client resynchronise.
        if (resultat && resultat->EstErreur()) throw EExceptionArretClientNecessaire(resultat);
    }
}

}  // namespace vx
