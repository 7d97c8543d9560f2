#pragma once
// The results of operations on tables and persistent tables: one class per
// kind of refusal, each with its fixed message and its answers to EstErreur
// and EstAnnulation, so that a caller (or a remote client, which gets them
// by class name) can tell a refused creation from a refused deletion or a
// lack of rights. Also the titled exceptions of the database.
//
// Serialised forms: every class writes the TResultat part only, except the
// index-detail results, which add the index text (string).

#include "invocation/erreurs/Erreur.h"

namespace vx {

class TNetXi;

// Marker interfaces: callers test a result for them.
class IBaseArticleInexistant : public IInterface {
public:
    static constexpr TGUID IID = Guid("{9FB55C4A-5A37-429F-B84B-40BDEACD8CC8}");
};

class IResultatDroitsInsuffisant : public IInterface {
public:
    static constexpr TGUID IID = Guid("{CFEC5AD5-A0C1-4902-93B7-CBCD2F51D278}");
};

VX_RESOURCESTRING(ResultatBase_RS_ArticleInexistant, u"Article Inexistant");
VX_RESOURCESTRING(ResultatBase_RS_CreationImpossible, u"Cet article existe déjà");
VX_RESOURCESTRING(ResultatBase_RS_ModificationImpossible, u"Modification impossible");
VX_RESOURCESTRING(ResultatBase_RS_SuppressionImpossible, u"Suppression impossible");
VX_RESOURCESTRING(ResultatBase_RS_ArticleParDefaut,
                  u"Le traitement n'est pas autorisé sur un article par défaut");
VX_RESOURCESTRING(ResultatBase_RS_AnnulationAvecErreur,
                  u"Erreur sur traitement comptabilisée dans les Echecs");
VX_RESOURCESTRING(ResultatBase_RS_DroitsInsuffisants, u"Droits insuffisants");
VX_RESOURCESTRING(ResultatBase_RS_AnnulationSansErreur,
                  u"Erreur sur traitement comptabilisée dans les Succes");
VX_RESOURCESTRING(ResultatBase_RS_ClassePrevNonConcerne1ereChaire,
                  u"La classe n'est pas soumise à la pondération de 1ère chaire");
VX_RESOURCESTRING(ResultatBase_RS_MefNonConcerne1ereChaire,
                  u"Le mef n'est pas soumis à la pondération de 1ère chaire");
VX_RESOURCESTRING(ResultatBase_RS_ErreurModeleDocument,
                  u"Erreur lors de la lecture du modèle de document");
VX_RESOURCESTRING(ResultatBase_RS_SuppressionElementImpossible,
                  u"Erreur(s) lors de la suppression d'un article");
VX_RESOURCESTRING(ResultatBase_RS_ModificationElementParDefautImpossible,
                  u"C'est un article par défaut !!");
VX_RESOURCESTRING(ResultatBase_RS_ModeleDocumentOriginalInexistant,
                  u"Le modèle de document original est introuvable sur le disque.");
VX_RESOURCESTRING(ResultatBase_RS_LoginDejaUtilise, u"Cet identifiant est déjà utilisé !");
VX_RESOURCESTRING(ResultatBase_RS_ErreurFichierPhoto,
                  u"Erreur lors de la manipulation d'un fichier photo");
// The detail added to a refused creation or modification in debug mode.
VX_RESOURCESTRING(ResultatBase_RS_DetailIndex_SS, u": %s (%s)");

// Any database result: an error with its class's own message.
class TResultatBase : public TErreur_ {
    VX_CLASSE(TResultatBase, TErreur_)

public:
    using TErreur_::TErreur_;
};

// A refused operation on a persistent table (the table is not written).
class TResultatBaseOperationTable : public TResultatBase {
    VX_CLASSE(TResultatBaseOperationTable, TResultatBase)

public:
    using TResultatBase::TResultatBase;

    TNetXi* GetTable() const { return FTable; }
    void SetTable(TNetXi* ATable) { FTable = ATable; }

private:
    TNetXi* FTable = nullptr;
};

class TResultatBaseArticleInexistant
    : public Implements<TResultatBaseOperationTable, IBaseArticleInexistant> {
    VX_CLASSE(TResultatBaseArticleInexistant, TResultatBaseOperationTable)

public:
    using Implements::Implements;
    String GetMessage() override;
};

// A refusal that may name the index that refused (its text form).
class TResultatBaseInfosIndex : public TResultatBaseOperationTable {
    VX_CLASSE(TResultatBaseInfosIndex, TResultatBaseOperationTable)

public:
    using TResultatBaseOperationTable::TResultatBaseOperationTable;

