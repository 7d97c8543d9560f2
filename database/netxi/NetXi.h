#pragma once
// TNetXi: the item that makes one client/server table persistent. It writes
// the table as one section of the file and reads it back article by
// article, and it is the table's operations delegate: creations,
// modifications and deletions asked of the table are carried out here,
// which gives each new article its identifier and lets the transactional
// layer journal the change. It also applies the article commands read from
// the journal or received from another process.
//
// The article commands and the results include this header; the item's
// code, which makes those commands and results, stands above them in
// database/moteur/NetXi.cpp.
//
// Section of a table item:
//   header = u32 last ident given | i32 N        (8 bytes, little-endian)
//   data   = N × entry
//   entry  = u32 0x69547241 ("ArTi") record    article written
//          | u32 0x63456E41 ("AnEc")           article not written
//   record = the stored record, by the table's record serialiser; when
//            records are stored enciphered: one byte array (i32 count,
//            bytes) holding the enciphered record.
// Articles are written in ascending identifier order. Identifiers above
// 4294767295 are local to a process and never written.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "database/base/BaseXi.h"
#include "database/donnees/CustomNetTable.h"
#include "database/netbase/FichierNetBase.h"
#include "invocation/erreurs/Erreur.h"

namespace vx {

VX_RESOURCESTRING(NetXi_RS_ArticleInexistant_SS, u"Article inexistant %s (%s)");
VX_RESOURCESTRING(NetXi_RS_ErreurNombreArticlesEcrits, u"Erreur nombre articles écrits");
VX_RESOURCESTRING(NetXi_RS_ErreurEcritureDonnees_S, u"Erreur écriture données de la table %s");
VX_RESOURCESTRING(NetXi_RS_ArticleLocalPour, u"Article local pour ");
VX_RESOURCESTRING(NetXi_RS_ExceptionEgale, u"Exception = ");
VX_RESOURCESTRING(NetXi_RS_DemandeEcritureArticleInexistant,
                  u"Demande écriture article inexistant");
VX_RESOURCESTRING(NetXi_RS_LectureTableContenantArticles, u"Lecture table contenant des articles");
VX_RESOURCESTRING(NetXi_RS_ErreurChargement_S, u"LireDonnee %s : Erreur chargement");
VX_RESOURCESTRING(NetXi_RS_ArticleNonEcrit_S, u"%s - Article non écrit");
VX_RESOURCESTRING(NetXi_RS_CanaryNonVerifie_S, u"%s - Canary article non vérifié (décalage ?)");
VX_RESOURCESTRING(NetXi_RS_ErreurConvertion_S, u"LireArticle %s : Erreur de convertion");
VX_RESOURCESTRING(NetXi_RS_IdentZero_S, u"LireArticle %s : Ident = 0");
VX_RESOURCESTRING(NetXi_RS_ErreurCreationLecture_SS, u"LireArticle %s : Erreur de création - %s");
VX_RESOURCESTRING(NetXi_RS_ErreurConvertisseursPostTable_S, u"Erreur convertisseurs PostTable %s");
VX_RESOURCESTRING(NetXi_RS_ErreurConversionDeserialisation_SS,
                  u"Erreur conversion désérialisation %s (%s)");
VX_RESOURCESTRING(NetXi_RS_ErreurConversionSerialisation_S, u"Erreur conversion sérialisation %s");
VX_RESOURCESTRING(NetXi_RS_ExceptionActionPostLecture,
                  u"Exception TActionPostLectureArticle.DoExecuter");
VX_RESOURCESTRING(NetXi_RS_TraiterCommandeErreurCreation,
                  u"Impossible de créer un article (%s) - Erreur = %d");
VX_RESOURCESTRING(NetXi_RS_TraiterCommandeErreurModification,
                  u"Impossible de modifier un article (%s) - Erreur = %d");
VX_RESOURCESTRING(NetXi_RS_TraiterCommandeErreurSuppression,
                  u"Impossible de supprimer un article (%s) - Erreur = %d");
VX_RESOURCESTRING(NetXi_RS_TraiterCommandeErreurSuppressionMultiple,
                  u"Impossible de supprimer des articles (%s) - Erreur = %d");

// The markers before each article.
inline constexpr std::uint32_t kMarqueurArticleEcrit = 0x69547241;     // "ArTi"
inline constexpr std::uint32_t kMarqueurArticleNonEcrit = 0x63456E41;  // "AnEc"
// Read errors kept per table; later ones are dropped.
inline constexpr std::int32_t kMaxErreursLectureTable = 1000;

class TNetXi;

// Where the positions of the articles in the stream are kept.
class IGestionDefinitionsBlocsNetXi : public IInterface {
public:
    static constexpr TGUID IID = Guid("{3B6E0D72-F1A8-4C59-9D24-8E17C05B6A93}");
    virtual void ArticleNonEcrit(std::int32_t AValeur) = 0;
    virtual void DefinirBloc(TNetXi* ANetXi, std::int64_t ADebut, std::int64_t AFin,
                             std::uint32_t AIdent, std::int32_t AOrdre, std::int32_t ANombre) = 0;
};

// Told of an article that could not be written (found in the table base's
// extensions).
class ITraceurArticleNonEcrit : public IInterface {
public:
    static constexpr TGUID IID = Guid("{A81C4F36-27D0-4E9B-B3F5-6D0E29C74A18}");
    virtual void ArticleNonEcrit(TNetXi* ATable, std::uint32_t ANumero) = 0;
};

// A conversion result of this kind drops the article without error. A
// marker beside IErreur (the error's own operations stay TErreur's).
class IAbandonLectureArticle : public IInterface {
public:
    static constexpr TGUID IID = Guid("{E4B27A91-5C3D-4F06-8A1E-92D7B06F3C45}");
};

class TErreurAbandonLectureArticle : public Implements<TErreur, IAbandonLectureArticle> {
public:
    using Implements::Implements;
};

// Work done on an article once it was read, when activated for it.
class TActionPostLectureArticle {
public:
    explicit TActionPostLectureArticle(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}
    virtual ~TActionPostLectureArticle() = default;
    virtual void Init() { FActif = false; }
    virtual void Executer(RefPtr<IErreur>& AErreur, std::uint32_t ANumeroArticle) = 0;
    void Activer(bool AValeur = true) { FActif = AValeur; }
    // Nothing when not active; an Exception becomes an error.
    void DoExecuter(RefPtr<IErreur>& AErreur, std::uint32_t ANumeroArticle);

protected:
    bool FActif = false;
    TBaseXi* FBaseXi;
};

class TNetXi : public TCustomNetTable {
    VX_CLASSE(TNetXi, TCustomNetTable)

public:
    TNetXi(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* ATable, String ANom,
           RefPtr<ISessionDeTravail> ASession, std::initializer_list<std::uint32_t> AVersion,
           std::int32_t ATailleMoyenne, bool ACacheServeurOptimise, PChiffreurBase AChiffreurBase,
           bool APersistanceChiffree, TypeSensibiliteDonnees ASensibiliteDonnees);

