#pragma once
// What a batch's tests hand to EnvoyerTout: a sending method that records
// every call and answers with a result chosen by the test, a converter that
// turns the mails as the standard one does (one date for the batch, the
// mail's text for the given identity, then the mail emptied), and a
// callback that notes the results it is told.
#include <vector>

#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/erreurs/Resultat.h"
#include "mail/html/CourrierHtml.h"
#include "mail/html/I_CallbackEMail.h"
#include "mail/html/I_ConvertisseurEMail.h"
#include "mail/html/I_MethodeEnvoiEMail.h"

namespace vx::tests {

class TMethodeEnregistreuse : public Implements<TObjetInterfacable, IMethodeEnvoiEMail> {
public:
    struct Envoi {
        TypeCourriersSmtp Courriers;
        RefPtr<ICallbackEMail> Callback;
        bool Prioritaire = false;
        RefPtr<IProgression> Progression;
        TCustomTraceur* Traceur = nullptr;
    };

    explicit TMethodeEnregistreuse(bool APrete = true) : FPrete(APrete) {}

    RefPtr<IResultat> Envoyer(TypeCourriersSmtp ACourriers, const RefPtr<ICallbackEMail>& ACallback,
                              bool APrioritaire) override {
        Envois.push_back({std::move(ACourriers), ACallback, APrioritaire, FProgression, FTraceur});
        if (ACallback) ACallback->SurFinEnvoi(Reponse);
        return Reponse;
    }
    TypeNomEtAdresseEMail GetExpediteurEnvoi() override { return Expediteur; }
    bool EstPrete() override {
        ++QuestionsPrete;
        return FPrete;
    }
    void DemanderInterruption(const String& ARaison) override { Interruptions.push_back(ARaison); }
    void SetProgression(const RefPtr<IProgression>& AProgression) override {
        FProgression = AProgression;
    }
    void SetTraceur(TCustomTraceur* ATraceur) override { FTraceur = ATraceur; }

    std::vector<Envoi> Envois;
    std::vector<String> Interruptions;
    int QuestionsPrete = 0;
    TypeNomEtAdresseEMail Expediteur;
    RefPtr<IResultat> Reponse{Creer<TResultat>()};

private:
    bool FPrete;
    RefPtr<IProgression> FProgression;
    TCustomTraceur* FTraceur = nullptr;
};

class TConvertisseurEssai : public Implements<TObjetInterfacable, IConvertisseurEMail> {
public:
    explicit TConvertisseurEssai(TypeInfoExpediteurSmtp AInfo) : FInfo(std::move(AInfo)) {}

    TypeCourriersSmtp ConvertirCourriers(const TCourriersHtml& ACourriers,
                                         const TypeNomEtAdresseEMail& AExpediteurMethode,
                                         bool AInhiberCopieCourrier) override {
        ExpediteursMethode.push_back(AExpediteurMethode);
        Inhibitions.push_back(AInhiberCopieCourrier);
        TypeCourriersSmtp r;
        for (TCourrierHtml* c : ACourriers) {
            c->Finaliser(Date);
            r.push_back(TypeCourrierSmtp::Create(
                c->Identifiant(), FInfo.NomEtAdresse, c->Destinataires(), c->Objet(),
                c->AvecAttachement(), c->EntetesEtContenu(FInfo), u""));
            c->Vider();
        }
        return r;
    }

    String Date = u"Sun, 05 Jan 2025 14:02:11 +0100";
    std::vector<TypeNomEtAdresseEMail> ExpediteursMethode;
    std::vector<bool> Inhibitions;

private:
    TypeInfoExpediteurSmtp FInfo;
};

class TCallbackEnregistreur : public Implements<TObjetInterfacable, ICallbackEMail> {
public:
    void SurFinEnvoi(const RefPtr<IResultat>& AResultat) override {
        Resultats.push_back(AResultat);
    }
    std::vector<RefPtr<IResultat>> Resultats;
};

}  // namespace vx::tests
