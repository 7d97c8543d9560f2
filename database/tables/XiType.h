#pragma once
// The typed faces of a table of records T shared by its kinds (the
// client/server tables first): IXiType<T>, the interface through which
// code that knows only the record type walks the articles and reaches one
// by number, and TEnumerateurArticlesXi<T>, the walk itself.
//
// The walk follows the table's creation-order index (the live numbers in
// ascending order, TIndexCreation_) and yields at each step the article
// object, whose record is read and written in place. It is a
// TParcoursIndexXi: the table may change between two steps (the walk goes
// on by rank). The table must outlive the walk.
//
//   for (TArticle<TypeRegionBU>* article : regions->GetEnumerator())
//       ... article->FNumero, article->FContenu.Nom ...

#include <iterator>
#include <typeinfo>

#include "database/tables/ArticleXi.h"
#include "database/tables/CustomXi.h"
#include "database/tables/IndexCreation.h"
#include "database/tables/ParcoursIndexXi.h"

namespace vx {

template <class T>
class TEnumerateurArticlesXi {
public:
    using value_type = TArticle<T>*;
    using difference_type = std::ptrdiff_t;

    TEnumerateurArticlesXi() = default;
    explicit TEnumerateurArticlesXi(const TCustomXi& AXi) {
        FParcours.Debuter(AXi.GetIndexCreation());
    }

    // To the next live article; False once past the last one.
    bool MoveNext() { return FParcours.Suivant(); }
    // The article reached by the last MoveNext that answered True.
    TArticle<T>* Current() const {
        return static_cast<TArticle<T>*>(FParcours.Xi->GetArticle(FParcours.Numero, cAbsentNil));
    }

    // Range-for: the walk from its first article.
    TEnumerateurArticlesXi begin() const {
        TEnumerateurArticlesXi e = *this;
        e.MoveNext();
        return e;
    }
    std::default_sentinel_t end() const { return {}; }
    TArticle<T>* operator*() const { return Current(); }
    TEnumerateurArticlesXi& operator++() {
        MoveNext();
        return *this;
    }
    void operator++(int) { MoveNext(); }
    bool operator==(std::default_sentinel_t) const { return FParcours.Etat == 2; }

private:
    TParcoursIndexXi FParcours;
};

namespace detail {
// A GUID for each record type, made from the interface's GUID and the
// type's name: the GUID never leaves the process.
TGUID GuidXiType(const TGUID& ABase, const char* ANomType);
}  // namespace detail

// The interface of a table of records T. Its GUID is one per record type,
// so that a table asked for the interface of another record type answers
// nil instead of a face that would misread its records.
template <class T>
class IXiType : public IInterface {
public:
    static inline const TGUID IID =
        detail::GuidXiType(Guid("{3F6A9C52-71D4-4E0B-8B2E-5C9D0A4E7F13}"), typeid(T).name());

    // The live articles in creation order.
    virtual TEnumerateurArticlesXi<T> GetEnumerator() const = 0;
    // The article ANumero; for a missing one, by AModeAbsent (CustomXi.h):
    // nil, an exception, or the table's empty article.
    virtual TArticle<T>* GetArticle(std::uint32_t ANumero, std::uint8_t AModeAbsent) const = 0;
};

}  // namespace vx
