#pragma once
// TSequenceurCommunication: runs the channels of one end point on one
// thread. It keeps open operations pending (two at a time on an end point
// that opens many channels), keeps one read pending on every open channel,
// starts writes in the order they are asked for, closes channels and tells
// every event to its subscriber. With framing (stream channels), each
// message written gets the frame header of TrameFlux.h and the reader hands
// on whole messages only.
//
// Per channel: opening (in Canaux, its open pending) -> open (described to
// the subscriber, one read pending, writes in flight) -> closed (out of
// Canaux, its I/O cancelled, its handle closed; the cancelled operations
// drain through the port without running their handlers). A channel is
// known by its identity (TCanal), never by its handle: every request and
// every completion is checked against the channels still open, so nothing
// meant for a departed client reaches the one that got its handle number.
//
// An end point that opens many channels keeps two opens pending whatever
// its clients do: an open that failed for one client is followed by the
// next one. When the loop runs out of operations without a stop having
// been asked, and the end point had not said it had nothing more to open,
// the subscriber is told that the communication stopped.
//
// The operations whose names begin with Demander are called on the
// sequencer's thread: from the commands parameter's handler of the owner or
// from the subscriber's callbacks.

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "platform/memoire/CopieOctets.h"
#include "transport/canaux/I_AbonneSequenceurCommunication.h"
#include "transport/canaux/I_PointDAttacheCanauxCommunication.h"
#include "transport/canaux/SequenceurOperationsOverlapped.h"
#include "transport/canaux/TrameFlux.h"

