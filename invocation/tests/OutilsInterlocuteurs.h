#pragma once
// Peers in one test: intermediaries that record what they are handed, an
// in-memory channel whose two ends join peers as if they lived in two
// processes, an invoker that calls through a peer and waits for nothing
// (the channel delivers synchronously), and a subscriber that records the
// events of a peer.

#include <exception>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "invocation/interlocuteur/AbonneInterlocuteur.vxd.h"
#include "invocation/interlocuteur/Interlocuteur.h"
#include "invocation/trames/Autorisations.h"

namespace vx::essai {

struct MessageRecu {
    TGUID Source;
    TGUID Destination;
    std::uint32_t Numero = 0;
    std::int32_t Autorisations = 0;
    Octets Donnees;
};

// An intermediary that keeps every message it is handed.
class TIntermediaireEnregistreur : public Implements<TObjetInterfacable, IIntermediaire> {
public:
    explicit TIntermediaireEnregistreur(String ANom) : FNom(std::move(ANom)) {}
    std::vector<MessageRecu> Messages;

    String GetNom() override { return FNom; }
    void TraiterMessageRecu(IIntermediaire*, const TGUID& AIdSource, const TGUID& AIdDestination,
                            std::uint32_t ANumero, std::int32_t AAutorisations,
                            const Octets& ADonnees) override {
        Messages.push_back({AIdSource, AIdDestination, ANumero, AAutorisations, ADonnees});
    }

private:
    String FNom;
};

// One end of an in-memory channel: what its own peer hands it is given to
// the peer at the other end, as coming from the other end.
class TExtremiteMemoire : public Implements<TObjetInterfacable, IIntermediaireCommunication> {
public:
    explicit TExtremiteMemoire(String ANom) : FNom(std::move(ANom)) {}

    IInterlocuteur* Local = nullptr;     // not counted: its table holds this end
    TExtremiteMemoire* Autre = nullptr;  // not counted: the test holds both ends
    std::vector<MessageRecu> Envoyes;    // what went out through this end
    std::vector<Octets> DonneesCanal;
    std::int32_t SignauxCanal = 0;

    String GetNom() override { return FNom; }
    void TraiterMessageRecu(IIntermediaire*, const TGUID& AIdSource, const TGUID& AIdDestination,
                            std::uint32_t ANumero, std::int32_t AAutorisations,
                            const Octets& ADonnees) override {
        Envoyes.push_back({AIdSource, AIdDestination, ANumero, AAutorisations, ADonnees});
        if (Autre && Autre->Local)
            Autre->Local->TraiterMessageRecu(Autre, AIdSource, AIdDestination, ANumero,
                                             AAutorisations, ADonnees);
    }
    // What the far end receives through this channel, as if it came off the
    // wire: a peer on this side may claim any identity.
    void Injecter(const TGUID& AIdSource, const TGUID& AIdDestination, std::uint32_t ANumero,
                  std::int32_t AAutorisations, const Octets& ADonnees) {
        TraiterMessageRecu(Local, AIdSource, AIdDestination, ANumero, AAutorisations, ADonnees);
    }
    void TraiterDonneesCanal(const Octets& ADonnees) override { DonneesCanal.push_back(ADonnees); }
    void TraiterSignalCanal() override { ++SignauxCanal; }

private:
    String FNom;
};

inline RefPtr<TInterlocuteur> NouvelInterlocuteur(std::int32_t AFonctions = 0) {
    return Creer<TInterlocuteur>(AFonctions, nullptr, nullptr, false, nullptr, nullptr, false);
}

// A channel between two peers, declared from both sides once usable.
struct Canal {
    RefPtr<TExtremiteMemoire> CoteA;
    RefPtr<TExtremiteMemoire> CoteB;
};

// The same with ends the test made (of a kind of its own).
inline void RelierExtremites(TInterlocuteur* A, TInterlocuteur* B, TExtremiteMemoire* ACoteA,
                             TExtremiteMemoire* ACoteB) {
    ACoteA->Local = A;
    ACoteB->Local = B;
    ACoteA->Autre = ACoteB;
    ACoteB->Autre = ACoteA;
    A->DeclarerInterlocuteursConnectes(ACoteA);
    B->DeclarerInterlocuteursConnectes(ACoteB);
}

inline Canal Relier(TInterlocuteur* A, TInterlocuteur* B, const String& ANomA,
                    const String& ANomB) {
    Canal c{Creer<TExtremiteMemoire>(ANomA), Creer<TExtremiteMemoire>(ANomB)};
    RelierExtremites(A, B, c.CoteA.get(), c.CoteB.get());
    return c;
}

// Peers hold themselves through their routing tables until they
// disconnect: a test disconnects the ones it made when it ends.
class Deconnexions {
public:
    Deconnexions(std::initializer_list<IInterlocuteur*> AInterlocuteurs)
        : FInterlocuteurs(AInterlocuteurs.begin(), AInterlocuteurs.end()) {}
    ~Deconnexions() {
        for (const RefPtr<IInterlocuteur>& i : FInterlocuteurs) i->SetConnecte(false);
    }
    Deconnexions(const Deconnexions&) = delete;
    Deconnexions& operator=(const Deconnexions&) = delete;

private:
    std::vector<RefPtr<IInterlocuteur>> FInterlocuteurs;
};

// Waits for one response and keeps what it got.
class TAbonneReponseEssai : public Implements<TObjetInterfacable, IAbonneReponseServiceInvocable> {
public:
    Octets Donnees;
    std::exception_ptr Erreur;
    bool Fini = false;
    bool Interrompu = false;
    String Message;

