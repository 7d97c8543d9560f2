/*
 * Replaces two services, the printer list and the message box handler, for the length of a scope
 * in a test. A constructor installs the substitute and the destructor takes it out, so such an
 * object has to be declared before the calls it must affect. The box handler shows nothing: it
 * converts title and text to UTF-8, appends them to a vector and returns an answer at once. A test
 * then compares that vector with the boxes it expects.
 */
#pragma once
// Helpers of the printing tests: a printer list the test fills, installed
// for the test's lifetime, and a message handler that notes every box with
// its title.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "printing/imprimantes/ListeImprimantes.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/messages/PileGestionMessageSimple.h"

namespace vx::tests {

// Installs a list of printers for as long as it lives; the system's list is
// read again afterwards.
class TImprimantesEssai {
public:
    explicit TImprimantesEssai(std::unique_ptr<IListeImprimantes> AListe) {
        // The raw pointer has to be taken before the move, which leaves AListe null.
        Liste = AListe.get();
        DefinirListeImprimantes(std::move(AListe));
    }
    TImprimantesEssai(std::vector<TImprimante> AImprimantes, int AParDefaut)
        : TImprimantesEssai(
              std::make_unique<TListeImprimantesMemoire>(std::move(AImprimantes), AParDefaut)) {}
    ~TImprimantesEssai() { DefinirListeImprimantes(nullptr); }
    TImprimantesEssai(const TImprimantesEssai&) = delete;
    TImprimantesEssai& operator=(const TImprimantesEssai&) = delete;

    // Borrowed: ownership went to DefinirListeImprimantes. It lets a test reach the list while it
    // is installed.
    IListeImprimantes* Liste;
};

inline TImprimante ImprimanteEssai(const char* ANom, int APpiX, int APpiY) {
    TImprimante imprimante;
    imprimante.Nom = Utf8VersUtf16(ANom);
    imprimante.Resolution = {APpiX, APpiY};
    return imprimante;
}

struct TBoite {
    std::string Titre;
    std::string Texte;
    TypeMessageSimple Type;
    friend bool operator==(const TBoite&, const TBoite&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison of boxes prints their
// fields rather than raw bytes.
inline void PrintTo(const TBoite& B, std::ostream* AFlux) {
    *AFlux << "{" << B.Titre << " | " << B.Texte << " | " << int(B.Type) << "}";
}

class TBoitesImpression : public Implements<TObjetInterfacable, IGestionMessageSimple> {
public:
    int AfficherMessage(bool, const String& AMessage, const String& ATitre, TypeMessageSimple AType,
                        TypeBoutonsMessageSimple, TControl*, bool, bool, std::uint8_t,
                        std::uint8_t) override {
        Boites.push_back({Utf16VersUtf8(ATitre), Utf16VersUtf8(AMessage), AType});
        return Reponse;
    }
    int AfficherMessageAvecDelai(const String& AMessage, const String& ATitre, int,
                                 TypeMessageSimple AType, TypeBoutonsMessageSimple, bool,
                                 std::uint8_t, std::uint8_t) override {
        Boites.push_back({Utf16VersUtf8(ATitre), Utf16VersUtf8(AMessage), AType});
        // Unlike AfficherMessage, this variant does not read Reponse, so changing that field has
        // no effect on boxes with a delay.
        return kResultatOk;
    }
    int GetIdentifiant() override { return 1; }

    std::vector<TBoite> Boites;
    // The answer every box gets.
    int Reponse = kResultatOk;
};

// Registers a TBoitesImpression as the process's handler while it lives.
class TBoitesInscrites {
public:
    TBoitesInscrites()
        : Boites(Creer<TBoitesImpression>()),
          FPile(Creer<TPileGestionMessageSimple>(Boites.get())) {
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IPileGestionMessageSimple::IID}, static_cast<IPileGestionMessageSimple*>(FPile.get()));
    }
    ~TBoitesInscrites() {
        // Runs before the members are released, so the dictionary drops its entry while FPile
        // still holds the object.
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    }
    TBoitesInscrites(const TBoitesInscrites&) = delete;
    TBoitesInscrites& operator=(const TBoitesInscrites&) = delete;

    // Must stay declared before FPile: members are initialised in declaration order, and FPile is
    // built from Boites.get().
    RefPtr<TBoitesImpression> Boites;

private:
    RefPtr<TPileGestionMessageSimple> FPile;
};

}  // namespace vx::tests
