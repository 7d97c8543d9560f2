#pragma once
// The persistent tables of the users database. Each in-memory table of the
// base (TBaseXiUTI) is written as one section of the users-database file
// by a table of this family, which converts each record between its form
// in memory and its form in the file:
//   - references between tables are article numbers in memory and the
//     referenced record's Ident in the file (ConversionReferences.h);
//   - enciphered strings are recoded for the base's ciphers on reading
//     (the file holds the bytes of Type_NetValeursChiffrees.h);
//   - a file written by an older version is read by a reader class of its
//     own, which converts the older record; only the current class writes.
// A conversion never raises for bad data: it puts the cause in its result
// and goes on with the next field; a TErreurAbandonLectureArticle result
// drops the article without error.
//
// The file form of a record is its fields one after the other in
// declaration order (little-endian, no padding): Cardinal/Integer 4 bytes,
// Word 2, Boolean and enumerations 1 (the ordinal), sets of up to 8 values
// 1, TDateTime 8 (IEEE double), TGUID 16 (memory order), string = i32 byte
// count + UTF-8, byte array = i32 count + bytes, fixed arrays and nested
// records in order. From 8.0.10 on, the records of the users, the groups
// and the users of data servers are written into a private stream and
// stored as one enciphered byte array.
//
// State block (EcrireEtats / LireEtats, sent with a users database through
// a stream):
//   i32 16909060 (01020304) | i32 number of articles | the table's own
// (the data-server and secondary-server tables add one entry per article).

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "database/netxi/ConversionReferences.h"
#include "database/transactions/NetXiTrans.h"
#include "users/base/NetBaseUTI.h"
#include "users/fichier/Type_NetValeursChiffrees.h"

namespace vx {

VX_RESOURCESTRING(NetXiBaseUtilisateurs_RS_Decalage, u"décalage");
VX_RESOURCESTRING(NetXiBaseUtilisateurs_RS_DecalageNombreArticles,
                  u"décalage entre nombre d'articles");
VX_RESOURCESTRING(NetXiBaseUtilisateurs_RS_EcritureFormeAncienne,
                  u"Une forme ancienne d'une table ne s'écrit pas : %s");

// The mark in front of a table's state block.
inline constexpr std::int32_t kMarqueEtatsNetXiUTI = 16909060;

// What a persistent table of the users database is made with.
struct TypeCreationNetTableUTI {
    TNetBaseUTI* Moteur = nullptr;
    TXiClientServeur_* Table = nullptr;  // nil: no in-memory table
    String Tag;
    TypeVersion PremiereVersion;  // empty: every version has the section
    std::int32_t TailleMoyenne = 0;
    bool CacheServeurOptimise = false;
    PChiffreurBase ChiffreurBase;
    bool PersistanceChiffree = false;
    TypeSensibiliteDonnees Sensibilite = SD_Normale;
};

class TNetXiBaseUtilisateurs : public TNetXiTrans {
public:
    // The engine's base must be a users base (bad cast otherwise).
    explicit TNetXiBaseUtilisateurs(const TypeCreationNetTableUTI& ACreation);

    TBaseXiUTI* GetBaseUTI() const { return FBaseUTI; }
    TNetBaseUTI* GetMoteur() const { return FMoteur; }
    const RefPtr<IInterventionsBaseUtilisateurs>& GetInterventions() const {
        return FInterventions;
    }
    void SetInterventions(RefPtr<IInterventionsBaseUtilisateurs> AInterventions) {
        FInterventions = std::move(AInterventions);
    }

    // The mark and the number of articles; the server tables add theirs.
    virtual void EcrireEtats(IFormatter* AFormateur);
    // Raises "décalage" when the mark is not there and "décalage entre
    // nombre d'articles" when the count is not the table's.
    virtual void LireEtats(IFormatter* AFormateur);