    void SurRetour(std::int32_t, const RefPtr<IContexteSerialisation>&, const Octets& ADonnees,
                   std::int32_t) override {
        Donnees = ADonnees;
    }
    void SurException(std::exception_ptr E) override { Erreur = std::move(E); }
    void SurFin(bool AInterrompu, const String& AMessage) override {
        Fini = true;
        Interrompu = AInterrompu;
        Message = AMessage;
    }
};

// The message of the exception E holds, or "(none)".
inline String MessageDe(const std::exception_ptr& E) {
    if (!E) return u"(none)";
    return MessageDException(E);
}

// Sends a proxy's calls from a peer to a target and hands back the
// response, which the in-memory channels deliver before the call returns.
class TInvocateurInterlocuteurEssai : public Implements<TObjetInterfacable, IInvocateurService> {
public:
    TInvocateurInterlocuteurEssai(TInterlocuteur* APeer, const TGUID& ACible)
        : FPeer(APeer), FCible(ACible) {}

    std::int32_t GetFonctions() override { return 0; }
    std::int32_t EstSansReponse() override { return 0; }
    RefPtr<IInterface> GetContexteSerialisation() override { return nullptr; }
    // Sent without waiting, under this number and with these flags added
    // (a notification), when set.
    bool SansAttente = false;
    std::uint32_t Numero = 0;
    std::int32_t AutorisationsAjoutees = 0;

    void Invoquer(Octets& AResultat, const TGUID& AGuidService, std::int32_t AIndiceMethode,
                  Octets& AParametres, std::int32_t AAutorisations, bool) override {
        if (SansAttente) {
            FPeer->TransmettreRequete(FPeer->GetIdentifiant(), FCible, Numero,
                                      AAutorisations | AutorisationsAjoutees, AGuidService,
                                      AIndiceMethode, AParametres, {});
            return;
        }
        RefPtr<TAbonneReponseEssai> abonne = Creer<TAbonneReponseEssai>();
        const std::int32_t numero =
            FPeer->GetGestionnaireReponses()->Abonner(abonne, FPeer->ProvenanceAttendue(FCible));
        const Octets annexes = FPeer->GetDonneesAnnexes(AAutorisations);
        FPeer->TransmettreRequete(FPeer->GetIdentifiant(), FCible,
                                  static_cast<std::uint32_t>(numero), AAutorisations, AGuidService,
                                  AIndiceMethode, AParametres, annexes);
        if (abonne->Erreur) std::rethrow_exception(abonne->Erreur);
        if (!abonne->Fini) throw Exception(String(u"Aucune réponse"));
        AResultat = abonne->Donnees;
    }

private:
    TInterlocuteur* FPeer;
    TGUID FCible;
};

// Records a peer's events as text: "connexion X", "image+ {GUID}", ...
class TAbonneInterlocuteurEssai : public Implements<TObjetInterfacable, IAbonneInterlocuteur> {
public:
    std::vector<std::string> Evenements;
    std::map<IInterlocuteur*, std::string> Noms;
    bool RefuserNotifications = false;

