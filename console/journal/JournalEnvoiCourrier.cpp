/*
 * Works out the title and category filter for the e-mail sending journal, then hands them with a
 * new source to the shared journal dialog.
 */
#include "console/journal/JournalEnvoiCourrier.h"

#include "console/journal/FrameJournalDesEvenements.h"
#include "database/netbase/EtatClavier.h"
#include "foundation/text/Format.h"
#include "mail/journal/SourceJournalEnvoiCourrier.h"

namespace vx {

TypeOuvertureJournalEnvoiCourrier OuvertureJournalEnvoiCourrier(
    IInformationApplication* AInformation) {
    TypeOuvertureJournalEnvoiCourrier ouverture;
    ouverture.Titre = Format(ChargerChaineRessource(JournalEnvoiCourrier_RS_Titre_S),
                             {AInformation ? AInformation->GetNom() : String()});
    IEtatClavier& clavier = EtatClavier::Courant();
    // Left empty, Categories filters nothing, so holding both keys shows every entry; Shift alone
    // or Ctrl alone still gives the two categories.
    if (!(clavier.ShiftEnfonce() && clavier.ControleEnfonce()))
        ouverture.Categories = {u"HIST", u"SECURITE"};
    return ouverture;
}

void AfficherJournalEnvoiCourrier(RefPtr<IInformationApplication> AInformation,
                                  RefPtr<ISessionsClientsHttp> ASessionsHttp,
                                  RefPtr<IAttente> AAttente) {
    // Must come before the next call, which moves AInformation away while the title still needs
    // its name.
    TypeOuvertureJournalEnvoiCourrier ouverture = OuvertureJournalEnvoiCourrier(AInformation.get());
    AfficherJournalEvenements(
        ouverture.Titre,
        RefPtr<ISourceJournalEvenements>(Creer<TSourceJournalEvenementEnvoiCourrier>()),
        std::move(ouverture.Categories), std::move(AInformation), std::move(ASessionsHttp),
        std::move(AAttente));
}

}  // namespace vx
