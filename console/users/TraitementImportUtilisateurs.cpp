#include "console/users/TraitementImportUtilisateurs.h"

#include "ui/controls/saisies/ComboSkin.h"

namespace vx {

void TTraitementImportUtilisateurs::RemplirVersions(TVXComboBox& ACombo) {
    ACombo.Clear();
    // Only the numbers ChoisirVersion finds again: an entry it could not
    // read back would recover from no version at all.
    for (std::uint32_t m = FInformation->GetVersion().VersionMajeure();
         m >= kPlusAncienneVersion && ACombo.Count() < kNombreVersionsProposees; --m)
        if (EstVersionRecuperable(m)) ACombo.Add(FInformation->GetTexteAnneeVersion(m));
    // The version before the current one: the usual source of a recovery.
    if (ACombo.Count() > 0) ACombo.SetItemIndex(ACombo.Count() > 1 ? 1 : 0);
}

void TTraitementImportUtilisateurs::ChoisirVersion(const String& ATexte) {
    FTexteVersion = ATexte;
    for (std::uint32_t m = FInformation->GetVersion().VersionMajeure(); m >= kPlusAncienneVersion;
         --m)
        if (EstVersionRecuperable(m) && FInformation->GetTexteAnneeVersion(m) == ATexte) {
            FVersion = m;
            return;
        }
}

}  // namespace vx