    TXiClientServeur_* GetTable() const { return FTable; }
    TBaseXi* GetBaseXi() const { return FBaseXi; }
    std::set<std::uint32_t>& IdentsEnvoiPartiel() { return FIdentsEnvoiPartiel; }
    void SetGestionDefinitionsBlocs(RefPtr<IGestionDefinitionsBlocsNetXi> AGestion) {
        FGestionDefinitionsBlocs = std::move(AGestion);
    }
    std::int32_t GetNombreArticlesSection() const { return FNombreArticles; }
    std::int32_t GetArticlesParBloc() const { return FArticlesParBloc; }
    bool GetCacheServeurOptimise() const { return FCacheServeurOptimise; }
    // Takes ownership.
    void AjouterActionPostLecture(std::unique_ptr<TActionPostLectureArticle> AAction);
    const std::vector<std::unique_ptr<TActionPostLectureArticle>>& GetActionsPostLecture() const {
        return FActionsPostLecture;
    }

    // --- The table's operations (its delegate) ------------------------------------
    std::uint32_t Creer(void* AArticle);
    void Modifier(std::uint32_t ANumero, void* AArticle);
    void Supprimer(std::span<const std::uint32_t> ANumeros);

    // --- Article commands -----------------------------------------------------------
    void TraiterCommandeArticle(RefPtr<IResultat>& AResultat, TConteneurParametre* AContexte,
                                std::uint8_t AGenre, std::uint32_t AIdent);
    void TraiterCommandeSuppression(RefPtr<IResultat>& AResultat,
                                    std::span<const std::uint32_t> ANumeros);
    RefPtr<IResultat> TraiterCommande(TCommandeModification* ACommande) override;

