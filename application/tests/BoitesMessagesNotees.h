/*
 * Replaces the message box display in tests: Afficher appends a box's title, text and style to
 * three parallel vectors, so one index describes one box until Vider empties all three.
 */
#pragma once
// Message boxes noted instead of shown, answered OK.

#include <vector>

#include "foundation/assertions/AfficheurBoitesMessages.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx::tests {

class TBoitesMessagesNotees : public Implements<TObjetInterfacable, IAfficheurBoitesMessages> {
public:
    // The button names are ignored and not recorded.
    std::int32_t Afficher(const String& ATitre, const String& ATexte, std::uint32_t AStyle,
                          const TypeNomsBoutons&) override {
        Titres.push_back(ATitre);
        Textes.push_back(ATexte);
        Styles.push_back(AStyle);
        return IDOK;
    }
    void Vider() {
        Titres.clear();
        Textes.clear();
        Styles.clear();
    }
    std::vector<String> Titres;
    std::vector<String> Textes;
    std::vector<std::uint32_t> Styles;
};

}  // namespace vx::tests
