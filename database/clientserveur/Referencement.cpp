/*
 * Validates, resolves, converts and searches the 32-bit references held in records. TableCible,
 * supplied by the derived class, picks the target table; the value is then read from the field
 * and, for a reference by ident, turned into an article number through that table. The opposite
 * search turns a target article into a key and finds the records holding it through the owner's
 * index.
 */
#include "database/clientserveur/Referencement.h"

#include "database/clientserveur/XiClientServeur.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/text/ConversionsTexte.h"

namespace vx {

bool TListeValInterdites::Contient(std::uint32_t AValeur) const {
    for (const TListeValInterdites* l = this; l; l = l->FNext.get())
        if (l->FValeur == AValeur) return true;
    return false;
}

String TReferencement::ToString() const {
    return (FOwner ? FOwner->ClassName() : String(u"NIL")) + u" : " + TexteOptions() +
           FChamp->FNomChamp + u" -> " + DescriptionCible();
}

String TReferencement::ToStringAvecNumeros(const TNumerosXi& ANumeros) const {
    String texte = ToString() + u"[";
    for (std::size_t i = 0; i < ANumeros.size(); ++i) {
        if (i > 0) texte += u", ";
        texte += UIntToStr(ANumeros[i]);
    }
    return texte + u"]";
}

TImplReferencement::TImplReferencement(TXiClientServeur_* AOwner, TInfoChamp* AChamp,
                                       bool ANullAutorise, bool AParIdent)
    : TReferencement(AOwner, AChamp), FNullAutorise(ANullAutorise), FParIdent(AParIdent) {}

String TImplReferencement::TexteOptions() const {
    if (!FParIdent && !FNullAutorise) return {};
    String options = u"(";
    if (FParIdent) options += u"par_ident";
    if (FParIdent && FNullAutorise) options += u", ";
    if (FNullAutorise) options += u"null_ok";
    return options + u") ";
}

// A record without a target table is valid whatever its value, and 0 is valid only when null is
// allowed. An ident is turned into a number first, so forbidden values are compared as numbers: if
// ident 57 belongs to article 3, a list holding 3 refuses it and a list holding only 57 does not.
bool TImplReferencement::EstValide(const void* AContenu, bool AIgnorerInterdites) const {
    const TXiClientServeur_* cible = TableCible(AContenu);
    if (!cible) return true;
    std::uint32_t valeur = ValeurReference(AContenu);
    if (valeur == 0) return FNullAutorise;
    bool valide;
    if (FParIdent) {
        valeur = cible->GetNumeroDIdent(valeur);
        valide = valeur > 0;
    } else {
        valide = cible->ArticleExiste(valeur);
    }
    if (valide && !AIgnorerInterdites) {
        const TListeValInterdites* interdites = ValeursInterdites(AContenu);
        if (interdites && interdites->Contient(valeur)) return false;
    }
    return valide;
}

std::uint32_t TImplReferencement::NumeroCible(const void* AContenu) const {
    const std::uint32_t valeur = ValeurReference(AContenu);
    if (!FParIdent) return valeur;
    const TXiClientServeur_* cible = TableCible(AContenu);
    return cible ? cible->GetNumeroDIdent(valeur) : 0;
}

void TImplReferencement::ConvertirReference(void* AContenu,
                                            const TConvertisseurReference& AConvertisseur) {
    TXiClientServeur_* cible = TableCible(AContenu);
    if (!cible) return;
    std::uint32_t valeur = ValeurReference(AContenu);
    if (FParIdent) valeur = cible->GetNumeroDIdent(valeur);
    // The converter receives a number even for a reference by ident, but its result is written
    // back as it is. It must therefore return the form the field stores, which the FParIdent
    // argument tells it.
    const std::uint32_t resultat =
        AConvertisseur(cible, valeur, FParIdent, FNullAutorise,
                       [this](TClassXiCS ACourante, TClassXiCS ANouvelle) {
                           return AccepterTransfert(ACourante, ANouvelle);
                       });
    FChamp->SetCardinal(AContenu, resultat);
}

std::uint32_t TImplReferencement::CleRecherche(const TXiClientServeur_* ATableCible,
                                               std::uint32_t ANumeroCible) const {
    if (FParIdent && ANumeroCible != 0) return ATableCible->GetIdentDeNumero(ANumeroCible);
    return ANumeroCible;
}

void TImplReferencement::AjouterReferencants(const std::function<void(void*)>& APreparer,
                                             std::uint32_t AExclu, TNumerosXi& ANumeros) const {
    void* cle = FOwner->AllouerContenuTemporaire();
    // The guard releases the temporary record even when APreparer or the search throws.
    TGardeSortie liberation([&] { FOwner->LibererContenuTemporaire(cle); });
    APreparer(cle);
    // The search compares the first FNbChamps fields of the index, so APreparer must fill exactly
    // those. An AExclu of 0 excludes nothing, since 0 stands for no article.
    for (std::uint32_t n : FIndexRecherche_->RechercherTous(cle, FNbChamps))
        if (n != AExclu) ANumeros.push_back(n);
}

}  // namespace vx