    // --- Stored records ---------------------------------------------------------------
    virtual void LireCorpsArticle(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                                  TConteneurParametre* AContexte);
    virtual void EcrireCorpsArticle(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                                    TConteneurParametre* AContexte);

    // Helpers of the concrete conversions.
    void AjouterErreurConversionLecture(RefPtr<IResultat>& AResultat, const String& AMessage);
    void AjouterErreurConversionEcriture(RefPtr<IResultat>& AResultat, const String& AMessage);
    virtual String GetTexteArticleInexistant();

    // --- Sections -----------------------------------------------------------------------
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    RefPtr<IResultat> LireEntete(IFormatter* AFormateur,
                                 TypeClasseFormatSerialisation AFormat) override;
    RefPtr<IResultat> LireDonnees(IFormatter* AFormateur,
                                  TypeClasseFormatSerialisation AFormat) override;
    RefPtr<IResultat> ApresLecture() override;
    RefPtr<IResultat> EcrireEntete(IFormatter* AFormateur,
                                   TypeClasseFormatSerialisation AFormat) override;
    RefPtr<IResultat> EcrireDonnees(IFormatter* AFormateur,
                                    TypeClasseFormatSerialisation AFormat) override;
    String GetNomClasseTable() override;
    std::int32_t GetNombreArticles() override { return TCustomXi::GetNombreArticles(FTable); }
    void DebuterEnvoiPartiel() override { FIdentsEnvoiPartiel.clear(); }
    void TerminerEnvoiPartiel() override { FIdentsEnvoiPartiel.clear(); }

    // --- Hooks of the transactional layer -------------------------------------------
    virtual void AvantCreation(void* /*AArticle*/, std::uint32_t /*AIdent*/) {}
    virtual void ApresCreation(std::uint32_t /*ANumero*/) {}
    virtual void AvantModification(std::uint32_t /*ANumero*/, void* /*AArticle*/) {}
    virtual void ApresModification(std::uint32_t /*ANumero*/) {}
    virtual void AvantSuppression(std::span<const std::uint32_t> /*ANumeros*/) {}
    virtual void ApresSuppression(std::span<const std::uint32_t> /*ANumeros*/) {}
    virtual void JournaliserCreation(std::uint32_t ANumero) = 0;
    virtual void JournaliserModification(std::uint32_t ANumero) = 0;
    // Called while the articles still exist, so that the command can name
    // their identifiers; the emission it returns is run only once the
    // deletion is done (a refused deletion must reach neither the journal
    // nor the clients).
    virtual std::function<void()> JournaliserSuppression(
        std::span<const std::uint32_t> ANumeros) = 0;

protected:
    ~TNetXi() override;

private:
    // Raises the refusal R of this table, naming the refusing index when the
    // table's last error is AErreurHook (a hook refused).
    template <class R>
    [[noreturn]] void LeverRefus(std::int32_t AErreurHook);
    void EcrireArticle(RefPtr<IResultat>& AResultat, IFormatter* AFormateur,
                       TypeClasseFormatSerialisation AFormat, std::uint32_t ANumero,
                       std::int32_t ARang);
    void LireArticle(RefPtr<IResultat>& AResultat, IFormatter* AFormateur,
                     TypeClasseFormatSerialisation AFormat, std::int32_t ARang);
    void LireArticleDans(RefPtr<IResultat>& AResultat, IFormatter* AFormateur,
                         TypeClasseFormatSerialisation AFormat, std::int32_t ARang, void* AArticle,
                         std::int64_t ADebut);
    // AContexte's value written to AFormateur as one stored record.
    void EcrireEnregistrement(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                              TConteneurParametre* AContexte);
    // One stored record from AFormateur into AContexte's value.
    void LireEnregistrement(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                            TConteneurParametre* AContexte);
    void Relever(std::uint32_t AIdent);
    void TenirSession();
    bool OptionCopieSecondaire();

    std::set<std::uint32_t> FIdentsEnvoiPartiel;
    RefPtr<IGestionDefinitionsBlocsNetXi> FGestionDefinitionsBlocs;
    std::int32_t FNombreArticles = 0;
    TXiClientServeur_* FTable;
    TBaseXi* FBaseXi;
    RefPtr<ISessionDeTravail> FSession;
    std::vector<std::unique_ptr<TActionPostLectureArticle>> FActionsPostLecture;
    std::int32_t FArticlesParBloc;
    bool FCacheServeurOptimise;
    RefPtr<IPersistanceXi> FRelais;
};

}  // namespace vx
