#include "users/sessions/DescriptionServiceASAuthentification.h"

#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/trames/Autorisations.h"
#include "users/sessions/ServiceAS_Authentification.vxd.h"

namespace vx {

namespace {

constexpr std::int32_t kAutorisationsAvantLogin =
    AUT_SANS_CONTROLE_ACCES | AUT_SANS_DONNEES_ANNEXES;

}  // namespace

RefPtr<IInfoServiceInvocable> DescriptionServiceASAuthentification() {
    RefPtr<TInfoServiceInvocableAuto> description =
        Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceASAuthentification());
    for (const char16_t* methode :
         {u"AuthentificationNecessaire", u"InitialiserLogin", u"IdentifierUtilisateur",
          u"AuthentifierUtilisateur", u"BaseUtilisateursPrete"})
        description->GetMethodeParNom(methode)->AutorisationsSpeciales = kAutorisationsAvantLogin;
    return RefPtr<IInfoServiceInvocable>(description.get());
}

}  // namespace vx
