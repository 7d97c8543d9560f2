#include "ui/forms/json/MonsieurFicheRessources.h"

#include <memory>

#include "foundation/json/JSONUtilitaire.h"
#include "foundation/streams/RegistreRessources.h"
#include "foundation/traces/SortieDebogueur.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"
#include "ui/forms/json/VXCadreTraductionEditeur.h"
#include "ui/forms/utilitaires/ControlsUtils.h"

namespace vx {

int TMonsieurFicheRessources::EditerTexteAide(const String& AClef) {
    if (AClef.empty()) return 0;
    try {
        const std::unique_ptr<TVXTraductionEditeur> editeur(
            new TVXTraductionEditeur(VXControlsUtils::ProprietairePremierPlan()));
        editeur->Charger(AClef);
        TVXCustomBoiteDeDialogue* boite = editeur->BoiteDialogue();
        if (!boite) return 0;
        boite->Afficher(true);
        return boite->BoutonVersModalResult(boite->BoutonClique());
    } catch (const std::exception& e) {
        // A help sheet that cannot be shown must not break the window that
        // asked for it: the asker only learns that nothing was chosen.
        TracerDansDebogueur(u"Fiche d'aide %0:s : %1:s",
                            {AClef, MessageDException(std::current_exception())});
        return 0;
    }
}

namespace {

template <class Texte>
String TitreDuTexte(const Texte& ATexte) {
    String titre;
    if (ATexte.empty()) return titre;
    const std::unique_ptr<TJSONObject> json = TJSONUtilitaire::Parse(ATexte);
    TJSONUtilitaire::GetString(json.get(), u"titre", titre, -1);
    return titre;
}

}  // namespace

String TitreDeFiche(StringView ATexte) {
    return TitreDuTexte(ATexte);
}

String TitreDeFiche(std::span<const Octet> AUtf8) {
    return TitreDuTexte(AUtf8);
}

String TMonsieurFicheRessources::GetTitreTexteAide(const String& AClef) {
    TDonneesRessource donnees;
    if (AClef.empty() || !RegistreRessources::Trouver(RT_HTML, AClef, donnees)) return {};
    return TitreDeFiche(donnees.Vue);
}

void InscrireMonsieurFicheRessources() {
    InscrireServiceFiches<TMonsieurFicheRessources>();
}

void RetirerMonsieurFicheRessources() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
}

}  // namespace vx
