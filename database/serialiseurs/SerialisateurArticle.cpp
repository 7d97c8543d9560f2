/*
 * Moves whole articles between peers by pairing two helpers: the table's record serialiser, which
 * handles containers and in-memory values, and the persistent table, which converts records to and
 * from their stored form and transfers the body. Both come from the table given at construction,
 * or from the name that Deserialiser reads and looks up in the formatter's context. A value passes
 * through the persistent table's own article context in two stages, conversion then body when
 * writing, body then conversion when reading. Without a resolved table, container and value calls
 * raise an exception carrying the name last read.
 */
#include "database/serialiseurs/SerialisateurArticle.h"

#include "database/clientserveur/XiClientServeur.h"
#include "database/netxi/NetXi.h"
#include "foundation/text/Format.h"
#include "invocation/descriptions/InfoParametreServiceInvocable.h"
#include "serialisation/contexte/ContexteSerialisation.h"
#include "serialisation/formats/IFormatter.h"

namespace vx {

namespace {

// A filled result means failure and is raised as an exception at once; an empty one lets the
// caller go on.
void LeverSiResultat(const RefPtr<IResultat>& AResultat) {
    if (AResultat) AResultat->CreerException()->Lever();
}

}  // namespace

TNetXi* TrouverNetXiDuContexte(IFormatter* AFormateur, const String& ANom) {
    // An empty name is what a missing table is written as, so it reads back as no table without a
    // lookup.
    if (ANom.empty()) return nullptr;
    RefPtr<IContexteSerialisation> contexte =
        Supports<IContexteSerialisation>(AFormateur->GetContexteSerialisation());
    TObject* objet = nullptr;
    if (!contexte || !contexte->TryGetObjet(ANom, objet)) return nullptr;
    return dynamic_cast<TNetXi*>(objet);
}

// Gives an empty string for a null table or one without an operations delegate, so callers need
// not test first.
String NomNetXiDeTable(TXiClientServeur_* ATable) {
    RefPtr<IPersistanceXi> delegue = ATable ? ATable->GetDelegueOperations() : nullptr;
    return delegue ? delegue->GetNom() : String();
}

TSerialisateurArticle::TSerialisateurArticle(bool ALibererSurDernierRelease)
    : TSerialisateurParametre(ALibererSurDernierRelease) {}

TSerialisateurArticle::TSerialisateurArticle(TXiClientServeur_* ATable)
    : FTable(ATable),
      FSerialisateurEnregistrement(ATable ? ATable->GetSerialisateurContenu() : nullptr) {}

ISerialisateurParametre& TSerialisateurArticle::Enregistrement() {
    if (!FSerialisateurEnregistrement)
        throw Exception(SerialisateurArticle_RS_TableInconnue_S, {FNomLu});
    return *FSerialisateurEnregistrement;
}

// Resolves the persistent table on first use and caches it. A serialiser built from a table can
// only get it here, since its constructor has no formatter to search.
TNetXi& TSerialisateurArticle::NetXi(IFormatter* AFormateur) {
    if (!FNetXi && FTable && AFormateur)
        FNetXi = TrouverNetXiDuContexte(AFormateur, NomNetXiDeTable(FTable));
    if (!FNetXi)
        throw Exception(SerialisateurArticle_RS_TableInconnue_S,
                        {FTable ? NomNetXiDeTable(FTable) : FNomLu});
    return *FNetXi;
}

TConteneurParametre* TSerialisateurArticle::CreerConteneur(StringView ANom) {
    return Enregistrement().CreerConteneur(ANom);
}

void TSerialisateurArticle::LibererConteneur(TConteneurParametre* AConteneur, bool ALiberer) {
    Enregistrement().LibererConteneur(AConteneur, ALiberer);
}

void TSerialisateurArticle::CopierValeur(const void* ASource, void* ADestination, bool ALiberer) {
    Enregistrement().CopierValeur(ASource, ADestination, ALiberer);
}

void TSerialisateurArticle::FinaliserValeur(void* AAdresse, bool ALiberer) {
    Enregistrement().FinaliserValeur(AAdresse, ALiberer);
}

std::int32_t TSerialisateurArticle::Taille() {
    return Enregistrement().Taille();
}

std::int32_t TSerialisateurArticle::Alignement() {
    return Enregistrement().Alignement();
}

bool TSerialisateurArticle::EstGere() {
    return Enregistrement().EstGere();
}

bool TSerialisateurArticle::EstFlottant() {
    return Enregistrement().EstFlottant();
}

void TSerialisateurArticle::SerialiserValeur(TConteneurParametre* AConteneur,
                                             IFormatter* AFormateur,
                                             TypeClasseFormatSerialisation AFormat, bool) {
    TNetXi& netXi = NetXi(AFormateur);
    RefPtr<IResultat> resultat;
    // The record is converted into the article context first, so a failed conversion raises before
    // any of the body is written.
    netXi.PreparerEcriture(resultat, AConteneur->GetAdresseValeur(), netXi.GetContexteArticle(), 0,
                           0);
    LeverSiResultat(resultat);
    netXi.EcrireCorpsArticle(AFormateur, AFormat, netXi.GetContexteArticle());
}

void TSerialisateurArticle::DeserialiserValeur(TConteneurParametre* AConteneur,
                                               IFormatter* AFormateur,
                                               TypeClasseFormatSerialisation AFormat, bool) {
    TNetXi& netXi = NetXi(AFormateur);
    // Reverse of SerialiserValeur: the body fills the article context, and only then is it
    // converted into the caller's record.
    netXi.LireCorpsArticle(AFormateur, AFormat, netXi.GetContexteArticle());
    RefPtr<IResultat> resultat;
    netXi.ConvertirLu(resultat, netXi.GetContexteArticle(), AConteneur->GetAdresseValeur(), 0);
    LeverSiResultat(resultat);
}

void TSerialisateurArticle::Serialiser(IFormatter* AFormateur,
                                       TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::Serialiser(AFormateur, AFormat);
    // Goes through NetXi() rather than FTable, so a table that cannot be resolved raises here,
    // after the base part has been written.
    AFormateur->WriteString(NetXi(AFormateur).GetNom());
}

void TSerialisateurArticle::Deserialiser(IFormatter* AFormateur,
                                         TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::Deserialiser(AFormateur, AFormat);
    FNomLu = AFormateur->ReadString();
    // A name unknown here (a table this side does not serve) leaves the
    // serialiser without a table: the description still reads, and only a
    // call that uses it fails.
    FNetXi = TrouverNetXiDuContexte(AFormateur, FNomLu);
    // Table and record serialiser are both derived from the new lookup, so nothing from an earlier
    // table survives a second read.
    FTable = FNetXi ? FNetXi->GetTable() : nullptr;
    FSerialisateurEnregistrement = FTable ? FTable->GetSerialisateurContenu() : nullptr;
}

void TSerialisateurArticle::Decrire(IFormatter* F, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::Decrire(F, AFormat);
    // Reads the cached pointers instead of calling NetXi(), so tracing a serialiser of an unknown
    // table shows the name read rather than raising.
    const String nom = FNetXi ? FNetXi->GetNom() : (FTable ? NomNetXiDeTable(FTable) : FNomLu);
    EcrireElementTrace(F, u"NomNetTable", [&] { F->WriteString(nom); });
}

}  // namespace vx