    std::string Nom(IInterlocuteur* AInterlocuteur) {
        auto it = Noms.find(AInterlocuteur);
        return it == Noms.end() ? Utf16VersUtf8(GuidEnTexte(AInterlocuteur->GetIdentifiant()))
                                : it->second;
    }
    void SurConnexion(const RefPtr<IInterlocuteur>& A) override {
        Evenements.push_back("connexion " + Nom(A.get()));
    }
    void SurDeconnexion(const RefPtr<IInterlocuteur>& A) override {
        Evenements.push_back("deconnexion " + Nom(A.get()));
    }
    void SurVerificationContraintesApplicatives(const TGUID& AId) override {
        Evenements.push_back("contraintes " + Utf16VersUtf8(GuidEnTexte(AId)));
    }
    void SurAjoutIdentifiantImage(const TGUID& AId) override {
        Evenements.push_back("image+ " + Utf16VersUtf8(GuidEnTexte(AId)));
    }
    void SurSuppressionIdentifiantImage(const TGUID& AId) override {
        Evenements.push_back("image- " + Utf16VersUtf8(GuidEnTexte(AId)));
    }
    void SurTrace(const String&) override {}
    void SurErreur(const RefPtr<IInterlocuteur>&, const String&) override {}
    void SurEnvoiNotification(const RefPtr<IInterlocuteur>&, const TGUID&, std::int32_t,
                              bool& AAutoriserEnvoi) override {
        if (RefuserNotifications) AAutoriserEnvoi = false;
    }
};

// Names of the peers and intermediaries of a test, to write tables as text.
struct Noms {
    std::map<TGUID, std::string> Cles;
    std::map<const void*, std::string> Objets;

    void Peer(IInterlocuteur* P, const std::string& ANom, const std::string& ACle) {
        Cles[P->GetIdentifiant()] = ACle;
        Objets[static_cast<IIntermediaire*>(P)] = ANom;
        Objets[P] = ANom;
    }
    void Intermediaire(IIntermediaire* I, const std::string& ANom) { Objets[I] = ANom; }
    std::string De(const void* AObjet) const {
        auto it = Objets.find(AObjet);
        return it == Objets.end() ? "?" : it->second;
    }
    std::string Cle(const TGUID& AId) const {
        auto it = Cles.find(AId);
        return it == Cles.end() ? Utf16VersUtf8(GuidEnTexte(AId)) : it->second;
    }

    // "b -> RB via IA" per entry; "a (own)" for the peer's own entry.
    std::set<std::string> Table(TInterlocuteur& P) const {
        std::set<std::string> lignes;
        for (const TypeInfoInterlocuteurConnecte& info :
             P.GetInfoInterlocuteursConnectes(nullptr, false)) {
            const void* sortie = P.ProvenanceAttendue(info.Identifiant).Intermediaire;
            if (info.Identifiant == P.GetIdentifiant())
                lignes.insert(Cle(info.Identifiant) + " (own)");
            else
                lignes.insert(Cle(info.Identifiant) + " -> " + De(info.Cible.get()) + " via " +
                              De(sortie));
        }
        return lignes;
    }
};

// Local peers A and B in two processes, one channel IA (A's end) / IB.
struct DeuxProcessus {
    RefPtr<TInterlocuteur> A = NouvelInterlocuteur();
    RefPtr<TInterlocuteur> B = NouvelInterlocuteur();
    RefPtr<TAbonneInterlocuteurEssai> AbonnesA = Creer<TAbonneInterlocuteurEssai>();
    Deconnexions Fin{A.get(), B.get()};
    Canal C;
    RefPtr<IInterlocuteur> RA, RB;
    Noms N;

    DeuxProcessus() {
        A->GetInvocateurAbonnes()->Abonner(AbonnesA->CommeInterface(), false);
        C = Relier(A.get(), B.get(), u"IA", u"IB");
        RB = Representation(*A, B->GetIdentifiant());
        RA = Representation(*B, A->GetIdentifiant());
        N.Peer(A.get(), "A", "a");
        N.Peer(B.get(), "B", "b");
        N.Peer(RA.get(), "RA", "ra");
        N.Peer(RB.get(), "RB", "rb");
        N.Intermediaire(C.CoteA.get(), "IA");
        N.Intermediaire(C.CoteB.get(), "IB");
        AbonnesA->Noms = {{RB.get(), "RB"}};
    }
    // The object that answers in P's process for the peer of identity AId.
    static RefPtr<IInterlocuteur> Representation(TInterlocuteur& P, const TGUID& AId) {
        for (const TypeInfoInterlocuteurConnecte& info :
             P.GetInfoInterlocuteursConnectes(nullptr, false))
            if (info.Identifiant == AId) return info.Cible;
        return nullptr;
    }
};

}  // namespace vx::essai
