#include "testing/serveur_essai/serveurhttp/EchecsServeurHttpEssai.h"

#include "foundation/core/Exception.h"
#include "invocation/erreurs/ExceptionSerialisable.h"

namespace vx::essai {

void TEchecsServeurHttpEssai::Armer(const String& AMethode, const String& AMessage,
                                    const String& ATitre) {
    if (AMessage.empty()) throw Exception(u"Message d'échec vide pour " + AMethode);
    // "Service.Method" names one service's method where two services share
    // a method's name (their GetInfos).
    bool connue = false;
    for (const PTypeInfo service : FServices)
        for (const TMethodeInterface& methode : service->Methodes)
            connue =
                connue || methode.Nom == AMethode || service->Nom + u"." + methode.Nom == AMethode;
    // A misspelt name would wait for a call that never comes.
    if (!connue) throw Exception(u"Méthode inconnue du serveur web : " + AMethode);
    FEchecs[AMethode] = Echec{AMessage, ATitre};
}

void TEchecsServeurHttpEssai::Verifier(StringView AMethode) {
    const auto echec = FEchecs.find(AMethode);
    if (echec == FEchecs.end()) return;
    const Echec e = std::move(echec->second);
    FEchecs.erase(echec);
    if (e.Titre.empty()) throw EExceptionSerialisable(e.Message);
    throw EExceptionSerialisableAvecTitre(e.Message, e.Titre);
}

}  // namespace vx::essai
