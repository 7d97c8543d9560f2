#include "serialisation/champs/InfosChamps.h"

#include <utility>

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Normalisation.h"
#include "serialisation/attributs/ComparateurNonType.h"
#include "serialisation/attributs/RoutinesComparaison.h"

namespace vx {

namespace {

void Decrire(TInfosChamps& AInfos, PTypeInfo AType, TInfoChamp* AParent, const String& APrefixe,
             int ABase);

bool EstTableauDOctets(PTypeInfo t) {
    return t->Kind == tkDynArray && t->TypeElement && t->TypeElement->Kind == tkInteger &&
           TailleOrdinal(t->TypeElement) == 1;
}

// The text of each index of a one-dimensional fixed array: the value names of
// an enumeration index, else "0" up to the count minus one whatever the
// index's lower bound.
std::vector<String> TextesIndex(PTypeInfo ATableau) {
    std::vector<String> textes;
    const PTypeInfo index = ATableau->TypeIndex;
    for (std::uint32_t i = 0; i < ATableau->NombreElements; ++i) {
        if (index && index->Kind == tkEnumeration)
            textes.push_back(NomValeurEnumeration(index, index->MinValue + i));
        else
            textes.push_back(IntToStr(i));
    }
    return textes;
}

void DecrireElements(TInfosChamps& AInfos, TInfoChamp& ATableau) {
    const PTypeInfo t = ATableau.FTypeInfo;
    const PTypeInfo element = t->TypeElement;
    ATableau.FValeursEnum = TextesIndex(t);
    const int taille = element ? static_cast<int>(element->Taille) : -1;
    for (std::size_t i = 0; i < ATableau.FValeursEnum.size(); ++i) {
        const String nom = ATableau.FNomChamp + u"[" + ATableau.FValeursEnum[i] + u"]";
        TInfoChamp* e = AInfos.Ajouter(std::make_unique<TInfoChamp>(
            &ATableau, nom, static_cast<int>(i) * taille + ATableau.FOffset, taille, element));
        Decrire(AInfos, element, e, nom + u".", e->FOffset);
    }
}

void Decrire(TInfosChamps& AInfos, PTypeInfo AType, TInfoChamp* AParent, const String& APrefixe,
             int ABase) {
    if (!AType || AType->Kind != tkRecord) return;
    for (const TChampEnregistrement& f : AType->Champs) {
        const String nom = APrefixe + f.Nom;
        const int taille = f.Type ? static_cast<int>(f.Type->Taille) : -1;
        TInfoChamp* d = AInfos.Ajouter(std::make_unique<TInfoChamp>(
            AParent, nom, ABase + static_cast<int>(f.Offset), taille, f.Type));
        if (!f.Type) continue;
        if (f.Type->Kind == tkRecord) Decrire(AInfos, f.Type, d, nom + u".", d->FOffset);
        if (EstTableauDOctets(f.Type) && !d->FComparateur)
            d->FComparateur = CreerComparateur(&TBaseComparer::ComparerBlob);
        // Arrays of one dimension only: an array of arrays is one dimension
        // whose elements are arrays, described as such and not unfolded.
        if (f.Type->Kind == tkArray && f.Type->NombreElements > 0) DecrireElements(AInfos, *d);
    }
}

}  // namespace

TInfoChamp* TInfosChamps::Ajouter(std::unique_ptr<TInfoChamp> AChamp) {
    TInfoChamp* c = AChamp.get();
    FChampsParNom.Add(MinusculesInvariantes(c->FNomChamp), c);
    FChamps.push_back(std::move(AChamp));
    return c;
}

TInfoChamp* TInfosChamps::GetInfoChamp(StringView ANomChamp) const {
    return FChampsParNom.GetValeurOuDefaut(MinusculesInvariantes(ANomChamp));
}

std::vector<TInfoChamp*> TInfosChamps::GetChamps(StringView ANomChamp) const {
    const std::size_t p = ANomChamp.find(u"[*]");
    if (p == StringView::npos) return {GetInfoChamp(ANomChamp)};
    std::vector<TInfoChamp*> r;
    const TInfoChamp* tableau = GetInfoChamp(ANomChamp.substr(0, p));
    if (!tableau) return r;
    for (const String& v : tableau->FValeursEnum) {
        String nom(ANomChamp);
        nom.replace(p, 3, u"[" + v + u"]");
        r.push_back(GetInfoChamp(nom));
    }
    return r;
}

std::vector<TInfoChamp*> TInfosChamps::GetListeChamps() const {
    std::vector<TInfoChamp*> r;
    r.reserve(FChamps.size());
    for (const auto& c : FChamps) r.push_back(c.get());
    return r;
}

std::vector<const TInfoChamp*> TInfosChamps::Filtrer(TypeModeFiltreChamps AFiltre) const {
    std::vector<const TInfoChamp*> r;
    for (const auto& c : FChamps) {
        if (AFiltre == mfStd) {
            if (c->Parent_Has_Repr()) continue;
            if (!c->FStringRepr && c->FTypeKind == tkRecord) continue;
        }
        r.push_back(c.get());
    }
    return r;
}

std::vector<String> TInfosChamps::NomsChamps(TypeModeFiltreChamps AFiltre) const {
    std::vector<String> r;
    for (const TInfoChamp* c : Filtrer(AFiltre)) r.push_back(c->ToString());
    return r;
}

std::vector<String> TInfosChamps::StrContenuSimple(const void* AData,
                                                   TypeModeFiltreChamps AFiltre) const {
    std::vector<String> r;
    for (const TInfoChamp* c : Filtrer(AFiltre)) r.push_back(c->StrContenuChamp(AData));
    return r;
}

std::vector<String> TInfosChamps::ContenuInexistant(TypeModeFiltreChamps AFiltre) const {
    return std::vector<String>(Filtrer(AFiltre).size(), u"<>");
}

String TInfosChamps::ToString() const {
    String r;
    for (const auto& c : FChamps) r += c->ToString() + u"; ";
    return r;
}

std::unique_ptr<TInfosChamps> CreerInfosChamps(PTypeInfo ATypeInfo) {
    auto infos = std::make_unique<TInfosChamps>();
    Decrire(*infos, ATypeInfo, nullptr, String(), 0);
    return infos;
}

}  // namespace vx
