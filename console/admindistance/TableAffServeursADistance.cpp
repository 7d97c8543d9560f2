/*
 * Turns the entries of the server list into grid rows and supplies their cell texts, sort order
 * and lasting numbers. Configurer refills the table through AjouterOuModifierServeurADistance,
 * which builds each row with LigneDe. Two maps, each the inverse of the other, tie identifiers to
 * numbers; a refill does not clear them, so an entry keeps its number.
 */
#include "console/admindistance/TableAffServeursADistance.h"

#include "foundation/text/Collation.h"
#include "foundation/text/ConversionsTexte.h"

namespace vx {

namespace {

int Signe(int A) {
    return A < 0 ? -1 : A > 0 ? 1 : 0;
}

// Signe reduces the result to -1, 0 or 1, whatever the size of the value the locale comparison
// returns.
int ComparerTextesSansCasse(const String& A, const String& B) {
    return Signe(
        ComparerSelonLocale(A, B, TOptionsComparaison{TOptionComparaison::ocIgnorerCasse}));
}

}  // namespace

TTableAffServeurADistance::TTableAffServeurADistance()
    : TTableAff(u"FValeurTri", u"", u"", u"", u"", {u"IdentifiantUnique"}) {}

TypeAffServeurADistance TTableAffServeurADistance::LigneDe(
    const TypeServeurAdministreADistance& AServeur) {
    TypeAffServeurADistance ligne{};
    ligne.Nom = AServeur.Nom;
    ligne.NomDomaine = AServeur.AdresseServeur;
    ligne.Port = AServeur.PortServeur;
    ligne.Description = AServeur.Description;
    ligne.IdentifiantUnique = AServeur.Identifiant;
    return ligne;
}

void TTableAffServeurADistance::Configurer(IListeServeursAdministresADistance& AListe) {
    XiAff()->Vider();
    for (const TypeServeurAdministreADistance& serveur : AListe.GetServeurs())
        AjouterOuModifierServeurADistance(0, serveur);
}

std::uint32_t TTableAffServeurADistance::AjouterOuModifierServeurADistance(
    std::uint32_t ANumero, const TypeServeurAdministreADistance& AServeur) {
    TypeAffServeurADistance ligne = LigneDe(AServeur);
    if (ANumero != 0) {
        // LigneDe does not set FValeurTri, so the stored value is carried over; otherwise the
        // modification would reset it.
        ligne.FValeurTri = XiAff()->LireExistant(ANumero).FValeurTri;
        XiAff()->Modifier(ANumero, ligne);
        return ANumero;
    }
    return XiAff()->Ajouter(ligne);
}

String TTableAffServeurADistance::GetTexteChampStd(std::uint32_t,
                                                   const TypeAffServeurADistance& AContenu,
                                                   std::int32_t ACol) {
    switch (ACol) {
        case kColonneNomServeurADistance:
            return AContenu.Nom;
        case kColonneNomDomaineServeurADistance:
            return AContenu.NomDomaine;
        case kColonnePortServeurADistance:
            // Port 0 counts as not given and shows an empty cell.
            return AContenu.Port == 0 ? String() : IntToStr(AContenu.Port);
        case kColonneDescriptionServeurADistance:
            return AContenu.Description;
        default:
            return {};
    }
}

int TTableAffServeurADistance::ComparerArticles(const TypeAffServeurADistance& A,
                                                const TypeAffServeurADistance& B,
                                                std::int32_t ACol) {
    switch (ACol) {
        case kColonneNomDomaineServeurADistance:
            return ComparerTextesSansCasse(A.NomDomaine, B.NomDomaine);
        case kColonnePortServeurADistance:
            return A.Port < B.Port ? -1 : A.Port > B.Port ? 1 : 0;
        case kColonneDescriptionServeurADistance:
            return ComparerTextesSansCasse(A.Description, B.Description);
        default:  // the name, which is also the default order
            return ComparerTextesSansCasse(A.Nom, B.Nom);
    }
}

// Numbers start at 1, leaving 0 for a row without an identifier. The first identifier gets 0 + 1 =
// 1 and the second 2; when the first comes back, try_emplace keeps its 1. Nothing is erased from
// the map, so size + 1 is never a number already given.
std::uint32_t TTableAffServeurADistance::GetNumeroArticleRef(
    const TypeAffServeurADistance& AContenu) {
    if (AContenu.IdentifiantUnique.empty()) return 0;
    auto [it, nouveau] = FNumerosVrais.try_emplace(
        AContenu.IdentifiantUnique, static_cast<std::uint32_t>(FNumerosVrais.size() + 1));
    if (nouveau) FIdentifiants[it->second] = AContenu.IdentifiantUnique;
    return it->second;
}

// Restores the identifier alone. A number that was never given out, 0 included, yields an empty
// one.
void TTableAffServeurADistance::RemplirContenuRef(TypeAffServeurADistance& AContenu,
                                                  std::uint32_t ANumeroArticleRef) {
    const auto it = FIdentifiants.find(ANumeroArticleRef);
    AContenu.IdentifiantUnique = it == FIdentifiants.end() ? String() : it->second;
}

}  // namespace vx
