/*
 * Serves a fixed list of displays, built anew for each GetInfos, so nothing a client does to its
 * copy reaches the next reader.
 */
#include "testing/serveur_essai/serveurhttp/PanneauxLumineuxEssai.h"

#include "testing/serveur_essai/serveur/ProxiesServeurEssai.h"

namespace vx::essai {

TypeTableauInfosPanneauxLumineux PanneauxLumineuxEssai() {
    return {
        {u"Salle des professeurs", u"profs", true},
        {u"hall", u"Hall-2", true},
        {u"Accueil", u"a b&c", true},
        {u"Hall", u"hall-1", false},
        {u"Cafétéria", u"cafet", false},
    };
}

void TPanneauxLumineuxEssai::GetInfos(TypeTableauInfosPanneauxLumineux& AInfosPanneaux) {
    // Asked before the assignment, so a refused call leaves AInfosPanneaux as the caller passed
    // it.
    FEchecs->Verifier(u"IServiceASPanneauxLumineux.GetInfos");
    AInfosPanneaux = PanneauxLumineuxEssai();
}

void TPanneauxLumineuxEssai::Servir(TListeProxiesServicesInvocables& AProxies) {
    ServirServiceEssai(AProxies, TypeInfo_IServiceASPanneauxLumineux(),
                       RefPtr<IInterface>(static_cast<IServiceASPanneauxLumineux*>(this)));
}

}  // namespace vx::essai