    // The first post-read action of class A, nil when none.
    template <class A>
    A* GetActionPostLecture() const {
        for (const auto& action : GetActionsPostLecture())
            if (auto* a = dynamic_cast<A*>(action.get())) return a;
        return nullptr;
    }

    // A required reference of the table being read (ADestination: the
    // referenced table, nil when the base has none).
    std::uint32_t IdentEnNumero(TXiClientServeur_* ADestination, std::uint32_t AIdent,
                                RefPtr<IResultat>& AResultat) {
        return ConvertirIdentEnNumeroArticle(ADestination, AIdent, true, GetTable(), AResultat);
    }
    std::uint32_t NumeroEnIdent(TXiClientServeur_* ADestination, std::uint32_t ANumero,
                                RefPtr<IResultat>& AResultat) {
        return ConvertirNumeroArticleEnIdent(ADestination, ANumero, true, GetTable(), AResultat);
    }

    // A stored enciphered string in the base's cipher for normal data.
    TypeChaineChiffree ConvertirChaineChiffreeLue(const TypeNetChaineChiffree& AValeur) const;
    // A stored sensitive string (ASensibilite: how the file held it).
    TypeChaineChiffreeSensible ConvertirChaineChiffreeAEcrire(
        const TypeNetChaineChiffreeSensible& AValeur, TypeSensibiliteDonnees ASensibilite) const;

protected:
    ~TNetXiBaseUtilisateurs() override = default;

private:
    TNetBaseUTI* FMoteur;
    TBaseXiUTI* FBaseUTI;
    RefPtr<IInterventionsBaseUtilisateurs> FInterventions;
};

// A required reference held in a field of its own by the in-memory record
// (the article number) and by the file record (the Ident), pointing into
// the base's table Table.
template <class TTable, class TRec, class TNetRec>
struct ReferenceNetUTI {
    TTable* TBaseXiUTI::*Table;
    std::uint32_t TRec::*Numero;
    std::uint32_t TNetRec::*Ident;
};
// Spelt out: not every compiler the tree builds with deduces an aggregate's
// arguments from its members.
template <class TTable, class TRec, class TNetRec>
ReferenceNetUTI(TTable* TBaseXiUTI::*, std::uint32_t TRec::*, std::uint32_t TNetRec::*)
    -> ReferenceNetUTI<TTable, TRec, TNetRec>;

// A table whose in-memory record is TRec and whose file record is TNetRec.
template <class TRec, class TNetRec>
class TNetXiBaseUtilisateursType : public TNetXiBaseUtilisateurs {
public:
    using TNetXiBaseUtilisateurs::TNetXiBaseUtilisateurs;

    virtual void ConvertirDepuisFichier(RefPtr<IResultat>& AErreur, const TNetRec& AFichier,
                                        TRec& AArticle) = 0;
    virtual void ConvertirVersFichier(RefPtr<IResultat>& AErreur, const TRec& AArticle,
                                      TNetRec& AFichier) = 0;

    RefPtr<ISerialisateurParametre> CreerSerialisateurArticle(const TypeInfosArticle&) override {
        return CustomNetTable::CreerSerialisateurEnregistrement(TypeInfoDe<TNetRec>());
    }
    void ConvertirEnregistrementEnArticle(RefPtr<IResultat>& AResultat, const void* AEnregistrement,
                                          void* AArticle, std::int32_t) override {
        AResultat = nullptr;
        const auto& fichier = *static_cast<const TNetRec*>(AEnregistrement);
        if (AArticle) {
            ConvertirDepuisFichier(AResultat, fichier, *static_cast<TRec*>(AArticle));
        } else {
            // A table with no in-memory table (the old server profiles).
            TRec article{};
            ConvertirDepuisFichier(AResultat, fichier, article);
        }
    }
    void ConvertirArticleEnEnregistrement(RefPtr<IResultat>& AResultat, const void* AArticle,
                                          void* AEnregistrement, std::int32_t,
                                          std::uint32_t) override {
        AResultat = nullptr;
        auto& fichier = *static_cast<TNetRec*>(AEnregistrement);
        fichier = TNetRec{};
        ConvertirVersFichier(AResultat, *static_cast<const TRec*>(AArticle), fichier);
    }

protected:
    ~TNetXiBaseUtilisateursType() override = default;

