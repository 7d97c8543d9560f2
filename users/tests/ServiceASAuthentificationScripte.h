#pragma once
// A server's authentication service for the tests: it answers from its
// fields and raises the failures it is told to, and two peers of one
// process through which a client calls it.

#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "invocation/tests/OutilsProxies.h"
#include "users/sessions/ExceptionsAuthentification.h"
#include "users/sessions/ServiceAS_Authentification.vxd.h"

namespace vx::essai {

class TServiceASAuthentificationScripte
    : public Implements<TObjetInterfacable, IServiceASAuthentification> {
public:
    Octets Reponse;
    // What AuthentificationNecessaire answers (the token login's answer).
    Octets ReponseJeton;
    // The salt IdentifierUtilisateur hands out, as the text form of an
    // enciphered value.
    String Alea = u"ALEA";
    bool RefuserAuthentification = false;  // ESAEchecAuthentification
    bool RefuserDroits = false;            // ESANonAutorise
    Octets DefiRecu;
    int DemandesJeton = 0;

    Octets AuthentificationNecessaire(bool, Octets& ADonneesOpaques) override {
        ++DemandesJeton;
        ADonneesOpaques = {9};
        return ReponseJeton;
    }
    Octets InitialiserLogin() override { return {1, 2, 3}; }
    TypeReponseIdentificationUtilisateur IdentifierUtilisateur(Octets& ADonneesOpaquesLogin,
                                                               const Octets&) override {
        ADonneesOpaquesLogin.push_back(4);
        TypeReponseIdentificationUtilisateur r;
        r.ModeComparaisonLogin.Inclure(0);
        r.AleaPourEmpreinteMotDePasse = Alea;
        return r;
    }
    Octets AuthentifierUtilisateur(Octets&, const Octets& ADefi) override {
        DefiRecu = ADefi;
        if (RefuserAuthentification) throw ESAEchecAuthentification();
        if (RefuserDroits) throw ESANonAutorise();
        return Reponse;
    }
    bool SeLoguer(const Octets&, TGUID& AJeton, String& AMessageRefus) override {
        AJeton = Guid("{11111111-2222-3333-4444-555555555555}");
        AMessageRefus.clear();
        return true;
    }
    TypeEtatBaseUtilisateurPrete BaseUtilisateursPrete() override { return EBUP_EnAttente; }
};

// A's process calls the service B's process serves; RB is A's
// representation of B, whose proxies list holds the calling proxy.
struct ServeurAuthentificationDistant : DeuxProcessus {
    RefPtr<TServiceASAuthentificationScripte> Service = Creer<TServiceASAuthentificationScripte>();
    RefPtr<TProxyGeneriqueServiceInvocable> Client;

    ServeurAuthentificationDistant() {
        B->GetListeProxies().AjouterProxy(ProxyServeur(
            TypeInfo_IServiceASAuthentification(), RefPtr<IInterface>(Service->CommeInterface())));
        Client = Creer<TProxyGeneriqueServiceInvocable>(
            RefPtr<IInfoServiceInvocable>(
                Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceASAuthentification())),
            -1, false);
        Client->SetInvocateur(Creer<TInvocateurInterlocuteurEssai>(
            static_cast<TInterlocuteur*>(RB.get()), B->GetIdentifiant()));
        RB->GetListeProxies().AjouterProxy(Client);
    }
    ~ServeurAuthentificationDistant() {
        RB->GetListeProxies().Vider();
        B->GetListeProxies().Vider();
    }

    RefPtr<IServiceASAuthentification> Authentification() {
        return Supports<IServiceASAuthentification>(Client);
    }
};

}  // namespace vx::essai
