#include "ui/controls/colonnes/DescriptifColonne.h"

#include <algorithm>

#include "foundation/text/Format.h"

namespace vx {

namespace {

String Joindre(const String& APremier, const String& ASecond) {
    return Format(u"%s / %s", {APremier, ASecond});
}

}  // namespace

TypeDescriptifColonne TypeDescriptifColonne::Create(StringView ANom, StringView ALibelleCourt,
                                                    StringView ALibelleLong, StringView AHint,
                                                    bool AVisible, bool AToujoursVisible,
                                                    bool AFixe, int ARang, int AIndexSurcolonne) {
    TypeDescriptifColonne c;
    c.Nom = String(ANom);
    c.LibelleCourt = String(ALibelleCourt);
    c.LibelleLong = String(ALibelleLong);
    c.Hint = String(AHint);
    c.Visible = AVisible;
    c.ToujoursVisible = AToujoursVisible;
    c.Fixe = AFixe;
    c.Rang = ARang;
    c.IndexSurcolonne = AIndexSurcolonne;
    return c;
}

TypeDescriptifColonne TypeDescriptifColonne::CreateSurcol(
    StringView ALibelle, const TypeDescriptifColonne& APremiereSouscolonne) {
    TypeDescriptifColonne c;
    c.Nom = Format(u"Surcol_%d", {APremiereSouscolonne.IndexSurcolonne});
    c.LibelleCourt = String(ALibelle);
    c.LibelleLong = String(ALibelle);
    c.Hint = APremiereSouscolonne.Hint;
    c.Visible = APremiereSouscolonne.Visible;
    c.ToujoursVisible = APremiereSouscolonne.ToujoursVisible;
    c.Fixe = APremiereSouscolonne.Fixe;
    c.Cumulable = APremiereSouscolonne.Cumulable;
    c.Cumulee = APremiereSouscolonne.Cumulee;
    c.Rang = APremiereSouscolonne.Rang;
    c.IndexSurcolonne = APremiereSouscolonne.IndexSurcolonne;
    c.Souscolonnes.push_back(APremiereSouscolonne);
    return c;
}

void TypeDescriptifColonne::AjouterSouscolonne(const TypeDescriptifColonne& ASouscolonne) {
    if (EstAutogen) {
        Nom = Joindre(Nom, ASouscolonne.Nom);
        LibelleCourt = Joindre(LibelleCourt, ASouscolonne.LibelleCourt);
        LibelleLong = Joindre(LibelleLong, ASouscolonne.LibelleLong);
    }
    Hint = Joindre(Hint, ASouscolonne.Hint);
    Visible = Visible || ASouscolonne.Visible;
    ToujoursVisible = ToujoursVisible || ASouscolonne.ToujoursVisible;
    Fixe = Fixe || ASouscolonne.Fixe;
    Cumulable = Cumulable || ASouscolonne.Cumulable;
    Cumulee = Cumulee || ASouscolonne.Cumulee;
    Souscolonnes.push_back(ASouscolonne);
}

void TUtilitaireDescriptifColonne::Trier(std::span<TypeDescriptifColonne> ADescriptifs) {
    if (ADescriptifs.size() < 2) return;
    std::sort(ADescriptifs.begin(), ADescriptifs.end(),
              [](const TypeDescriptifColonne& A, const TypeDescriptifColonne& B) {
                  if (A.FixedRight != B.FixedRight) return !A.FixedRight;
                  if (A.Rang != B.Rang) return A.Rang < B.Rang;
                  return A.Visible && !B.Visible;
              });
}

}  // namespace vx
