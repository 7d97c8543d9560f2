#include "invocation/communication/IntermediaireServiceCommunication.h"

#include "foundation/core/Exception.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "invocation/communication/TramesCanal.h"
#include "invocation/interlocuteur/AbonneInterlocuteur.vxd.h"
#include "invocation/interlocuteur/ExceptionsInterlocuteur.h"
#include "invocation/routage/InfoConnectesPortable.h"
#include "invocation/trames/Autorisations.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "transport/primitives/ExceptionChiffrement.h"

namespace vx {

namespace {

class TPrmDiffusionServiceCommunication
    : public Implements<TObjetInterfacable, IPrmDiffusionServiceCommunication> {
public:
    TPrmDiffusionServiceCommunication(const TGUID& AIdSource, const TGUID& AIdCible,
                                      std::uint32_t AIdEchange, std::int32_t AAutorisations,
                                      Octets ADonnees)
        : FIdSource(AIdSource),
          FIdCible(AIdCible),
          FIdEchange(AIdEchange),
          FAutorisations(AAutorisations),
          FDonnees(std::move(ADonnees)) {}
    TGUID GetIdSource() override { return FIdSource; }
    TGUID GetIdCible() override { return FIdCible; }
    std::uint32_t GetIdEchange() override { return FIdEchange; }
    std::int32_t GetAutorisations() override { return FAutorisations; }
    Octets PrendreDonnees() override { return std::exchange(FDonnees, {}); }

private:
    TGUID FIdSource, FIdCible;
    std::uint32_t FIdEchange;
    std::int32_t FAutorisations;
    Octets FDonnees;
};

[[noreturn]] void ErreurInterne() {
    throw Exception(String(u"Erreur interne"));
}

}  // namespace

// The channel end's ear on the connector: only its own channel's notices,
// and nothing once the channel end has closed.
class TAbonneServiceCommunicationPourIntermediaire
    : public Implements<TObjetInterfacable, IAbonneServiceCommunication, IAbonneUnCanal> {
public:
    explicit TAbonneServiceCommunicationPourIntermediaire(
        TIntermediaireServiceCommunication* AProprietaire)
        : FProprietaire(AProprietaire) {}
    void Detacher() { FProprietaire = nullptr; }

    void TraiterFinInitialisation() override {}
    void TraiterOuvertureCanal(TCanal, const String&) override {}
    void TraiterFermetureCanal(TCanal ACanal) override {
        if (auto p = Proprietaire(ACanal)) p->Fermer();
    }
    void TraiterReceptionDonnees(TCanal ACanal, Octets& ADonnees) override {
        if (auto p = Proprietaire(ACanal)) p->SurReceptionDonnees(ADonnees);
    }
    void TraiterEnvoiDonnees(TCanal ACanal, std::int32_t AIdEchange) override {
        if (auto p = Proprietaire(ACanal)) p->SurEnvoiDonnees(AIdEchange);
    }
    void TraiterDiffusionParametre(TCanal ACanal, const RefPtr<IInterface>& AParametre) override {
        if (auto p = Proprietaire(ACanal)) p->SurDiffusionParametre(AParametre);
    }
    void TraiterTrace(const String&) override {}
    void TraiterErreur(TCanal ACanal, const String& AErreur) override {
        if (ACanal == kAucunCanal) return;
        if (auto p = Proprietaire(ACanal)) p->SurErreur(AErreur);
    }
    void TraiterArret(std::int32_t) override {}
    TCanal CanalEcoute() override { return FProprietaire ? FProprietaire->Canal() : kAucunCanal; }

private:
    // Held for the notice: the notice may close and release it.
    RefPtr<TIntermediaireServiceCommunication> Proprietaire(TCanal ACanal) const {
        if (!FProprietaire || FProprietaire->Canal() != ACanal) return nullptr;
        return RefPtr<TIntermediaireServiceCommunication>(FProprietaire);
    }

    TIntermediaireServiceCommunication* FProprietaire;  // counted by FGarde while open
public:
    // The open channel end lives at least as long as its subscription.
    RefPtr<TIntermediaireServiceCommunication> FGarde;
};

TIntermediaireServiceCommunication::TIntermediaireServiceCommunication(
    IInterlocuteur* AInterlocuteur, IConnecteurServiceCommunication* AConnecteur, TCanal ACanal,
    String ANomCanal)
    : FInterlocuteur(AInterlocuteur),
      FConnecteur(AConnecteur),
      FCanal(ACanal),
      FNomCanal(std::move(ANomCanal)),
      FChiffreurParDefaut(CreerChiffreurAESParDefaut()),
      FVersionTrame(AConnecteur->GetVersionTrame()) {
    if (FVersionTrame == kVersionTrameCanalAncienne) {
        FIdLocal = AInterlocuteur->GetIdentifiant();
        FIdDistant = NouveauGuid();
    }
    FAbonne = Creer<TAbonneServiceCommunicationPourIntermediaire>(this);
    FAbonne->FGarde = RefPtr<TIntermediaireServiceCommunication>(this);
    if (RefPtr<IInvocateurMultiple> abonnes = FConnecteur->GetAbonnes())
        abonnes->Abonner(static_cast<IAbonneServiceCommunication*>(FAbonne.get()), false);
}

TIntermediaireServiceCommunication::~TIntermediaireServiceCommunication() {
    // Only reached once closed (the subscription holds an open one); what
    // is left is released by the members.
}

void TIntermediaireServiceCommunication::Fermer() {
    if (EstFerme()) return;
    FCanal = kAucunCanal;
    RefPtr<TIntermediaireServiceCommunication> garde = std::move(FAbonne->FGarde);
    if (RefPtr<IInvocateurMultiple> abonnes = FConnecteur->GetAbonnes())
        abonnes->Desabonner(static_cast<IAbonneServiceCommunication*>(FAbonne.get()));
    FAbonne->Detacher();
    FAbonne = nullptr;
    FConnecteur = nullptr;
    RefPtr<IInterlocuteur> interlocuteur = std::move(FInterlocuteur);
    interlocuteur->RetirerInterlocuteursConnectes(
        interlocuteur->GetInfoInterlocuteursConnectes(nullptr, false), this);
    if (FAttentePremieresDonnees) {
        FAttentePremieresDonnees = false;
        RefPtr<IAbonneInterlocuteur> abonnes =
            Supports<IAbonneInterlocuteur>(interlocuteur->GetInvocateurAbonnes()->GetDiffuseur());
        abonnes->SurErreur(
            interlocuteur.get(),
            ChargerChaineRessource(InterlocuteurServiceCommunication_RS_ConnexionRejetee));
    }
}

IChiffreur* TIntermediaireServiceCommunication::Chiffreur(std::int32_t AAutorisations) {
    if ((AAutorisations & AUT_ROUTAGE) != 0) return FChiffreurParDefaut.get();
    if (!FChiffreurCle)
        throw Exception(ChargerChaineRessource(ChiffreurCommunication_RS_CleChiffrementNonDefinie));
    return FChiffreurCle.get();
}

void TIntermediaireServiceCommunication::TraiterDonneesCanal(const Octets& ADonnees) {
    FChiffreurCle = ADonnees.empty() ? nullptr : CreerChiffreurAESDepuisSecret(ADonnees);
}

void TIntermediaireServiceCommunication::TraiterMessageRecu(IIntermediaire*, const TGUID& AIdSource,
                                                            const TGUID& AIdDestination,
                                                            std::uint32_t ANumero,
                                                            std::int32_t AAutorisations,
                                                            const Octets& ADonnees) {
    const std::int32_t f = AAutorisations;
    if (EstFerme()) {
        if ((f & AUT_RETRAIT_CONNECTES) != 0) return;
        throw Exception(ChargerChaineRessource(I_Interlocuteur_RS_CanalFerme));
    }
    // Client/server notices are not for a channel nobody has authenticated.
    if (!FChiffreurCle && (f & AUT_NOTIFICATION_CS) != 0 &&
        (f & (AUT_DONNEES_CANAL | AUT_DONNEES_CANAL_SECONDAIRES)) != 0)
        return;
    if ((f & AUT_RENVOI) != 0) {
        // Back to the local peer, from the destination, in order with the
        // channel's notices: nothing goes on the wire.
        RefPtr<IInterface> parametre(static_cast<IPrmDiffusionServiceCommunication*>(
            Creer<TPrmDiffusionServiceCommunication>(AIdDestination, AIdSource, ANumero,
                                                     f & ~AUT_RENVOI, ADonnees)));
        FConnecteur->DemanderDiffusionParametre(FCanal, parametre);
        return;
    }
    if (FVersionTrame == kVersionTrameCanal)
        Envoyer14(AIdSource, AIdDestination, ANumero, f, ADonnees);
    else if (FVersionTrame == kVersionTrameCanalAncienne)
        Envoyer3(AIdSource, AIdDestination, ANumero, f, ADonnees);
    else
        ErreurInterne();
}

void TIntermediaireServiceCommunication::Envoyer14(const TGUID& AIdSource,
                                                   const TGUID& AIdDestination,
                                                   std::uint32_t ANumero,
                                                   std::int32_t AAutorisations,
                                                   const Octets& ADonnees) {
    IChiffreur* chiffreur = Chiffreur(AAutorisations);
    // One array from the payload to the write: enciphered where it lies.
    Octets octets =
        PreparerTrameCanal(AAutorisations, ANumero, ADonnees, AIdSource, AIdDestination);
    chiffreur->ChiffrerSurPlace(octets, TailleEnTeteTrameCanal(kVersionTrameCanal));
    FinirTrameCanal(octets);
    const bool signal = (AAutorisations & AUT_SIGNAL_CANAL) != 0;
    // Its answer may come back on the caller's thread, without a hand-over.
    if ((AAutorisations & AUT_REQUETE) != 0 && ANumero != 0 &&
        (AAutorisations & AUT_SANS_REPONSE) == 0)
        if (RefPtr<IReponseAttendueCanal> reponse = Supports<IReponseAttendueCanal>(FConnecteur))
            reponse->AttendreReponseSur(FCanal);
    FConnecteur->DemanderEnvoiDonnees(FCanal, octets,
                                      signal ? -1 : static_cast<std::int32_t>(ANumero));
}

void TIntermediaireServiceCommunication::Envoyer3(const TGUID& AIdSource,
                                                  const TGUID& AIdDestination,
                                                  std::uint32_t ANumero,
                                                  std::int32_t AAutorisations,
                                                  const Octets& ADonnees) {
    TypeTrameCanal trame;
    trame.Version = kVersionTrameCanalAncienne;
    trame.Autorisations = AAutorisations;
    trame.Numero = ANumero;
    Octets bloc;
    if ((AAutorisations & AUT_DECLARATION_CONNECTES) != 0) {
        RepondreDeclarationAncienne(AIdDestination, ANumero, AAutorisations);
        return;
    } else if ((AAutorisations & AUT_REQUETE) != 0) {
        bloc = EcrireBlocRequeteAncien(ADonnees);
        trame.Genre = 0;
        FIdDerniereSourceRequete = AIdSource;
    } else if ((AAutorisations & AUT_REPONSE) != 0) {
        bloc = EcrireBlocReponseAncien(ADonnees);
        trame.Genre = 1;
    } else if ((AAutorisations & AUT_RETRAIT_CONNECTES) != 0) {
        return;
    } else {
        ErreurInterne();
    }
    trame.Bloc = Chiffreur(AAutorisations)->Chiffrer(bloc);
    Octets octets = EcrireTrameCanal(trame);
    const bool signal = (AAutorisations & AUT_SIGNAL_CANAL) != 0;
    FConnecteur->DemanderEnvoiDonnees(FCanal, octets,
                                      signal ? -1 : static_cast<std::int32_t>(ANumero));
}

void TIntermediaireServiceCommunication::RepondreDeclarationAncienne(const TGUID& AIdDestination,
                                                                     std::uint32_t ANumero,
                                                                     std::int32_t AAutorisations) {
    // The other end of a legacy channel declares nothing: the channel end
    // declares for it one peer, its remote identity.
    TypeInfoInterlocuteursConnectesPortableEtDeclarant infos;
    infos.IdInterlocuteurDeclarant = FIdDistant;
    TypeInfoInterlocuteurConnectePortable entree;
    entree.Identifiant = entree.IdCible = entree.IdInterlocuteurOrig = FIdDistant;
    infos.InfoConnectes.push_back(std::move(entree));
    RefPtr<IInterlocuteur> interlocuteur = FInterlocuteur;
    interlocuteur->TraiterMessageRecu(this, FIdDistant, AIdDestination, ANumero, AAutorisations,
                                      infos.Serialiser());
}

void TIntermediaireServiceCommunication::SurReceptionDonnees(Octets& ADonnees) {
    Octets trame = std::move(ADonnees);
    ADonnees.clear();
    FAttentePremieresDonnees = false;
    try {
        Recevoir(trame);
    } catch (...) {
        if (!EstFerme()) {
            const String raison = MessageDException(std::current_exception());
            FConnecteur->DemanderFermetureCanal(FCanal, raison);
            Fermer();
        }
    }
}

void TIntermediaireServiceCommunication::Recevoir(Octets& ATrame) {
    std::int32_t f;
    TGUID source, destination;
    Octets payload;
    std::uint32_t numero;
    if (FVersionTrame == kVersionTrameCanal) {
        // Deciphered where it lies; the array then becomes the payload.
        const TypeTrameCanal enTete = LireEnTeteTrameCanal(ATrame, FVersionTrame);
        f = enTete.Autorisations;
        numero = enTete.Numero;
        if ((f & AUT_ROUTAGE) == 0 && !FChiffreurCle && (f & AUT_NOTIFICATION_CS) != 0) return;
        const std::size_t debut = TailleEnTeteTrameCanal(FVersionTrame);
        std::size_t clair = 0;
        if (!Chiffreur(f)->EssayerDechiffrerSurPlace(ATrame, debut, clair))
            throw CreerExceptionEchecChiffrement();
        if (clair == 0) return;
        ExtrairePayloadCanal(ATrame, debut, clair, source, destination);
        payload = std::move(ATrame);
        ATrame.clear();
    } else {
        TypeTrameCanal trame = LireTrameCanal(ATrame, FVersionTrame);
        ATrame.clear();
        f = trame.Autorisations;
        numero = trame.Numero;
        f |= AUT_ROUTAGE;
        const Octets clair = Chiffreur(f)->Dechiffrer(trame.Bloc);
        source = FIdDistant;
        if (trame.Genre != 0) {
            f |= AUT_REPONSE;
            destination = FIdDerniereSourceRequete;
            payload = LireBlocReponseAncien(clair);
        } else {
            f |= AUT_REQUETE;
            destination = FIdLocal;
            payload = LireBlocRequeteAncien(clair);
        }
    }
    RefPtr<IInterlocuteur> interlocuteur = FInterlocuteur;
    interlocuteur->TraiterMessageRecu(this, source, destination, numero, f, payload);
}

void TIntermediaireServiceCommunication::SurEnvoiDonnees(std::int32_t AIdEchange) {
    if (AIdEchange != -1) return;
    // The channel signal is written: the channel's work is over.
    FConnecteur->DemanderFermetureCanal(
        FCanal, ChargerChaineRessource(InterlocuteurServiceCommunication_RS_FermetureNegociee));
    Fermer();
}

void TIntermediaireServiceCommunication::SurDiffusionParametre(
    const RefPtr<IInterface>& AParametre) {
    try {
        RefPtr<IPrmDiffusionServiceCommunication> prm =
            Supports<IPrmDiffusionServiceCommunication>(AParametre);
        if (!prm || !FInterlocuteur) return;
        RefPtr<IInterlocuteur> interlocuteur = FInterlocuteur;
        interlocuteur->TraiterMessageRecu(this, prm->GetIdSource(), prm->GetIdCible(),
                                          prm->GetIdEchange(), prm->GetAutorisations(),
                                          prm->PrendreDonnees());
    } catch (...) {
        // A bounced message has nobody to fail to.
        AbandonnerErreur(u"TIntermediaireServiceCommunication.SurDiffusionParametre");
    }
}

void TIntermediaireServiceCommunication::SurErreur(const String& AErreur) {
    SignalerErreurAbonnes(AErreur);
}

void TIntermediaireServiceCommunication::SignalerErreurAbonnes(const String& AErreur) {
    if (!FInterlocuteur) return;
    RefPtr<IInterlocuteur> interlocuteur = FInterlocuteur;
    Supports<IAbonneInterlocuteur>(interlocuteur->GetInvocateurAbonnes()->GetDiffuseur())
        ->SurErreur(interlocuteur.get(), AErreur);
}

}  // namespace vx
