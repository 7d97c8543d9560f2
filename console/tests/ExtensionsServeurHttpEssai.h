#pragma once
// What the tests of the web server's publication and security extensions
// share: the simple messages noted with their titles (the tests' usual
// handler keeps only the texts), and extensions that count their readings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/serveurhttp/publication/GestionASPublicationServeurHttp.h"
#include "console/serveurhttp/securite/GestionASSecuriteHttp.h"
#include "foundation/text/Utf.h"
#include "ui/controls/messages/I_MessageSimple.h"

namespace vx::tests {

// One message as it would have been shown.
struct MessageVu {
    std::string Texte;
    std::string Titre;
    TypeMessageSimple Type;
    bool operator==(const MessageVu&) const = default;
};

inline void PrintTo(const MessageVu& AMessage, std::ostream* AFlux) {
    *AFlux << "{" << AMessage.Texte << " | " << AMessage.Titre << " | "
           << static_cast<int>(AMessage.Type) << "}";
}

class TMessagesTitres : public Implements<TObjetInterfacable, IGestionMessageSimple> {
public:
    int AfficherMessage(bool, const String& AMessage, const String& ATitre, TypeMessageSimple AType,
                        TypeBoutonsMessageSimple, TControl*, bool, bool, std::uint8_t,
                        std::uint8_t) override {
        Vus.push_back({Utf16VersUtf8(AMessage), Utf16VersUtf8(ATitre), AType});
        return kResultatOk;
    }
    int AfficherMessageAvecDelai(const String& AMessage, const String& ATitre, int,
                                 TypeMessageSimple AType, TypeBoutonsMessageSimple, bool,
                                 std::uint8_t, std::uint8_t) override {
        Vus.push_back({Utf16VersUtf8(AMessage), Utf16VersUtf8(ATitre), AType});
        return kResultatOk;
    }
    int GetIdentifiant() override { return 2; }

    std::vector<MessageVu> Vus;
};

// Puts a TMessagesTitres on top of the registered handlers (the tests'
// fixture registers the stack) for its lifetime.
class TMessagesTitresEmpiles {
public:
    TMessagesTitresEmpiles()
        : FPile(Supports<IPileGestionMessageSimple>(
              I_MessageSimple::GetGestionnaireMessageSimple())) {
        if (FPile) FPile->Empiler(Messages.get());
    }
    ~TMessagesTitresEmpiles() {
        if (FPile) FPile->Depiler();
    }
    TMessagesTitresEmpiles(const TMessagesTitresEmpiles&) = delete;
    TMessagesTitresEmpiles& operator=(const TMessagesTitresEmpiles&) = delete;

    // False when no stack was registered: nothing would be noted.
    bool Empile() const { return FPile != nullptr; }
    const std::vector<MessageVu>& Vus() const { return Messages->Vus; }
    void Oublier() { Messages->Vus.clear(); }

    const RefPtr<TMessagesTitres> Messages = Creer<TMessagesTitres>();

private:
    RefPtr<IPileGestionMessageSimple> FPile;
};

// A derived publication extension (as the web server's own is) that counts
// its readings.
class TPublicationComptee : public TGestionASPublicationServeurHttp {
public:
    using TGestionASPublicationServeurHttp::TGestionASPublicationServeurHttp;
    void Actualiser() override {
        ++Lectures;
        TGestionASPublicationServeurHttp::Actualiser();
    }
    int Lectures = 0;
};

class TSecuriteComptee : public TGestionASSecuriteHttp {
public:
    using TGestionASSecuriteHttp::TGestionASSecuriteHttp;
    void Actualiser() override {
        ++Lectures;
        TGestionASSecuriteHttp::Actualiser();
    }
    int Lectures = 0;
};

}  // namespace vx::tests
