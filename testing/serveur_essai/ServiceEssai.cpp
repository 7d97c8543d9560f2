#include "testing/serveur_essai/ServiceEssai.h"

#include <algorithm>

#include "foundation/core/Exception.h"
#include "foundation/text/ConversionsTexte.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/callbacks/SerialisateurParametreCallback.h"
#include "invocation/erreurs/Erreur.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "invocation/erreurs/ExceptionSerialisable.h"

namespace vx::essai {
namespace {

// Ends a wait only when the application stops.
class TConditionArret : public Implements<TObjetInterfacable, IConditionFinDAttente> {
public:
    bool AttenteTerminee(bool AArretEnCours, bool) override { return AArretEnCours; }
};

}  // namespace

String TServiceEssai::Echo(const String& ATexte, std::int32_t AEntier, double AReel,
                           std::int64_t& AGrand, TypeEssaiFiche& AFiche) {
    AFiche = {AEntier, ATexte, {AEntier}, AReel};
    AGrand *= 2;
    // By characters: a surrogate pair stays in its order.
    String inverse = ATexte;
    std::reverse(inverse.begin(), inverse.end());
    for (std::size_t i = 0; i + 1 < inverse.size(); ++i)
        if (inverse[i] >= 0xDC00 && inverse[i] <= 0xDFFF && inverse[i + 1] >= 0xD800 &&
            inverse[i + 1] <= 0xDBFF) {
            std::swap(inverse[i], inverse[i + 1]);
            ++i;
        }
    return inverse;
}

TypeEssaiFiche TServiceEssai::EchoFiche(const TypeEssaiFiche& AFiche,
                                        const std::vector<std::int32_t>& AListe) {
    TypeEssaiFiche r = AFiche;
    r.Age += 1;
    r.Notes.insert(r.Notes.end(), AListe.begin(), AListe.end());
    return r;
}

void TServiceEssai::LeverSerialisable(const String& AMessage) {
    throw EExceptionSerialisableAvecTitre(AMessage, u"Serveur d'essai");
}

// A class that does not travel: the client gets it made serialisable, with
// its original class name.
void TServiceEssai::LeverOrdinaire(const String& AMessage) {
    throw EConvertError(AMessage);
}

void TServiceEssai::LeverErreur(const String& AMessage, std::int32_t ANombreDetails) {
    RefPtr<IResultat> racine(Creer<TErreur>(AMessage));
    RefPtr<IResultat> dernier;
    for (std::int32_t i = 1; i <= ANombreDetails; ++i) {
        dernier = RefPtr<IResultat>(Creer<TErreur>(u"détail " + IntToStr(i)));
        racine->AjouterResultat(dernier.get());
    }
    if (dernier) dernier->AjouterResultat(RefPtr<IResultat>(Creer<TErreur>(u"cause")).get());
    throw EResultat(racine);
}

void TServiceEssai::Silence() {
    RefPtr<TConditionArret> condition(Creer<TConditionArret>());
    FAttente->Attendre(condition.get(), 0);
}

}  // namespace vx::essai

namespace vx::essai {

void TServiceEssai::Rappeler(const RefPtr<IRappelServeurEssai>& ARappel, std::int32_t ANombre,
                             const String& ATexte) {
    for (std::int32_t i = 1; i <= ANombre; ++i) ARappel->Recevoir(i, ATexte);
}

void TServiceEssai::Notifier(std::int32_t ANombre, const String& ATexte) {
    if (!FNotifications) return;
    RefPtr<INotificationsServeurEssai> diffuseur =
        FNotifications->GetDiffuseur<INotificationsServeurEssai>();
    for (std::int32_t i = 1; i <= ANombre; ++i) diffuseur->Annoncer(i, ATexte);
}

RefPtr<IInfoServiceInvocable> DescriptionServiceEssai() {
    RefPtr<TInfoServiceInvocableAuto> info =
        Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceEssai());
    info->GetMethodeParNom(u"Rappeler")
        ->GetParametre(0)
        ->SetSerialisateur(RefPtr<ISerialisateurParametre>(Creer<TSerialisateurParametreCallback>(
            IRappelServeurEssai::IID,
            RefPtr<IInfoServiceInvocable>(
                Creer<TInfoServiceInvocableAuto>(TypeInfo_IRappelServeurEssai())))));
    return RefPtr<IInfoServiceInvocable>(info.get());
}

}  // namespace vx::essai