namespace vx {

// %0: the code in hexadecimal, %1: the system's text for it.
VX_RESOURCESTRING(SequenceurCommunication_RS_EchecInitialisation_DS,
                  u"Communication impossible (0x%0:.8x) : %1:s");
VX_RESOURCESTRING(SequenceurCommunication_RS_ErreurConnexion_DS,
                  u"Erreur de connexion (0x%0:.8x) : %1:s");
VX_RESOURCESTRING(SequenceurCommunication_RS_TailleIncorrecte,
                  u"Le nombre d'octets reçus n'est pas correct.");
VX_RESOURCESTRING(SequenceurCommunication_RS_ErreurEncapsulation, u"En-tête de message incorrect.");
VX_RESOURCESTRING(SequenceurCommunication_RS_EchecReadFile_DS,
                  u"Erreur de lecture (ReadFile, 0x%0:.8x) : %1:s");
VX_RESOURCESTRING(SequenceurCommunication_RS_EchecWriteFile_DS,
                  u"Erreur d'écriture (WriteFile, 0x%0:.8x) : %1:s");
VX_RESOURCESTRING(SequenceurCommunication_RS_CanalInvalide,
                  u"Impossible d'accéder à un canal de communication fermé.");
VX_RESOURCESTRING(SequenceurCommunication_RS_ErreurDeconnexion_DS,
                  u"Erreur de déconnexion (0x%0:.8x) : %1:s");
VX_RESOURCESTRING(SequenceurCommunication_RS_EchecFinalisation_DS,
                  u"La communication ne s'est pas terminée correctement (0x%0:.8x) : %1:s");
VX_RESOURCESTRING(
    SequenceurCommunication_RS_PointDAttacheVerrouille,
    u"Impossible d'accéder aux mêmes canaux de communication depuis plusieurs threads.");
VX_RESOURCESTRING(SequenceurCommunication_RS_SignalementInattendu,
                  u"Signalement inattendu de fin d'opération overlapped");
VX_RESOURCESTRING(SequenceurCommunication_RS_ArretInattendu,
                  u"La communication s'est arrêtée sans qu'on le demande : plus aucun canal "
                  u"ne peut être ouvert.");

class TSequenceurCommunication;

// A pending operation of one channel.
class TParamCommunication : public TParamOperationOverlapped {
public:
    explicit TParamCommunication(TCanal ACanal) : FCanal(ACanal) {}
    TCanal Canal() const { return FCanal; }
    // True when this pending operation keeps its channel from an unforced close.
    virtual bool EmpecheFermetureCanal() const { return false; }

protected:
    friend class TSequenceurCommunication;
    TCanal FCanal;
};

class TParamOuvertureCanal : public TParamCommunication {
public:
    explicit TParamOuvertureCanal(TSequenceurCommunication* ASequenceur)
        : TParamCommunication(kAucunCanal), FSequenceur(ASequenceur) {}
    void TraiterFinOperation(std::uint32_t ACode, std::uint32_t ANbOctets) override;

private:
    TSequenceurCommunication* FSequenceur;
};

// Where a channel's reads land before joining the bytes already received:
// handed from each read to the next, it is allocated once per channel (and
// again only for a larger read) and never cleared, where growing the
// received bytes by the read's room would clear that room on every read.
struct TTamponLecture {
    std::unique_ptr<Octet[]> Octets;
    std::size_t Taille = 0;
    Octet* Reserver(std::size_t ATaille) {
        if (Taille < ATaille) {
            Octets = std::make_unique_for_overwrite<Octet[]>(ATaille);
            Taille = ATaille;
        }
        return Octets.get();
    }
};

// The payload of a framed message whose header has come and whose bytes are
// still coming: they gather in the array handed to the subscriber, so that
// a long message is neither moved as it grows nor stripped of its header.
// Its storage follows the bytes that arrive (at most a largest read beyond
// them), never the announced length alone.
struct TMessageEnCours {
    Octets Message;
    std::size_t Attendus = 0;
    bool Actif() const { return Attendus != 0; }
    std::size_t Manquants() const { return Attendus - Message.size(); }
    void Ajouter(std::span<const Octet> AOctets) {
        const std::size_t apres = Message.size() + AOctets.size();
        if (apres > Message.capacity())
            Message.reserve(std::min(
                Attendus, std::max(2 * Message.capacity(), apres + kTailleLectureCanalMax)));
        plateforme::AjouterOctets(Message, AOctets.data(), AOctets.size());
    }
};

// A read of up to ATaille bytes after the bytes already received.
class TParamReadFile : public TParamCommunication {
public:
    TParamReadFile(TSequenceurCommunication* ASequenceur, TCanal ACanal, Octets ADonneesDejaRecues,
                   std::uint32_t ATaille, TTamponLecture ATampon, TMessageEnCours AEnCours)
        : TParamCommunication(ACanal),
          FSequenceur(ASequenceur),
          FTaille(ATaille),
          FDonnees(std::move(ADonneesDejaRecues)),
          FTampon(std::move(ATampon)),
          FEnCours(std::move(AEnCours)) {
        FTampon.Reserver(FTaille);
    }
    void TraiterFinOperation(std::uint32_t ACode, std::uint32_t ANbOctets) override;
    Octet* PtrLecture() { return FTampon.Octets.get(); }
    std::uint32_t Taille() const { return FTaille; }

private:
    TSequenceurCommunication* FSequenceur;
    std::uint32_t FTaille;
    Octets FDonnees;
    TTamponLecture FTampon;
    TMessageEnCours FEnCours;
};

// A write of a message, after its frame's header when framing is on (the
// header goes out with it in one system call: the message is not copied).
class TParamWriteFile : public TParamCommunication {
public:
    TParamWriteFile(TSequenceurCommunication* ASequenceur, TCanal ACanal, Octets ADonnees,
                    std::int32_t AIdEchange, bool AEncadrer)
        : TParamCommunication(ACanal),
          FSequenceur(ASequenceur),
          FDonnees(std::move(ADonnees)),
          FIdEchange(AIdEchange),
          FTailleEnTete(AEncadrer ? kTailleEnTeteMessage : 0) {
        if (AEncadrer) EcrireEnTeteMessage(FEnTete, FDonnees.size());
    }
    bool EmpecheFermetureCanal() const override { return true; }
    void TraiterFinOperation(std::uint32_t ACode, std::uint32_t ANbOctets) override;
    std::span<const Octet> EnTete() const { return {FEnTete, FTailleEnTete}; }
    const Octet* PtrDonnees() const { return FDonnees.data(); }
    std::size_t TailleDonnees() const { return FDonnees.size(); }

private:
    TSequenceurCommunication* FSequenceur;
    Octets FDonnees;
    std::int32_t FIdEchange;
    std::size_t FTailleEnTete;
    Octet FEnTete[kTailleEnTeteMessage] = {};
};

class TSequenceurCommunication : public TSequenceurOperationsOverlapped {
public:
    // Takes the end point's lock; raises "Impossible d'accéder aux mêmes
    // canaux de communication depuis plusieurs threads." when another
    // sequencer holds it. Framing is on when asked for and the end point's
    // channels are byte streams.
    TSequenceurCommunication(RefPtr<IPointDAttacheCanauxCommunication> APointDAttache,
                             RefPtr<IAbonneSequenceurCommunication> AAbonne,
                             bool AEncapsulerMessagesEnModeFlux);
    // Gives the end point's lock back.
    ~TSequenceurCommunication() override;