    // Converts the references of a list (a tuple of ReferenceNetUTI), one
    // after the other in its order, the causes of those that fail going
    // into AErreur in that order.
    template <class... TTables>
    void LireReferences(RefPtr<IResultat>& AErreur, const TNetRec& AFichier, TRec& AArticle,
                        const std::tuple<ReferenceNetUTI<TTables, TRec, TNetRec>...>& AReferences) {
        TBaseXiUTI* base = this->GetBaseUTI();
        std::apply(
            [&](const auto&... AReference) {
                ((AArticle.*AReference.Numero = this->IdentEnNumero(
                      base->*AReference.Table, AFichier.*AReference.Ident, AErreur)),
                 ...);
            },
            AReferences);
    }
    template <class... TTables>
    void EcrireReferences(
        RefPtr<IResultat>& AErreur, const TRec& AArticle, TNetRec& AFichier,
        const std::tuple<ReferenceNetUTI<TTables, TRec, TNetRec>...>& AReferences) {
        TBaseXiUTI* base = this->GetBaseUTI();
        std::apply(
            [&](const auto&... AReference) {
                ((AFichier.*AReference.Ident = this->NumeroEnIdent(
                      base->*AReference.Table, AArticle.*AReference.Numero, AErreur)),
                 ...);
            },
            AReferences);
    }
};

// No reference converted beside the copies.
inline constexpr std::tuple<> kAucuneReferenceNetUTI{};

// A table whose file record holds the values of its in-memory record as
// they are but for the required references of AReferences (a tuple of
// ReferenceNetUTI, none by default): both conversions are the copies its
// declaration file declares (CopierChamps), then those references in the
// list's order, nothing else.
template <class TRec, class TNetRec, const auto& AReferences = kAucuneReferenceNetUTI>
class TNetXiBaseUtilisateursCopie : public TNetXiBaseUtilisateursType<TRec, TNetRec> {
public:
    using TNetXiBaseUtilisateursType<TRec, TNetRec>::TNetXiBaseUtilisateursType;

    void ConvertirDepuisFichier(RefPtr<IResultat>& AErreur, const TNetRec& AFichier,
                                TRec& AArticle) override {
        CopierChamps(AFichier, AArticle);
        this->LireReferences(AErreur, AFichier, AArticle, AReferences);
    }
    void ConvertirVersFichier(RefPtr<IResultat>& AErreur, const TRec& AArticle,
                              TNetRec& AFichier) override {
        CopierChamps(AArticle, AFichier);
        this->EcrireReferences(AErreur, AArticle, AFichier, AReferences);
    }

protected:
    ~TNetXiBaseUtilisateursCopie() override = default;
};

// A reader of an older file form: it only reads.
template <class TRec, class TNetRec>
class TNetXiBaseUtilisateursLecteur : public TNetXiBaseUtilisateursType<TRec, TNetRec> {
public:
    using TNetXiBaseUtilisateursType<TRec, TNetRec>::TNetXiBaseUtilisateursType;

    // Never called: the base is always written in the current form.
    void ConvertirVersFichier(RefPtr<IResultat>&, const TRec&, TNetRec&) final {
        throw Exception(NetXiBaseUtilisateurs_RS_EcritureFormeAncienne, {this->ClassName()});
    }

protected:
    ~TNetXiBaseUtilisateursLecteur() override = default;
};

// Makes a table of class T (the instantiators' rows).
template <class T>
TNetXiBaseUtilisateurs* CreerNetTableUTI(const TypeCreationNetTableUTI& ACreation) {
    return Creer<T>(ACreation);
}

}  // namespace vx
