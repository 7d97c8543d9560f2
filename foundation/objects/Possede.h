#pragma once
// Possede<T>: the one owner of an object made by Creer that does not free
// itself on its last release (ALibererSurDernierRelease false, formatters,
// streams' helpers, descriptions). The owner destroys it once, with
// Detruire, when it goes; Release gives the object up without destroying it.
//
//   Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), &flux);
//
// Objects that free themselves on their last release are held by RefPtr,
// never by this owner.

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

struct DetruireObjet {
    void operator()(TObjetInterfacable* AObjet) const { AObjet->Detruire(); }
};

template <class T>
using Possede = std::unique_ptr<T, DetruireObjet>;

// Creer, with the object handed to its owner.
template <class T, class... A>
Possede<T> CreerPossede(A&&... AArgs) {
    return Possede<T>(Creer<T>(std::forward<A>(AArgs)...));
}

// A list of owners seen as the objects' pointers, for the callers that
// only use them: iterate, count, index. The list must outlive the view.
template <class T, class D = DetruireObjet>
class TVuePossedes {
public:
    using Liste = std::vector<std::unique_ptr<T, D>>;

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T*;

        iterator() = default;
        explicit iterator(typename Liste::const_iterator AIt) : FIt(AIt) {}
        T* operator*() const { return FIt->get(); }
        iterator& operator++() {
            ++FIt;
            return *this;
        }
        iterator operator++(int) {
            iterator avant = *this;
            ++FIt;
            return avant;
        }
        friend bool operator==(const iterator&, const iterator&) = default;
        friend difference_type operator-(const iterator& A, const iterator& B) {
            return A.FIt - B.FIt;
        }

    private:
        typename Liste::const_iterator FIt;
    };

    explicit TVuePossedes(const Liste& AListe) : FListe(&AListe) {}
    iterator begin() const { return iterator(FListe->begin()); }
    iterator end() const { return iterator(FListe->end()); }
    std::size_t size() const { return FListe->size(); }
    bool empty() const { return FListe->empty(); }
    T* operator[](std::size_t AIndex) const { return (*FListe)[AIndex].get(); }

private:
    const Liste* FListe;
};

}  // namespace vx