    // Prepares the end point and starts two open operations; a failure is
    // reported and nothing is started.
    void Initialiser();
    // Closes every channel (forced), then releases the end point.
    void Finaliser();

    // Starts writing ADonnees (framed when framing is on), which it takes.
    void DemanderEnvoiDonnees(TCanal ACanal, Octets ADonnees, std::int32_t AIdEchange);
    // Hands the parameter back to the subscriber at once.
    void DemanderDiffusionParametre(TCanal ACanal, const RefPtr<IInterface>& AParametre);
    // Reports ARaison as an error of the channel and closes it.
    void DemanderFermetureCanal(TCanal ACanal, const String& ARaison);
    // Closes every channel; unforced, a channel with a write in flight stays open.
    void DemanderArret(bool AForcerFermeture);

    // Runs until no operation is pending; an end nobody asked for is
    // reported (see above).
    void Boucler() override;

    // Lending a framed channel's reads to a thread holding the loop's lock
    // while the loop sleeps (TSequenceurOperationsOverlapped): from
    // EmprunterCanal to RendreCanal that thread makes them, with
    // LireCanalEmprunte, and what they bring goes to the subscriber as the
    // loop would hand it (whole messages, the end of the channel, a
    // refused header). False from EmprunterCanal for a channel that is not
    // open or not framed; False from LireCanalEmprunte once the channel is
    // closed. What was received of a message stays with the channel.
    bool EmprunterCanal(TCanal ACanal);
    bool LireCanalEmprunte(TCanal ACanal);
    void RendreCanal(TCanal ACanal);
    // True with ACanal when exactly one channel is open (described to the
    // subscriber and reading).
    bool CanalOuvertSeul(TCanal& ACanal) const;

    bool EncapsulerMessages() const { return FEncapsulerMessages; }
    // The channels open or being opened, in the order they were created.
    std::vector<TCanal> Canaux() const;
    // The handle of an open channel; INVALID_HANDLE_VALUE for any other.
    plateforme::THandle HandleDe(TCanal ACanal) const;

protected:
    void TraiterSignalementInattendu(POverlapped APtrOverlapped, std::uint32_t ACode,
                                     std::uint32_t ANbOctets) override;

private:
    friend class TParamOuvertureCanal;
    friend class TParamReadFile;
    friend class TParamWriteFile;

    bool EstOuvert(TCanal ACanal) const;
    void SignalerErreur(TCanal ACanal, const String& AErreur, bool AFermer);
    void SignalerErreurCode(TCanal ACanal, const ChaineRessource& ARes, std::uint32_t ACode,
                            bool AFermer);
    void LancerOuverture();
    void TerminerOuverture(TCanal ACanal, std::uint32_t ACode);
    void LancerLecture(TCanal ACanal, Octets ADonneesDejaRecues, std::uint32_t ATaille,
                       TTamponLecture ATampon = {}, TMessageEnCours AEnCours = {});
    // ADonnees: the bytes received before (framed: the start of a header),
    // AEnCours the message whose payload is coming, ATampon the read's
    // buffer of ATaille bytes.
    void TerminerLecture(TCanal ACanal, Octets& ADonnees, std::uint32_t ATaille,
                         std::uint32_t ACode, std::uint32_t ANbOctets, TTamponLecture& ATampon,
                         TMessageEnCours& AEnCours);
    // A framed read's bytes: the rest of the message in progress, whole
    // messages, then the start of the next frame.
    void TraiterLectureEncadree(TCanal ACanal, Octets& ADonnees, std::span<const Octet> ALus,
                                TTamponLecture& ATampon, TMessageEnCours& AEnCours);
    void LancerEcriture(TCanal ACanal, Octets ADonnees, std::int32_t AIdEchange);
    void TerminerEcriture(TCanal ACanal, std::uint32_t ACode, std::int32_t AIdEchange);
    void FermerCanal(TCanal ACanal, bool AForcer);
    void FermerCanaux(bool AForcer);

    RefPtr<IAbonneSequenceurCommunication> FAbonne;
    RefPtr<IPointDAttacheCanauxCommunication> FPointDAttache;
    bool FEncapsulerMessages;
    bool FVerrouPris = false;
    // By identity: identities grow, so the map's order is the creation order.
    std::map<TCanal, plateforme::THandle> FCanaux;
    // Those of FCanaux that are open (the others are being opened).
    std::set<TCanal> FOuverts;
    bool FInitialise = false;
    bool FArretDemande = false;
    // The end point answered an open with no channel: it had nothing more to open.
    bool FPlusRienAOuvrir = false;
};

}  // namespace vx
