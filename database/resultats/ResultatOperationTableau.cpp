#include "database/resultats/ResultatOperationTableau.h"

#include "database/clientserveur/XiClientServeur.h"
#include "database/netxi/NetXi.h"
#include "foundation/streams/Stream.h"
#include "foundation/text/Format.h"
#include "invocation/erreurs/AccumulationErreurs.h"
#include "serialisation/contexte/ContexteSerialisation.h"
#include "serialisation/formats/IFormatter.h"
#include "serialisation/tableaux/CustomArray.h"

namespace vx {

// --- TResultatOperationTableau -----------------------------------------------------------

bool TResultatOperationTableau::EstErreur() {
    return !FEchecs.IsEmpty();
}

bool TResultatOperationTableau::EstAnnulation() {
    if (FNombreSucces != 0 || FAnnulations.IsEmpty()) return false;
    for (std::uint32_t echec : FEchecs)
        if (FAnnulations.IndexOf(echec) < 0) return false;
    return true;
}

void TResultatOperationTableau::AjouterSucces(std::uint32_t, std::int32_t ANombreSupplementaire) {
    FNombreSucces += 1 + ANombreSupplementaire;
}

bool TResultatOperationTableau::AjouterResultatArticle(IResultat* AResultat, std::uint32_t ANumero,
                                                       bool AContinuer) {
    if (!AResultat) {
        AjouterSucces(ANumero, 0);
        return true;
    }
    // A batch never holds itself (it would never be freed).
    if (dynamic_cast<TResultatOperationTableau*>(AResultat) != this) AjouterResultat(AResultat);
    const bool erreur = AResultat->EstErreur();
    const bool annulation = AResultat->EstAnnulation();
    if (!erreur && !annulation) {
        AjouterSucces(ANumero, 0);
        return true;
    }
    if (annulation) AjouterAnnulation(ANumero);
    if (erreur) {
        AjouterEchec(ANumero);
        if (!AContinuer) AResultat->CreerException()->Lever();
    }
    return false;
}

bool TResultatOperationTableau::AjouterExceptionAvecResultat(const Exception& AException,
                                                             std::uint32_t ANumero,
                                                             bool AContinuer) {
    auto* avecResultat = dynamic_cast<const IExceptionAvecResultat*>(&AException);
    if (!avecResultat) return false;
    RefPtr<IResultat> resultat = const_cast<IExceptionAvecResultat*>(avecResultat)->GetResultat();
    AjouterResultatArticle(resultat.get(), ANumero, AContinuer);
    return true;
}

bool TResultatOperationTableau::AjouterException(const Exception& AException, std::uint32_t ANumero,
                                                 bool AContinuer) {
    if (!AjouterExceptionAvecResultat(AException, ANumero, AContinuer)) {
        RefPtr<IResultat> erreur(Creer<TErreur>(AException.Message()));
        AjouterResultatArticle(erreur.get(), ANumero, AContinuer);
    }
    return true;
}

RefPtr<IResultat> TResultatOperationTableau::GetResultat(std::uint8_t AMode) {
    if (AMode == 2 || NombreResultats() > 0)
        return RefPtr<IResultat>(static_cast<IResultatOperationTableau*>(this));
    return nullptr;
}

void TResultatOperationTableau::EcrireIdents(IFormatter* AFormateur,
                                             const TypeListe<std::uint32_t>& ANumeros) {
    std::vector<std::uint32_t> idents;
    idents.reserve(static_cast<std::size_t>(ANumeros.Count()));
    for (std::uint32_t n : ANumeros) {
        if (!FTable)
            idents.push_back(n);
        else if (FModeTolerant)
            idents.push_back(FTable->GetIdentDeNumero(n));
        else
            idents.push_back(FTable->GetIdentDeNumeroExistant(n));
    }
    AFormateur->WriteInteger(static_cast<std::int32_t>(idents.size()));
    for (std::uint32_t ident : idents) AFormateur->WriteCardinal(ident);
}

void TResultatOperationTableau::LireIdents(IFormatter* AFormateur,
                                           TypeListe<std::uint32_t>& ANumeros) {
    const std::int32_t nombre = AFormateur->ReadInteger();
    if (nombre < 0) throw EReadError(u"Nombre d'articles négatif");
    // No reservation from the count read: the stream's end stops a count
    // that is not there.
    ANumeros.Clear();
    for (std::int32_t i = 0; i < nombre; ++i) {
        const std::uint32_t ident = AFormateur->ReadCardinal();
        ANumeros.Append(FTable ? FTable->GetNumeroDIdentExistant(ident) : ident);
    }
}

void TResultatOperationTableau::Serialiser(IFormatter* AFormateur,
                                           TypeClasseFormatSerialisation AFormat) {
    TResultat::Serialiser(AFormateur, AFormat);
    RefPtr<IPersistanceXi> delegue = FTable ? FTable->GetDelegueOperations() : nullptr;
    AFormateur->WriteString(delegue ? delegue->GetNom() : String());
    AFormateur->WriteInteger(FNombreSucces);
    EcrireIdents(AFormateur, FEchecs);
    EcrireIdents(AFormateur, FAnnulations);
}

void TResultatOperationTableau::Deserialiser(IFormatter* AFormateur,
                                             TypeClasseFormatSerialisation AFormat) {
    TResultat::Deserialiser(AFormateur, AFormat);
    const String nom = AFormateur->ReadString();
    FTable = nullptr;
    if (!nom.empty()) {
        RefPtr<IContexteSerialisation> contexte =
            Supports<IContexteSerialisation>(AFormateur->GetContexteSerialisation());
        if (!contexte) throw Exception(u"Élément introuvable");
        auto* netXi = dynamic_cast<TNetXi*>(contexte->GetObjet(nom));
        if (!netXi) throw EInvalidCast(CustomArray_RS_TranstypageIncorrect, {});
        FTable = netXi->GetTable();
    }
    FNombreSucces = AFormateur->ReadInteger();
    LireIdents(AFormateur, FEchecs);
    LireIdents(AFormateur, FAnnulations);
}

// --- Converting references ---------------------------------------------------------------

String TexteArticleInexistant(const TXiClientServeur_* ATableReference) {
    if (!ATableReference) return ChargerChaineRessource(ResultatBase_RS_TableInexistante);
    return Format(ChargerChaineRessource(ResultatBase_RS_ArticleInexistant_S),
                  {ATableReference->ClassName()});
}

namespace {

// Records one missing reference under the group of the current table.
void AccumulerReferenceManquante(const TXiClientServeur_* ATableReference, std::uint32_t AValeur,
                                 const ChaineRessource& ADetail, const ChaineRessource& AGroupe,
                                 const TXiClientServeur_* ATableCourante,
                                 RefPtr<IResultat>& AResultat) {
    RefPtr<IResultat> detail(Creer<TErreur>(
        Format(ChargerChaineRessource(ADetail),
               {TexteArticleInexistant(ATableReference), static_cast<std::int64_t>(AValeur)})));
    if (ATableCourante)
        AccumulerErreurFmt(detail.get(), AResultat, ChargerChaineRessource(AGroupe),
                           {ATableCourante->ClassName()});
    else
        AccumulerErreur(detail.get(), AResultat,
                        ChargerChaineRessource(ResultatBase_RS_TableObsolete));
}

using Conversion = std::uint32_t (TXiClientServeur_::*)(std::uint32_t) const;

std::int32_t Convertir(const TXiClientServeur_* ATableReference, std::uint32_t AValeur,
                       bool AObligatoire, const TXiClientServeur_* ATableCourante,
                       RefPtr<IResultat>& AResultat, bool AAvecDefaut, std::int32_t ADefaut,
                       Conversion AConversion, const ChaineRessource& ADetail,
                       const ChaineRessource& AGroupe) {
    if (AValeur == 0 && !AObligatoire) return 0;
    if (AValeur != 0 && ATableReference) {
        const std::uint32_t trouve = (ATableReference->*AConversion)(AValeur);
        if (trouve != 0) return static_cast<std::int32_t>(trouve);
    }
    if (AAvecDefaut) return ADefaut;
    AccumulerReferenceManquante(ATableReference, AValeur, ADetail, AGroupe, ATableCourante,
                                AResultat);
    return 0;
}

}  // namespace

std::int32_t ConvertirIdentEnNumero(const TXiClientServeur_* ATableReference, std::uint32_t AIdent,
                                    bool AObligatoire, const TXiClientServeur_* ATableCourante,
                                    RefPtr<IResultat>& AResultat, bool AAvecDefaut,
                                    std::int32_t ADefaut) {
    return Convertir(ATableReference, AIdent, AObligatoire, ATableCourante, AResultat, AAvecDefaut,
                     ADefaut, &TXiClientServeur_::GetNumeroDIdent, ResultatBase_RS_DetailIdent_SD,
                     ResultatBase_RS_ErreurConversionDeserialisation_S);
}

std::int32_t ConvertirNumeroEnIdent(const TXiClientServeur_* ATableReference, std::uint32_t ANumero,
                                    bool AObligatoire, const TXiClientServeur_* ATableCourante,
                                    RefPtr<IResultat>& AResultat, bool AAvecDefaut,
                                    std::int32_t ADefaut) {
    return Convertir(ATableReference, ANumero, AObligatoire, ATableCourante, AResultat, AAvecDefaut,
                     ADefaut, &TXiClientServeur_::GetIdentDeNumero, ResultatBase_RS_DetailNumero_SD,
                     ResultatBase_RS_ErreurConversionSerialisation_S);
}

}  // namespace vx