    const String& GetTexteIndex() const { return FTexteIndex; }
    void SetTexteIndex(String ATexte) { FTexteIndex = std::move(ATexte); }
    // A refusal by an index is a cancellation, not a failure of the system.
    bool EstAnnulation() override { return !FTexteIndex.empty(); }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
    // The fixed message, followed in debug mode by the index and the table.
    String MessageAvecIndex(const ChaineRessource& AMessage);

private:
    String FTexteIndex;
};

class TResultatBaseCreationImpossible : public TResultatBaseInfosIndex {
    VX_CLASSE(TResultatBaseCreationImpossible, TResultatBaseInfosIndex)

public:
    using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
    String GetMessage() override;
};

class TResultatBaseModificationImpossible : public TResultatBaseInfosIndex {
    VX_CLASSE(TResultatBaseModificationImpossible, TResultatBaseInfosIndex)

public:
    using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
    String GetMessage() override;
};

// A result class that only adds its fixed message (and, when given, its
// answers to EstErreur and EstAnnulation).
#define VX_RESULTAT_BASE(Classe, Parent, Ressource)                                \
    class Classe : public Parent {                                                 \
        VX_CLASSE(Classe, Parent)                                                  \
                                                                                   \
    public:                                                                        \
        using Parent::Parent;                                                      \
        String GetMessage() override { return ChargerChaineRessource(Ressource); } \
    }

VX_RESULTAT_BASE(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable,
                 ResultatBase_RS_SuppressionImpossible);
VX_RESULTAT_BASE(TResultatBaseArticleParDefaut, TResultatBaseOperationTable,
                 ResultatBase_RS_ArticleParDefaut);

// A treatment abandoned with an error: counted among the failures.
class TResultatBaseAnnulationTraitementAvecErreur : public TResultatBase {
    VX_CLASSE(TResultatBaseAnnulationTraitementAvecErreur, TResultatBase)

public:
    using TResultatBase::TResultatBase;
    String GetMessage() override;
    bool EstAnnulation() override { return true; }
};

class TResultatBaseDroitsInsuffisants
    : public Implements<TResultatBaseAnnulationTraitementAvecErreur, IResultatDroitsInsuffisant> {
    VX_CLASSE(TResultatBaseDroitsInsuffisants, TResultatBaseAnnulationTraitementAvecErreur)

public:
    using Implements::Implements;
    String GetMessage() override;
};

// A treatment abandoned without an error: counted among the successes.
class TResultatBaseAnnulationTraitementSansErreur : public TResultat {
    VX_CLASSE(TResultatBaseAnnulationTraitementSansErreur, TResultat)

public:
    using TResultat::TResultat;
    String GetMessage() override;
    bool EstAnnulation() override { return true; }
};

VX_RESULTAT_BASE(TResultatBaseClassePrevNonConcerne1ereChaire,
                 TResultatBaseAnnulationTraitementSansErreur,
                 ResultatBase_RS_ClassePrevNonConcerne1ereChaire);
VX_RESULTAT_BASE(TResultatBaseMefNonConcerne1ereChaire, TResultatBaseAnnulationTraitementSansErreur,
                 ResultatBase_RS_MefNonConcerne1ereChaire);

// A cancellation that is also an error, although its parent is not one.
class TResultatErreurModeleDocument : public TResultatBaseAnnulationTraitementSansErreur {
    VX_CLASSE(TResultatErreurModeleDocument, TResultatBaseAnnulationTraitementSansErreur)

public:
    using TResultatBaseAnnulationTraitementSansErreur::TResultatBaseAnnulationTraitementSansErreur;
    String GetMessage() override;
    bool EstErreur() override { return true; }

protected:
    bool EstClasseErreur() const override { return true; }
};

VX_RESULTAT_BASE(TResultatBaseSuppressionElementImpossible, TResultatBase,
                 ResultatBase_RS_SuppressionElementImpossible);
VX_RESULTAT_BASE(TResultatBaseModificationElementImpossible, TResultatBase,
                 ResultatBase_RS_ModificationImpossible);
VX_RESULTAT_BASE(TResultatBaseModificationElementParDefautImpossible, TResultatBase,
                 ResultatBase_RS_ModificationElementParDefautImpossible);
VX_RESULTAT_BASE(TResultatModeleDocumentOriginalInexistant, TResultatBase,
                 ResultatBase_RS_ModeleDocumentOriginalInexistant);
VX_RESULTAT_BASE(TResultatBaseLoginDejaUtilise, TResultatBase, ResultatBase_RS_LoginDejaUtilise);
VX_RESULTAT_BASE(TResultatErreurFichierPhoto, TResultat, ResultatBase_RS_ErreurFichierPhoto);

// The titled exceptions of the database; they travel by class name.
#define VX_EXCEPTION_BASE_TITRE(Classe)                                         \
    class Classe : public EExceptionSerialisableAvecTitre {                     \
        VX_CLASSE_EXCEPTION(Classe, EExceptionSerialisableAvecTitre)            \
                                                                                \
    public:                                                                     \
        using EExceptionSerialisableAvecTitre::EExceptionSerialisableAvecTitre; \
    }

VX_EXCEPTION_BASE_TITRE(EExceptionValeurObligatoire);
VX_EXCEPTION_BASE_TITRE(EExceptionDoublon);
VX_EXCEPTION_BASE_TITRE(EErreurModificationImpossible);
VX_EXCEPTION_BASE_TITRE(EErreurCreationImpossible);
VX_EXCEPTION_BASE_TITRE(EErreurSuppressionImpossible);

// Declares every result class of the database, the batch results and the
// titled exceptions, so that they can be read back by name. Idempotent;
// also run at start-up.
void DeclarerResultatsBase();

}  // namespace vx
