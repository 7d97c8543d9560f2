// The selection list's column layouts, saved in and loaded from the layout
// store the screen gives (none: nothing is saved, nothing is loaded).

#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

std::uint8_t TListeSelec::GetOptionsDisposition() const {
    // What the grid lets the user change: the order (and the shown
    // columns with the key button), the widths, the sort keys.
    std::uint8_t options = 0;
    if (ListeChoix->AvecBoutonCle())
        options = 5;
    else if (ListeChoix->Options().Contient(goColMoving))
        options = 1;
    if (ListeChoix->Options().Contient(goColSizing)) options |= 2;
    if (FColonneTri1 >= 0) options |= 0x20;
    return options;
}

void TListeSelec::EnregistrerDisposition() {
    if (!FPersistanceColonnes) return;
    FMoteurListe->SauverColonnes(*FPersistanceColonnes, GetOptionsDisposition());
}

bool TListeSelec::ChargerDisposition() {
    if (!FPersistanceColonnes) return false;
    const std::int32_t nombreTris = ListeChoix->NombreTris();
    const bool chargee =
        ListeChoix->ChargerColonnes(*FPersistanceColonnes, GetOptionsDisposition());
    if (chargee) RelireOrdreColonnes(AOption(cSelecAvecColonnesManuelles));
    if (FColonneTri1 >= 0) {
        if (ListeChoix->NombreTris() == nombreTris) {
            FColonneTri1 = GetNumeroColonneParNom(ListeChoix->GetNomColonneTri(1));
            FColonneTri2 = GetNumeroColonneParNom(ListeChoix->GetNomColonneTri(2));
        } else {
            ListeChoix->SetNombreTris(nombreTris);
        }
        if (FContenu) FContenu->SetColonnesTri(nullptr, FColonneTri1, FColonneTri2);
        AfficherColonnesTri();
    }
    return chargee;
}

bool TListeSelec::AvecColonneCoche() const {
    return AOption(cSelecAvecCheck) && ListeChoix->GetRangColonneParNom(u"Check") > 0;
}

void TListeSelec::RelireOrdreColonnes(bool AAvecLargeurs) {
    FColonnes.Clear();
    FColonnesAffichees.Clear();
    const bool coche = AvecColonneCoche();
    if (coche) ListeChoix->SetRangColonneParNom(u"Check", 1);
    // The declared columns follow the check column in the grid's order of
    // all its columns, shown or not.
    const auto declarees = static_cast<std::int32_t>(FLargeursColonnes.size());
    const std::int32_t premier = coche ? 2 : 1;
    for (std::int32_t rang = premier; rang < premier + declarees; ++rang) {
        const std::int32_t numero = ListeChoix->GetNumeroColonneParRang(rang);
        if (numero < 0) break;
        const std::int32_t colonne = GetNumeroColonneParNom(ListeChoix->GetNomColonne(numero));
        if (colonne < 0) continue;  // not one of the list's columns
        FColonnes.Append(colonne);
        if (!ListeChoix->EstColonneVisible(numero)) continue;
        FColonnesAffichees.Append(colonne);
        if (AAvecLargeurs) FLargeursCourantes[colonne] = ListeChoix->GetLargeurColonne(numero);
    }
}

}  // namespace vx
