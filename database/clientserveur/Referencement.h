#pragma once
// References between client/server tables: a 32-bit field of a record that
// holds the number (or the ident) of an article of a target table. The
// owner table declares its references; every target table keeps the
// references pointing at it, so that it can refuse to delete an article
// that is still referenced.
//
// TReferencementSimple (ReferencementSimple.h) targets one table;
// TReferencementParGenre (ReferencementParGenre.h) picks the target table
// from a kind byte of the same record.

#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "database/tables/HookXi.h"
#include "foundation/core/Types.h"
#include "foundation/objects/TObject.h"
#include "serialisation/champs/InfoChamp.h"

namespace vx {

class TXiClientServeur_;
class TIndexComparaison_;

// The class of a table: one C++ class per table type.
using TClassXiCS = const std::type_info*;

// Asks the reference whether an article may move from a table of class
// ACourante to one of class ANouvelle.
using TAccepterTransfert = std::function<bool(TClassXiCS ACourante, TClassXiCS ANouvelle)>;
// Turns a reference (target table, number, by ident, null allowed) into the
// value written back in the field.
using TConvertisseurReference =
    std::function<std::uint32_t(TXiClientServeur_* ATable, std::uint32_t AValeur, bool AParIdent,
                                bool ANullAutorise, const TAccepterTransfert& AAccepterTransfert)>;

// Numbers a reference refuses even when they exist, as a chained list.
// Nothing fills these lists yet; they are kept so that a reference can
// refuse values once something does.
class TListeValInterdites : public TObject {
public:
    explicit TListeValInterdites(std::uint32_t AValeur) : FValeur(AValeur) {}
    bool Contient(std::uint32_t AValeur) const;

    std::uint32_t FValeur;
    std::unique_ptr<TListeValInterdites> FNext;
};

class TReferencement : public TObject {
public:
    TReferencement(TXiClientServeur_* AOwner, TInfoChamp* AChamp)
        : FChamp(AChamp), FOwner(AOwner) {}

    // AIgnorerInterdites: forbidden values are not looked at.
    virtual bool EstValide(const void* AContenu, bool AIgnorerInterdites) const = 0;
    // Nil when the record has no target table.
    virtual TXiClientServeur_* TableCible(const void* AContenu) const = 0;
    virtual std::uint32_t NumeroCible(const void* AContenu) const = 0;
    virtual void ConvertirReference(void* AContenu,
                                    const TConvertisseurReference& AConvertisseur) = 0;
    virtual bool AccepterTransfert(TClassXiCS ACourante, TClassXiCS ANouvelle) = 0;
    virtual bool EstAutoReference() const = 0;
    // Registers the reference with each target table.
    virtual void EnregistrerCibles() = 0;
    virtual bool MemeValeur(const void* A, const void* B) const = 0;
    virtual std::vector<TXiClientServeur_*> TablesCibles() const = 0;
    virtual void LibererValeursInterdites() = 0;
    // Numbers of the owner's articles that reference that article of
    // ATableCible, in the order of the search index.
    virtual TNumerosXi ListeNumerosReferencant(const TXiClientServeur_* ATableCible,
                                               std::uint32_t ANumeroCible,
                                               bool AIgnorerAutoReference) const = 0;
    virtual const TListeValInterdites* ValeursInterdites(const void* AContenu) const = 0;
    virtual String DescriptionCible() const = 0;

    // "Owner : (par_ident, null_ok) Champ -> target".
    virtual String ToString() const;
    // ToString, then "[n1, n2]".
    String ToStringAvecNumeros(const TNumerosXi& ANumeros) const;

    TInfoChamp* Champ() const { return FChamp; }
    TXiClientServeur_* Owner() const { return FOwner; }

protected:
    virtual String TexteOptions() const { return {}; }

    TInfoChamp* FChamp;
    TXiClientServeur_* FOwner;
};

// What both kinds of references share: the null and by-ident options and
// the owner's index that finds the referencing articles.
class TImplReferencement : public TReferencement {
public:
    TImplReferencement(TXiClientServeur_* AOwner, TInfoChamp* AChamp, bool ANullAutorise,
                       bool AParIdent);

    bool EstValide(const void* AContenu, bool AIgnorerInterdites) const override;
    std::uint32_t NumeroCible(const void* AContenu) const override;
    void ConvertirReference(void* AContenu, const TConvertisseurReference& AConvertisseur) override;

    std::uint32_t ValeurReference(const void* AContenu) const {
        return FChamp->GetCardinal(AContenu);
    }
    bool NullAutorise() const { return FNullAutorise; }
    bool ParIdent() const { return FParIdent; }

protected:
    String TexteOptions() const override;
    // The value searched in the owner's index for that target article: its
    // number, or its ident when the reference holds idents.
    std::uint32_t CleRecherche(const TXiClientServeur_* ATableCible,
                               std::uint32_t ANumeroCible) const;
    // The numbers found for a temporary record of the owner prepared by
    // APreparer, except AExclu.
    void AjouterReferencants(const std::function<void(void*)>& APreparer, std::uint32_t AExclu,
                             TNumerosXi& ANumeros) const;

    bool FNullAutorise;
    bool FParIdent;
    TIndexComparaison_* FIndexRecherche_ = nullptr;
    std::int32_t FNbChamps = 1;
};

}  // namespace vx
