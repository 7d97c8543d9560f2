/*
 * A single constant table, indexed by button value, gives each standard button its caption
 * resource and its modal result. The caption and result lookups both reach it through one
 * bounds-checked accessor, and the test for shared results builds on the result lookup.
 */
#include "ui/forms/dialogues/BoutonsDialogue.h"

#include <array>

#include "foundation/text/ChainesStd.h"

namespace vx {

namespace {

struct TDescriptionBouton {
    const ChaineRessource* Libelle;  // nullptr: no caption
    TModalResult Resultat;
};

// One line per value of TVXBDBouton, in its order.
const std::array<TDescriptionBouton, kNombreBoutonsDialogue>& Descriptions() {
    // The position is the key: a row out of place gives its button another one's caption and
    // result, and a row missing at the end compiles, leaving an empty entry.
    static const std::array<TDescriptionBouton, kNombreBoutonsDialogue> table{{
        {nullptr, mrNone},
        {&VXBoiteDeDialogue_RS_Oui, mrYes},
        {&ChainesStd_RS_OuiTous, mrYesToAll},
        {&VXBoiteDeDialogue_RS_Non, mrNo},
        {&ChainesStd_RS_NonTous, mrNoToAll},
        {&ChainesStd_RS_Annuler, mrCancel},
        {&ChainesStd_RS_Valider, mrOk},
        {&ChainesStd_RS_Reessayer, mrRetry},
        {&ChainesStd_RS_VoirDonnees, mrOk},
        {&ChainesStd_RS_ExtraireDonnees, mrOk},
        {&VXBoiteDeDialogue_RS_Fermer, mrOk},
        {&ChainesStd_RS_Creer, mrNone},
        {&ChainesStd_RS_Interrompre, mrNone},
        {&ChainesStd_RS_Exporter, mrOk},
        {&ChainesStd_RS_RappErr, mrOk},
        {&ChainesStd_RS_ConfirmerSuppression, mrYes},
        {nullptr, mrNone},
    }};
    return table;
}

const TDescriptionBouton* Description(TVXBDBouton ABouton) {
    const auto n = static_cast<std::size_t>(ABouton);
    return n < Descriptions().size() ? &Descriptions()[n] : nullptr;
}

}  // namespace

String LibelleBouton(TVXBDBouton ABouton) {
    const TDescriptionBouton* d = Description(ABouton);
    return d && d->Libelle ? ChargerChaineRessource(*d->Libelle) : String();
}

TModalResult BoutonVersModalResult(TVXBDBouton ABouton) {
    const TDescriptionBouton* d = Description(ABouton);
    return d ? d->Resultat : mrNone;
}

bool BoutonsAResultatCommun(TVXBDBoutons ABoutons) {
    // Indexed by modal result, so each result in the table must stay below 32.
    std::array<bool, 32> vus{};
    for (int n = VXBYes; n < kNombreBoutonsDialogue; ++n) {
        const auto b = static_cast<TVXBDBouton>(n);
        if (!ABoutons.Contient(b)) continue;
        const TModalResult r = BoutonVersModalResult(b);
        if (r == mrNone) continue;
        // {VXBOK, VXBFermer} stops here: VXBOK marks mrOk and VXBFermer finds it marked.
        // {VXBCreer, VXBInterrompre} never gets here, as both answer mrNone.
        if (vus[static_cast<std::size_t>(r)]) return true;
        vus[static_cast<std::size_t>(r)] = true;
    }
    return false;
}

}  // namespace vx
