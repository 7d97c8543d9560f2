/*
 * Runs one end point's channels as overlapped operations, from opening to close, and reports what
 * happens to the subscriber. Each Lancer method builds a parameter object, registers it with
 * AjouterParamOperation, starts the system call and passes the immediate code to SetCodeDebut. The
 * completion returns through TraiterFinOperation to the matching Terminer method, which looks the
 * channel up again before using it and, for opens and reads, starts the next operation. FCanaux
 * and FOuverts are shared by all of this without a lock, so the methods belong on the sequencer's
 * thread or under the loop's lock. The expected order is Initialiser, Boucler, then Finaliser.
 */
#include "transport/canaux/SequenceurCommunication.h"

#include <algorithm>
#include <atomic>

#include "foundation/core/Exception.h"
#include "foundation/core/ExceptionSysteme.h"
#include "transport/canaux/TrameFlux.h"

namespace vx {

using namespace plateforme;

namespace {

// Identities are drawn from one counter for the whole process, so that no
// two channels, of any sequencer, ever share one.
TCanal NouvelleIdentiteCanal() {
    static std::atomic<TCanal> suivante{1};
    // Relaxed order is enough: only the uniqueness of the number matters, and no other data is
    // published through it. Counting from 1, it would take about 2^64 draws to meet kAucunCanal.
    return suivante.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

// FCanal is read when the completion is handled, not when the open starts: LancerOuverture fills
// it in after OuvrirCanal has returned. It is still kAucunCanal when no handle was made.
void TParamOuvertureCanal::TraiterFinOperation(std::uint32_t ACode, std::uint32_t) {
    FSequenceur->TerminerOuverture(FCanal, ACode);
}

// FDonnees, FTampon and FEnCours go by reference so that TerminerLecture can move them into the
// next read. This object must therefore outlive the call, and its fields must not be relied on
// afterwards.
void TParamReadFile::TraiterFinOperation(std::uint32_t ACode, std::uint32_t ANbOctets) {
    FSequenceur->TerminerLecture(FCanal, FDonnees, FTaille, ACode, ANbOctets, FTampon, FEnCours);
}

void TParamWriteFile::TraiterFinOperation(std::uint32_t ACode, std::uint32_t) {
    FSequenceur->TerminerEcriture(FCanal, ACode, FIdEchange);
}

// FEncapsulerMessages is computed from the member FPointDAttache, since the parameter has already
// been moved from. This depends on FPointDAttache being declared before it in the class.
TSequenceurCommunication::TSequenceurCommunication(
    RefPtr<IPointDAttacheCanauxCommunication> APointDAttache,
    RefPtr<IAbonneSequenceurCommunication> AAbonne, bool AEncapsulerMessagesEnModeFlux)
    : FAbonne(std::move(AAbonne)),
      FPointDAttache(std::move(APointDAttache)),
      FEncapsulerMessages(AEncapsulerMessagesEnModeFlux && !FPointDAttache->EstEnModeMessage()) {
    // When this throws, the destructor does not run for the half-built object, so the lock of the
    // sequencer already holding the end point stays in place.
    if (FPointDAttache->GetVerrouille())
        throw Exception(ChargerChaineRessource(SequenceurCommunication_RS_PointDAttacheVerrouille));
    FPointDAttache->SetVerrouille(true);
    FVerrouPris = true;
}

TSequenceurCommunication::~TSequenceurCommunication() {
    if (FVerrouPris) FPointDAttache->SetVerrouille(false);
}

// Also true for a channel still being opened, because FCanaux receives it as soon as it has a
// handle. FOuverts is the narrower set of channels already described to the subscriber.
bool TSequenceurCommunication::EstOuvert(TCanal ACanal) const {
    return FCanaux.count(ACanal) != 0;
}

std::vector<TCanal> TSequenceurCommunication::Canaux() const {
    std::vector<TCanal> canaux;
    canaux.reserve(FCanaux.size());
    for (const auto& [canal, handle] : FCanaux) canaux.push_back(canal);
    return canaux;
}

THandle TSequenceurCommunication::HandleDe(TCanal ACanal) const {
    const auto it = FCanaux.find(ACanal);
    return it == FCanaux.end() ? INVALID_HANDLE_VALUE : it->second;
}

void TSequenceurCommunication::TraiterSignalementInattendu(POverlapped, std::uint32_t,
                                                           std::uint32_t) {
    FAbonne->TraiterTrace(ChargerChaineRessource(SequenceurCommunication_RS_SignalementInattendu));
}

void TSequenceurCommunication::SignalerErreur(TCanal ACanal, const String& AErreur, bool AFermer) {
    // The error is told first, so the subscriber hears the reason before FermerCanal announces the
    // close. That close is forced: writes still pending on the channel do not hold it back.
    FAbonne->TraiterErreur(ACanal, AErreur);
    if (AFermer) FermerCanal(ACanal, true);
}

void TSequenceurCommunication::SignalerErreurCode(TCanal ACanal, const ChaineRessource& ARes,
                                                  std::uint32_t ACode, bool AFermer) {
    SignalerErreur(ACanal, FormaterErreurSystemeRes(ARes, ACode, u""), AFermer);
}

void TSequenceurCommunication::Initialiser() {
    const std::uint32_t code = FPointDAttache->Initialiser(PortTerminaison());
    if (code != 0) {
        SignalerErreurCode(kAucunCanal, SequenceurCommunication_RS_EchecInitialisation_DS, code,
                           false);
        return;
    }
    // Boucler reports an unexpected stop only once this is set, so a failed start, already
    // reported above, is not followed by a second error.
    FInitialise = true;
    // Two opens set the level that TerminerOuverture maintains: each open that ends with a channel
    // starts one replacement.
    LancerOuverture();
    LancerOuverture();
    FAbonne->TraiterFinInitialisation();
}

void TSequenceurCommunication::Boucler() {
    TSequenceurOperationsOverlapped::Boucler();
    // Nothing left to wait for: either the owner asked for it, or a client
    // end point's channel has gone, or the end point can no longer open
    // anything. The last one must not end the service's thread in silence.
    if (FInitialise && !FArretDemande && !FPlusRienAOuvrir)
        FAbonne->TraiterErreur(kAucunCanal,
                               ChargerChaineRessource(SequenceurCommunication_RS_ArretInattendu));
}

void TSequenceurCommunication::Finaliser() {
    std::exception_ptr erreur;
    try {
        // An exception, for example from a subscriber's callback, is held until the end point has
        // been finalised, then rethrown. Without this the end point would keep its resources.
        FermerCanaux(true);
    } catch (...) {
        erreur = std::current_exception();
    }
    const std::uint32_t code = FPointDAttache->Finaliser();
    if (code != 0)
        SignalerErreurCode(kAucunCanal, SequenceurCommunication_RS_EchecFinalisation_DS, code,
                           false);
    if (erreur) std::rethrow_exception(erreur);
}

void TSequenceurCommunication::DemanderEnvoiDonnees(TCanal ACanal, Octets ADonnees,
                                                    std::int32_t AIdEchange) {
    LancerEcriture(ACanal, std::move(ADonnees), AIdEchange);
}

void TSequenceurCommunication::DemanderDiffusionParametre(TCanal ACanal,
                                                          const RefPtr<IInterface>& AParametre) {
    FAbonne->TraiterDiffusionParametre(ACanal, AParametre);
}

void TSequenceurCommunication::DemanderFermetureCanal(TCanal ACanal, const String& ARaison) {
    SignalerErreur(ACanal, ARaison, true);
}

void TSequenceurCommunication::DemanderArret(bool AForcerFermeture) {
    // From here on TerminerOuverture no longer replaces a failed open, and Boucler returns without
    // reporting an unexpected stop.
    FArretDemande = true;
    FermerCanaux(AForcerFermeture);
}

bool TSequenceurCommunication::CanalOuvertSeul(TCanal& ACanal) const {
    // FOuverts is counted rather than FCanaux, which also holds opens in progress: with one client
    // connected and two opens pending, FCanaux can hold three entries while FOuverts holds one.
    // ACanal is left untouched when the answer is False.
    if (FOuverts.size() != 1) return false;
    ACanal = *FOuverts.begin();
    return true;
}

bool TSequenceurCommunication::EmprunterCanal(TCanal ACanal) {
    const THandle handle = HandleDe(ACanal);
    return FEncapsulerMessages && handle != INVALID_HANDLE_VALUE &&
           PortTerminaison().Emprunter(handle);
}

bool TSequenceurCommunication::LireCanalEmprunte(TCanal ACanal) {
    for (;;) {
        // Looked up afresh on each turn, because the completion handled in the previous turn may
        // have run a subscriber callback that closed the channel.
        const THandle handle = HandleDe(ACanal);
        if (handle == INVALID_HANDLE_VALUE) return false;
        Completion completion;
        bool tout = false;
        // No completion was taken, so there is nothing to handle for now. The channel is still
        // there, hence True: False is kept for a closed one.
        if (!PortTerminaison().LireEmprunte(handle, completion, tout)) return true;
        // Its handler starts the next read, which stays lent.
        Terminer(completion);
        // A short read took all there was: the next waits for the watch.
        if (tout) return HandleDe(ACanal) != INVALID_HANDLE_VALUE;
    }
}

void TSequenceurCommunication::RendreCanal(TCanal ACanal) {
    // A channel closed while it was lent is no longer in FCanaux, so giving it back does nothing.
    // The borrower can call this whatever LireCanalEmprunte answered.
    const THandle handle = HandleDe(ACanal);
    if (handle != INVALID_HANDLE_VALUE) PortTerminaison().Rendre(handle);
}

void TSequenceurCommunication::LancerOuverture() {
    auto* param = new TParamOuvertureCanal(this);
    // Registered before the system call, so that the operation is already known when its
    // completion comes.
    AjouterParamOperation(param);
    THandle handle = INVALID_HANDLE_VALUE;
    param->SetCodeDebut(
        FPointDAttache->OuvrirCanal(PortTerminaison(), param->PtrOverlapped(), handle));
    // The handle is recorded even if the open failed, so that TerminerOuverture can close it
    // through FermerCanal. The identity is set after SetCodeDebut, so this code counts on the
    // handler running later and not inside that call.
    if (handle != INVALID_HANDLE_VALUE) {
        param->FCanal = NouvelleIdentiteCanal();
        FCanaux.emplace(param->FCanal, handle);
    }
}

void TSequenceurCommunication::TerminerOuverture(TCanal ACanal, std::uint32_t ACode) {
    if (ACode != 0) {
        // Reported under kAucunCanal because the subscriber has not been told of this channel yet.
        SignalerErreurCode(kAucunCanal, SequenceurCommunication_RS_ErreurConnexion_DS, ACode,
                           false);
        // A failure without a channel is the end point's own, so it is not retried: an end point
        // failing at once would otherwise be asked again without end. FPlusRienAOuvrir stays
        // false, which lets Boucler report the stop when its operations run out.
        if (ACanal == kAucunCanal) return;
        FermerCanal(ACanal, true);
        // The failure was this channel's (a client that left at once...): the
        // end point keeps its opens pending. One that has nothing more to
        // open, or can no longer open, answers with no channel.
        if (!FArretDemande) LancerOuverture();
        return;
    }
    if (ACanal == kAucunCanal) {
        // Success without a handle means there is nothing more to open. With a client end point,
        // the second open of Initialiser can end here while the first gives the only channel;
        // Boucler then treats the loss of that channel as a normal end.
        FPlusRienAOuvrir = true;
        return;
    }
    const THandle handle = HandleDe(ACanal);
    if (handle == INVALID_HANDLE_VALUE) return;
    // The next client can come while this one is described.
    LancerOuverture();
    String nom;
    if (FPointDAttache->DecrireCanal(handle, nom)) {
        FAbonne->TraiterOuvertureCanal(ACanal, nom);
        FOuverts.insert(ACanal);
        // The first read has no bytes kept and no buffer. The TParamReadFile constructor allocates
        // one, and later reads pass it along.
        LancerLecture(ACanal, {}, kTailleLectureCanal);
    } else {
        // Removed directly rather than through FermerCanal, so the subscriber, never told of this
        // channel's opening, is not told of a close either.
        FCanaux.erase(ACanal);
        FPointDAttache->FermerCanal(handle);
    }
}

void TSequenceurCommunication::LancerLecture(TCanal ACanal, Octets ADonneesDejaRecues,
                                             std::uint32_t ATaille, TTamponLecture ATampon,
                                             TMessageEnCours AEnCours) {
    auto* param = new TParamReadFile(this, ACanal, std::move(ADonneesDejaRecues), ATaille,
                                     std::move(ATampon), std::move(AEnCours));
    AjouterParamOperation(param);
    // The system writes into the buffer after this method has returned, so the buffer belongs to
    // the parameter object and not to this call.
    param->SetCodeDebut(PortTerminaison().Lire(HandleDe(ACanal), param->PtrLecture(), ATaille,
                                               param->PtrOverlapped()));
}

void TSequenceurCommunication::TerminerLecture(TCanal ACanal, Octets& ADonnees,
                                               std::uint32_t ATaille, std::uint32_t ACode,
                                               std::uint32_t ANbOctets, TTamponLecture& ATampon,
                                               TMessageEnCours& AEnCours) {
    // A close cancels its channel's operations; this check keeps it so
    // should a completion ever outlive its channel.
    if (!EstOuvert(ACanal)) return;
    // Success with zero bytes is how a byte stream reports its end. Bytes of a message still
    // incomplete are dropped with the read and never reach the subscriber.
    if ((ACode == ERROR_SUCCESS && ANbOctets == 0) || ACode == ERROR_BROKEN_PIPE ||
        ACode == ERROR_PIPE_NOT_CONNECTED) {
        // The peer has gone: a quiet close.
        FermerCanal(ACanal, true);
        return;
    }
    if (ACode != ERROR_SUCCESS && ACode != ERROR_MORE_DATA) {
        SignalerErreurCode(ACanal, SequenceurCommunication_RS_EchecReadFile_DS, ACode, true);
        return;
    }
    if (ANbOctets > ATaille) {
        SignalerErreur(ACanal, ChargerChaineRessource(SequenceurCommunication_RS_TailleIncorrecte),
                       true);
        return;
    }
    // ERROR_MORE_DATA means the buffer was filled and the message goes on, so ATaille bytes are
    // counted. With 4096-byte reads, a 10000-byte message comes as 4096, 4096 and 1808 bytes, and
    // only the last read, ending in success, hands it on.
    const std::size_t recus = ACode == ERROR_MORE_DATA ? ATaille : ANbOctets;
    if (ACode == ERROR_SUCCESS && FEncapsulerMessages) {
        TraiterLectureEncadree(ACanal, ADonnees, {ATampon.Octets.get(), recus}, ATampon, AEnCours);
        return;
    }
    // Message pipes: the parts of a long message gather until its last.
    Octets donnees = std::move(ADonnees);
    donnees.insert(donnees.end(), ATampon.Octets.get(), ATampon.Octets.get() + recus);
    if (ACode == ERROR_SUCCESS) FAbonne->TraiterReceptionDonnees(ACanal, donnees);
    // After ERROR_MORE_DATA no callback has run, so the channel is still open. After a whole
    // message the subscriber may have closed it, and no read must then be started.
    const bool ouvert = ACode == ERROR_MORE_DATA || EstOuvert(ACanal);
    if (ouvert) LancerLecture(ACanal, std::move(donnees), ATaille, std::move(ATampon));
}

void TSequenceurCommunication::TraiterLectureEncadree(TCanal ACanal, Octets& ADonnees,
                                                      std::span<const Octet> ALus,
                                                      TTamponLecture& ATampon,
                                                      TMessageEnCours& AEnCours) {
    std::span<const Octet> lus = ALus;
    if (AEnCours.Actif()) {
        // Takes no more than the message lacks, since the same read may hold the next frame. With
        // 100 bytes expected, 60 gathered and 70 just read, 40 complete the message and 30 are
        // left to be parsed below.
        const std::size_t pris = std::min(lus.size(), AEnCours.Manquants());
        AEnCours.Ajouter(lus.first(pris));
        lus = lus.subspan(pris);
        if (AEnCours.Manquants() != 0) {
            const std::uint32_t taille = TailleLectureSuite(AEnCours.Manquants());
            LancerLecture(ACanal, {}, taille, std::move(ATampon), std::move(AEnCours));
            return;
        }
        Octets message = std::move(AEnCours.Message);
        AEnCours = {};
        FAbonne->TraiterReceptionDonnees(ACanal, message);
        if (!EstOuvert(ACanal)) return;
    }
    // The start of a header kept from the last read goes before this one's
    // bytes (a few bytes: a longer start became a message in progress).
    Octets joints;
    // Kept header bytes and a message in progress exclude each other, so this is skipped after the
    // branch above. The joined array is declared outside the block because lus becomes a view of
    // it until the end of the method.
    if (!ADonnees.empty()) {
        joints = std::move(ADonnees);
        joints.insert(joints.end(), lus.begin(), lus.end());
        lus = joints;
    }
    std::size_t position = 0;
    std::uint32_t taille = kTailleLectureCanal;
    Octets message;
    bool enTeteIncorrect = false;
    // Each turn hands on one whole message and moves position past it. Messages placed before an
    // incorrect header are thus delivered before the error is reported.
    while (DecapsulerMessageDepuis(lus, position, taille, message, enTeteIncorrect))
        FAbonne->TraiterReceptionDonnees(ACanal, message);
    if (enTeteIncorrect) {
        SignalerErreur(
            ACanal, ChargerChaineRessource(SequenceurCommunication_RS_ErreurEncapsulation), true);
        return;
    }
    if (!EstOuvert(ACanal)) return;
    const std::span<const Octet> reste = lus.subspan(position);
    Octets debut;
    TMessageEnCours enCours;
    // The comparison is strict: a header with no payload byte yet is kept as a start and parsed
    // again with the next read. One payload byte more and the message becomes one in progress, its
    // header dropped.
    if (reste.size() > kTailleEnTeteMessage) {
        // A whole header, checked above, of a message not all there.
        enCours.Attendus = static_cast<std::size_t>(LongueurMessageAnnoncee(reste));
        enCours.Ajouter(reste.subspan(kTailleEnTeteMessage));
    } else {
        debut.assign(reste.begin(), reste.end());
    }
    // The start and the message in progress hold copies of their bytes, which is needed because
    // the read buffer moves on to the next read and the joined array ends with this call.
    LancerLecture(ACanal, std::move(debut), taille, std::move(ATampon), std::move(enCours));
}

void TSequenceurCommunication::LancerEcriture(TCanal ACanal, Octets ADonnees,
                                              std::int32_t AIdEchange) {
    if (!EstOuvert(ACanal)) {
        SignalerErreur(ACanal, ChargerChaineRessource(SequenceurCommunication_RS_CanalInvalide),
                       false);
        return;
    }
    // A frame's length is 32-bit, and so is a write's.
    const bool tropLong =
        ADonnees.size() > (FEncapsulerMessages ? 0x7FFFFFFFu : 0xFFFFFFFFu - kTailleEnTeteMessage);
    // No header is built for a message that is too long, as its length would not fit the frame.
    auto* param = new TParamWriteFile(this, ACanal, std::move(ADonnees), AIdEchange,
                                      FEncapsulerMessages && !tropLong);
    AjouterParamOperation(param);
    // A message that is too long never reaches the port: its error code takes the path of any
    // failed write. A framed message of 0x80000000 bytes, one over the limit, thus ends in
    // TerminerEcriture, which reports it and closes the channel. The limit also keeps the cast to
    // 32 bits exact.
    param->SetCodeDebut(
        tropLong ? ERROR_INVALID_PARAMETER
                 : PortTerminaison().Ecrire(HandleDe(ACanal), param->EnTete(), param->PtrDonnees(),
                                            static_cast<std::uint32_t>(param->TailleDonnees()),
                                            param->PtrOverlapped()));
}

void TSequenceurCommunication::TerminerEcriture(TCanal ACanal, std::uint32_t ACode,
                                                std::int32_t AIdEchange) {
    if (!EstOuvert(ACanal)) return;
    // A failure closes the channel, except ERROR_INVALID_HANDLE, which is only reported. An
    // exchange number of 0 asks for no confirmation, so such a write succeeds silently.
    if (ACode != ERROR_SUCCESS)
        SignalerErreurCode(ACanal, SequenceurCommunication_RS_EchecWriteFile_DS, ACode,
                           ACode != ERROR_INVALID_HANDLE);
    else if (AIdEchange != 0)
        FAbonne->TraiterEnvoiDonnees(ACanal, AIdEchange);
}

void TSequenceurCommunication::FermerCanal(TCanal ACanal, bool AForcer) {
    std::vector<TParamCommunication*> enCours;
    for (const auto& [ptr, param] : ParamOperations()) {
        auto* p = dynamic_cast<TParamCommunication*>(param);
        if (p && p->FCanal == ACanal) enCours.push_back(p);
    }
    // Only writes hold back an unforced close: a channel with just its read pending closes, while
    // one with a write in flight stays open and nothing is reported.
    if (!AForcer && std::any_of(enCours.begin(), enCours.end(), [](const TParamCommunication* p) {
            return p->EmpecheFermetureCanal();
        }))
        return;
    auto it = FCanaux.find(ACanal);
    if (it == FCanaux.end()) {
        SignalerErreur(ACanal, ChargerChaineRessource(SequenceurCommunication_RS_CanalInvalide),
                       false);
        return;
    }
    const THandle handle = it->second;
    // Removed before the subscriber is called: a write it asks for on this channel is then
    // refused, and enCours remains the full list of the channel's operations. The handle was
    // copied first because erasing invalidates the iterator.
    FCanaux.erase(it);
    FOuverts.erase(ACanal);
    FAbonne->TraiterFermetureCanal(ACanal);
    // The I/O is cancelled while the handle is still valid, before the end point closes it. A
    // failed cancellation is reported but does not stop the close.
    const std::uint32_t annulation = PortTerminaison().AnnulerIo(handle);
    if (annulation != ERROR_SUCCESS)
        SignalerErreur(ACanal,
                       FormaterErreurSystemeRes(ExceptionSysteme_RS_ErreurInterne_DSS, annulation,
                                                u"CancelIo"),
                       false);
    for (TParamCommunication* p : enCours) p->Annuler();
    const std::uint32_t fermeture = FPointDAttache->FermerCanal(handle);
    if (fermeture != ERROR_SUCCESS)
        SignalerErreurCode(ACanal, SequenceurCommunication_RS_ErreurDeconnexion_DS, fermeture,
                           false);
}

void TSequenceurCommunication::FermerCanaux(bool AForcer) {
    // Works on a copy, since FermerCanal erases from FCanaux and its callbacks may close other
    // channels. Walking it backwards closes the most recently created channels first.
    const std::vector<TCanal> canaux = Canaux();
    for (auto it = canaux.rbegin(); it != canaux.rend(); ++it)
        // A callback may already have closed it.
        if (EstOuvert(*it)) FermerCanal(*it, AForcer);
}

}  // namespace vx
