#include "app/demo/VitrineDialoguesJson.h"

#include <string_view>

#include "foundation/streams/RegistreRessources.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"
#include "ui/forms/json/VXCadreTraductionEditeur.h"
#include "ui/forms/utilitaires/ControlsUtils.h"

namespace vx {

namespace {

constexpr std::string_view kFicheSauvegarde =
    R"({"html":{"_T":23,"V":"<p><b>Sauvegarde automatique de la base</b></p>)"
    R"(<p>Chaque nuit, \u00e0 2 h, le serveur copie la base dans le dossier de sauvegarde :</p>)"
    R"(<ul><li>les fiches des \u00e9l\u00e8ves et des professeurs ;</li>)"
    R"(<li>les emplois du temps et les salles ;</li>)"
    R"(<li>les r\u00e9glages de publication.</li></ul>)"
    R"(<p>Les sept derni\u00e8res copies sont gard\u00e9es. Pour en restaurer une, )"
    R"(consultez <a href='https://aide.exemple.fr/sauvegardes'>l'aide en ligne</a>.</p>"},)"
    R"("titre":"Aide - Sauvegarde automatique","type":4,"width":460,"height":0,)"
    R"("boutons":{"_T":18,"V":"1024"}})";

const TInscriptionRessource gFicheSauvegarde(
    RT_HTML, u"VITRINE_AIDE_SAUVEGARDE",
    std::span<const Octet>(reinterpret_cast<const Octet*>(kFicheSauvegarde.data()),
                           kFicheSauvegarde.size()));

}  // namespace

TCustomForm* CreerVitrineFicheJson(TComponent* AOwner) {
    auto* editeur =
        new TVXTraductionEditeur(AOwner ? AOwner : VXControlsUtils::ProprietairePremierPlan());
    editeur->Charger(u"VITRINE_AIDE_SAUVEGARDE");
    return editeur->BoiteDialogue();
}

}  // namespace vx
