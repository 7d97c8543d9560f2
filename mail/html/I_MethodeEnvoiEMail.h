#pragma once
// A way of sending mails already converted for SMTP (this workstation's
// SMTP client, a server's service...). A batch hands it its progress
// display and tracer, then the mails; the method answers with the send's
// result, exchange failures included.
#include "foundation/core/Interface.h"
#include "foundation/progression/IProgression.h"
#include "foundation/traces/Trace.h"
#include "foundation/values/Type_NomEtAdresseEMail.h"
#include "invocation/erreurs/IResultat.h"
#include "mail/html/I_CallbackEMail.h"
#include "mail/smtp/Type_CourrierSmtp.h"

namespace vx {

class IMethodeEnvoiEMail : public IInterface {
public:
    static constexpr TGUID IID = Guid("{FFE91A49-CAE6-40B0-9B7D-AE6BBDB2EC1A}");

    // Sends the mails and returns the result; ACallback (may be empty) is
    // told the same result once the send is over. Failures before any
    // exchange (settings, name resolution) may raise. The mails are taken
    // by value: a caller done with them moves them in, and a batch of
    // large mails is then never copied on its way to the engine.
    virtual RefPtr<IResultat> Envoyer(TypeCourriersSmtp ACourriers,
                                      const RefPtr<ICallbackEMail>& ACallback,
                                      bool APrioritaire) = 0;
    // A sender identity the method imposes; empty name and address when
    // it imposes none.
    virtual TypeNomEtAdresseEMail GetExpediteurEnvoi() = 0;
    // The method can send.
    virtual bool EstPrete() = 0;
    // Asks a running send to stop; any thread.
    virtual void DemanderInterruption(const String& ARaison) = 0;
    // For the next send; both optional, the tracer not owned.
    virtual void SetProgression(const RefPtr<IProgression>& AProgression) = 0;
    virtual void SetTraceur(TCustomTraceur* ATraceur) = 0;
};

}  // namespace vx
