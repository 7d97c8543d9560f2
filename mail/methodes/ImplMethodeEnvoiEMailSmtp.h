#pragma once
// TMethodeSmtp: the base of SMTP sending methods. It turns one send into a
// TResultatEnvoiCourriersHtml and bridges the SMTP engine's callback to
// that result, the tracer and the progress display; how the engine runs
// (EnvoyerParSmtp) is left to descendants.
#include "foundation/objects/ObjetInterfacable.h"
#include "mail/html/I_MethodeEnvoiEMail.h"
#include "mail/parametres/ParametresInternet.h"
#include "mail/resultats/ImplResultatEnvoiCourriersHtml.h"
#include "mail/smtp/ClientSmtp.h"

namespace vx {

class TMethodeSmtp : public Implements<TObjetInterfacable, IMethodeEnvoiEMail> {
public:
    explicit TMethodeSmtp(const TypeParametresSmtp& AParametres);

    RefPtr<IResultat> Envoyer(TypeCourriersSmtp ACourriers, const RefPtr<ICallbackEMail>& ACallback,
                              bool APrioritaire) override;
    TypeNomEtAdresseEMail GetExpediteurEnvoi() override { return {}; }
    bool EstPrete() override { return true; }
    void DemanderInterruption(const String& /*ARaison*/) override {}
    void SetProgression(const RefPtr<IProgression>& AProgression) override {
        FProgression = AProgression;
    }
    void SetTraceur(TCustomTraceur* ATraceur) override { FTraceur = ATraceur; }

    const TypeParametresSmtp& Parametres() const { return FParametres; }

protected:
    // Runs the engine over the method's settings, reporting to ACallBack;
    // returns once the exchange is over. Without AAvecTraces, ACallBack
    // does nothing with traces: they need not reach it.
    virtual void EnvoyerParSmtp(const RefPtr<ICallBackClientSmtp>& ACallBack, bool AAvecTraces) = 0;

private:
    TypeParametresSmtp FParametres;
    RefPtr<IProgression> FProgression;
    TCustomTraceur* FTraceur = nullptr;
};

// The engine's callback of one send: hands out the mails once, and fills
// the result.
class TCallBackClientSmtpEnvoiCourriersHtml
    : public Implements<TObjetInterfacable, ICallBackClientSmtp> {
public:
    TCallBackClientSmtpEnvoiCourriersHtml(TypeCourriersSmtp ACourriers,
                                          RefPtr<TResultatEnvoiCourriersHtml> AResultat,
                                          RefPtr<IProgression> AProgression,
                                          TCustomTraceur* ATraceur);

    void RecupererCourriers(TypeCourriersSmtp& ACourriers) override;
    void TraiterTrace(const String& ATrace) override;
    void TraiterErreur(const String& AErreur) override;
    void TraiterEchecCourrierEnvoye(const String& AErreur,
                                    const TypeCourrierSmtp& ACourrier) override;
    void TraiterSuccesCourrierEnvoye(const TypeCourrierSmtp& ACourrier) override;

private:
    TypeCourriersSmtp FCourriers;
    RefPtr<TResultatEnvoiCourriersHtml> FResultat;
    RefPtr<IProgression> FProgression;
    TCustomTraceur* FTraceur;
};

}  // namespace vx
