#pragma once
// What the tests of the asynchronous SMTP sending share: a main loop of
// their own with its waiter, settings for a loopback server, and a UI-side
// callback that notes each report with the thread it came on.
#include <thread>

#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/services/BouclePrincipaleAutonome.h"
#include "foundation/text/Utf.h"
#include "mail/thread/ImplMethodeEnvoiEMailSmtpAsync.h"

namespace vx::tests {

// The test's main loop and waiter, the former loop put back after.
struct BoucleEnvoi {
    RefPtr<TBouclePrincipaleAutonome> Boucle{Creer<TBouclePrincipaleAutonome>()};
    RefPtr<IBouclePrincipale> Ancienne = DefinirBouclePrincipale(Boucle);
    RefPtr<IAttente> Attente{Creer<TAttenteBouclePrincipale>(Boucle)};
    ~BoucleEnvoi() { DefinirBouclePrincipale(Ancienne); }
};

inline TypeConfigSmtp ConfigBoucleLocale(std::uint16_t APort) {
    TypeConfigSmtp c = kConfigSmtpParDefaut;
    c.NomServeur = u"127.0.0.1";
    c.PortTcpServeur = APort;
    c.SansChiffrement = true;
    c.Confirmes = true;
    c.AvecAuthentification = true;
    c.Identifiant = TypeLoginChiffre::Create(u"login");
    c.MotDePasse = TypeMotDePasseChiffre::Create(u"pwd");
    c.InitialiserValeursChiffrees();
    return c;
}

inline TypeParametresSmtp ParametresBoucleLocale(std::uint16_t APort,
                                                 const char16_t* AExpediteur = u"de@exemple.fr") {
    TypeParametresSmtp p;
    p.ConfigSmtp = ConfigBoucleLocale(APort);
    TypeInfoExpediteurSmtp info;
    info.NomEtAdresse = {u"Moi", AExpediteur};
    info.Confirmes = true;
    p.ComptesExpediteur.AjouterInfoExpediteur(info);
    return p;
}

// Notes every report ("succes id", "echec id", "erreur texte", traces
// apart) and whether each came on the thread that created it.
class TRappelUi : public Implements<TObjetInterfacable, ICallBackClientSmtp> {
public:
    void RecupererCourriers(TypeCourriersSmtp& ACourriers) override {
        Noter();
        ACourriers = std::exchange(AEnvoyer, {});
    }
    void TraiterTrace(const String& ATrace) override {
        Noter();
        Traces.push_back(Utf16VersUtf8(ATrace));
    }
    void TraiterErreur(const String& AErreur) override {
        Noter();
        Evenements.push_back("erreur " + Utf16VersUtf8(AErreur));
    }
    void TraiterEchecCourrierEnvoye(const String&, const TypeCourrierSmtp& ACourrier) override {
        Noter();
        Evenements.push_back("echec " + Utf16VersUtf8(ACourrier.Identifiant));
    }
    void TraiterSuccesCourrierEnvoye(const TypeCourrierSmtp& ACourrier) override {
        Noter();
        Evenements.push_back("succes " + Utf16VersUtf8(ACourrier.Identifiant));
        if (ApresSucces) ApresSucces();
    }

    TypeCourriersSmtp AEnvoyer;
    std::vector<std::string> Evenements;
    std::vector<std::string> Traces;
    int AppelsHorsThreadUi = 0;
    std::function<void()> ApresSucces;

private:
    void Noter() {
        if (std::this_thread::get_id() != FThreadUi) ++AppelsHorsThreadUi;
    }
    std::thread::id FThreadUi = std::this_thread::get_id();
};

// The asynchronous method with its send open to the tests.
class TMethodeSmtpAsyncEssai : public TMethodeSmtpAsync {
public:
    using TMethodeSmtpAsync::TMethodeSmtpAsync;
    void Executer(const RefPtr<ICallBackClientSmtp>& ACallBack, bool AAvecTraces = true) {
        EnvoyerParSmtp(ACallBack, AAvecTraces);
    }
};

inline TypeCourrierSmtp CourrierSimple(
    const char16_t* AIdentifiant, const char16_t* ADestinataire,
    const String& ADonnees = u"Subject: essai\r\n\r\ncorps\r\n") {
    TypeDestinatairesEMail d;
    d[gdeDirect].push_back({u"", ADestinataire});
    return TypeCourrierSmtp::Create(AIdentifiant, {u"Moi", u"de@exemple.fr"}, d, u"essai", false,
                                    ADonnees, u"");
}

}  // namespace vx::tests
