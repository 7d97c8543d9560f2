#pragma once
// A web-server entity of the showcases: named "Lycée Jean Moulin", on a
// pipe of this machine that nobody serves, its waits on the main loop.
//
//   TEntiteServeurHttpVitrine serveur(u"VitrineSecurite", u"{…}");
//   CreerCadre<TFrameParametresSecuriteAS>(this, serveur.Entite.get(), false);

#include <QTemporaryDir>

#include "application/traitements/GestionTraitementDiffere.h"
#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"
#include "foundation/services/I_Attente.h"

namespace vx {

struct TEntiteServeurHttpVitrine {
    // ATube: the pipe's name; AIdentifiant: the entity's GUID.
    TEntiteServeurHttpVitrine(const char16_t* ATube, const char16_t* AIdentifiant);

    // The pipe's folder.
    QTemporaryDir Dossier;
    RefPtr<IAttente> Attente;
    RefPtr<TGestionTraitementDiffere> Traitements = Creer<TGestionTraitementDiffere>();
    RefPtr<TGestionServeurAdministreServeurHttpOV> Entite;
};

}  // namespace vx
