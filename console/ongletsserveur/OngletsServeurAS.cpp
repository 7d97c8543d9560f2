/*
 * Registers, for the web server's entities, how to make the frame factories of the update and
 * journal tabs. Each lambda receives the entity it serves and passes on its address, so the entity
 * must outlive the factory made for it.
 */
#include "console/ongletsserveur/OngletsServeurAS.h"

#include "console/ongletsserveur/FrameConfigMajAS.h"
#include "console/ongletsserveur/FrameJournalDesEvenementsAS.h"
#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"
#include "console/serveurhttp/entite/RecensementServeurHttp.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"

namespace vx {

void InscrireOngletsMajEtJournalServeurHttp() {
    RecensementServeurHttp::DefinirCadre(
        CadreServeurHttp::MiseAJour, [](TGestionServeurAdministreServeurHttpOV& AEntite) {
            return RefPtr<IInstanciateurFrameAS>(Creer<TInstanciateurConfigMajAS>(&AEntite));
        });
    // The journal's support request goes out through the program's HTTP
    // sessions, when it has some.
    RecensementServeurHttp::DefinirCadre(
        CadreServeurHttp::Journal, [](TGestionServeurAdministreServeurHttpOV& AEntite) {
            // The sessions are looked up each time a factory is made, not at registration, so
            // sessions added to the dictionary after this function has run are still found.
            RefPtr<ISessionsClientsHttp> sessions;
            TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(sessions);
            return RefPtr<IInstanciateurFrameAS>(Creer<TInstanciateurJournalDesEvenements>(
                &AEntite, sessions, AEntite.Attente(), kMasqueJournalServeur));
        });
}

}  // namespace vx
