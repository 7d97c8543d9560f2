// The texts of the administered server's showcase window, from a server of
// the showcase's own: apart from the window, whose HTML viewer cannot be
// declared beside the entity's tab control in one file.

#include "app/demo/TextesVitrineServeur.h"

#include <memory>

#include "app/demo/ServeurVitrine.h"

namespace vx {

TTextesVitrineServeur TextesVitrineServeur() {
    RefPtr<TServeurVitrine> serveur = Creer<TServeurVitrine>();
    serveur->SetIdentifiant(u"{5D0B1C66-77A8-4E39-9C1A-2B3C4D5E6F70}");
    serveur->SetNom(u"Lycée des Acacias");
    TTextesVitrineServeur r;
    r.Nom = serveur->Nom();
    struct Cas {
        std::uint8_t Etat;
        bool Local;
    };
    for (const Cas& c :
         {Cas{kEtatServeurInaccessible, true}, Cas{kEtatServeurInaccessibleServiceInstalle, false},
          Cas{kEtatServeurArrete, false}, Cas{kEtatServeurEnService, false}}) {
        serveur->EtatVitrine = c.Etat;
        serveur->SetEstLocal(c.Local);
        TTextesVitrineServeur::TEtat e;
        serveur->GetDiodeEtLibelleEtat(e.Diode, e.Texte);
        e.Local = c.Local;
        e.Rouge = e.Diode == kDiodeRouge;
        r.Etats.push_back(e);
    }
    serveur->SetEstLocal(false);
    r.PageErreur = serveur->GetMessageErreurConnexion();
    return r;
}

}  // namespace vx
