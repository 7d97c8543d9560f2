#pragma once
// TXiTableAffType<T, TBase>: the typed access to the records T of a table
// view (TBase: the plain table view or the one bound to a display adapter),
// written once for both: typed add, write and reads, the article objects,
// the typed indexes and the defaults of a new row. The table also answers
// IXiType<T>, so that code knowing only the row type walks its articles.

#include <cstdint>
#include <vector>

#include "database/tables/ArticleXi.h"
#include "database/tables/CustomXi.h"
#include "database/tables/IndexComparaison.h"
#include "database/tables/XiType.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "ui/selection/tables/IndexComparaisonType.h"

namespace vx {

template <class T, class TBase>
class TXiTableAffType : public Implements<TBase, IXiType<T>> {
    using Base = Implements<TBase, IXiType<T>>;

public:
    TXiTableAffType() : Base(&TArticle<T>::DecrireArticle) {}

    using TCustomXi::Ajouter;
    using TCustomXi::LireArticle;
    using TCustomXi::Modifier;
    using TCustomXi::ViderContenu;

    // The new article's number; 0 when a hook refused the record.
    std::uint32_t Ajouter(const T& AContenu) {
        return this->Ajouter(static_cast<const void*>(&AContenu));
    }
    // False when the article is missing or a hook refused the change.
    bool Modifier(std::uint32_t ANumero, const T& AContenu) {
        return this->Modifier(ANumero, static_cast<const void*>(&AContenu));
    }
    // False for a missing article (0 included): AContenu is then the empty
    // record.
    bool LireArticle(std::uint32_t ANumero, T& AContenu) const {
        AContenu = T{};
        return this->LireArticle(ANumero, static_cast<void*>(&AContenu));
    }
    // Raises EExceptionArticleInexistant ("Article inexistant") for a
    // missing article.
    T LireExistant(std::uint32_t ANumero) const {
        const T* contenu = Contenu(ANumero);
        if (!contenu) throw EExceptionArticleInexistant(this, ANumero);
        return *contenu;
    }
    // The record in place; nil when missing.
    const T* Contenu(std::uint32_t ANumero) const {
        return static_cast<const T*>(TCustomXi::GetContenu(this, ANumero));
    }
    bool TryGetArticle(std::uint32_t ANumero, TArticle<T>*& AArticle) const {
        AArticle = GetArticle(ANumero, cAbsentNil);
        return AArticle != nullptr;
    }
    // Releases the record's strings and arrays, every field back to zero.
    void ViderContenu(T& AContenu) const { this->ViderContenu(static_cast<void*>(&AContenu)); }

    // An index on the named fields (a leading "!" sorts descending), over
    // the articles whose Boolean field AChampFiltre is set ("!Champ": not
    // set; empty: all). An unknown or incomparable field raises the
    // comparer's EExceptionErreurCreationIndex, and no index is made. The
    // table owns the index.
    TIndexComparaison<T> CreerIndex(bool AUnique, const std::vector<String>& AChamps,
                                    const String& AChampFiltre = {}) {
        return TIndexComparaison<T>(CreerIndexComparaison(*this, AUnique, AChamps, AChampFiltre));
    }

    // --- IXiType -------------------------------------------------------------------
    TEnumerateurArticlesXi<T> GetEnumerator() const override {
        return TEnumerateurArticlesXi<T>(*this);
    }
    TArticle<T>* GetArticle(std::uint32_t ANumero, std::uint8_t AModeAbsent) const override {
        return static_cast<TArticle<T>*>(TCustomXi::GetArticle(ANumero, AModeAbsent));
    }

    // --- Virtual operations --------------------------------------------------------
    void RemplirValeursParDefaut(void* AContenu) override {
        RemplirContenuParDefaut(*static_cast<T*>(AContenu));
    }
    // The values of a new row: the empty record unless a table says more.
    virtual void RemplirContenuParDefaut(T& AContenu) { ViderContenu(AContenu); }

protected:
    ~TXiTableAffType() override = default;
};

}  // namespace vx
