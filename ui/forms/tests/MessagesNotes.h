#pragma once
// A simple-message handler for the tests of the forms: it shows no box,
// notes each message's text and type, and answers Reponse (kResultatOk
// unless the test says otherwise). TMessagesNotesInscrits registers one as
// the process's handler for its lifetime:
//
//   tests::TMessagesNotesInscrits Messages;   // a fixture member
//   ...
//   EXPECT_EQ(Messages->Textes, (std::vector<std::string>{"Enregistré"}));

#include <functional>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/messages/PileGestionMessageSimple.h"

namespace vx::tests {

class TMessagesNotes : public Implements<TObjetInterfacable, IGestionMessageSimple> {
public:
    int AfficherMessage(bool, const String& AMessage, const String& ATitre, TypeMessageSimple AType,
                        TypeBoutonsMessageSimple, TControl*, bool, bool, std::uint8_t,
                        std::uint8_t) override {
        Noter(AMessage, AType);
        Titres.push_back(Utf16VersUtf8(ATitre));
        if (PendantQuestion) PendantQuestion();
        return Reponse;
    }
    int AfficherMessageAvecDelai(const String& AMessage, const String& ATitre, int ADelai,
                                 TypeMessageSimple AType, TypeBoutonsMessageSimple ABoutons,
                                 bool ALiberer, std::uint8_t AEmpilage,
                                 std::uint8_t AOptions) override {
        Noter(AMessage, AType);
        AvecDelai.push_back(
            {Utf16VersUtf8(ATitre), ADelai, AType, ABoutons, ALiberer, AEmpilage, AOptions});
        if (PendantMessageAvecDelai) PendantMessageAvecDelai();
        return Reponse;
    }
    int GetIdentifiant() override { return 1; }

    // What a self-closing box was asked besides its text.
    struct MessageAvecDelai {
        std::string Titre;
        int Delai;
        TypeMessageSimple Type;
        TypeBoutonsMessageSimple Boutons;
        bool Liberer;
        std::uint8_t Empilage;
        std::uint8_t Options;
    };

    std::vector<std::string> Textes;
    std::vector<MessageAvecDelai> AvecDelai;
    std::vector<TypeMessageSimple> Types;
    // The titles of the boxes (not of the self-closing ones).
    std::vector<std::string> Titres;
    int Reponse = kResultatOk;
    // Run while a box would be shown (what the question sees).
    std::function<void()> PendantQuestion;
    // Run while a self-closing box would be shown.
    std::function<void()> PendantMessageAvecDelai;

private:
    void Noter(const String& AMessage, TypeMessageSimple AType) {
        Textes.push_back(Utf16VersUtf8(AMessage));
        Types.push_back(AType);
    }
};

class TMessagesNotesInscrits {
public:
    TMessagesNotesInscrits()
        : Messages(Creer<TMessagesNotes>()),
          FPile(Creer<TPileGestionMessageSimple>(Messages.get())) {
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IPileGestionMessageSimple::IID}, static_cast<IPileGestionMessageSimple*>(FPile.get()));
    }
    ~TMessagesNotesInscrits() {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    }
    TMessagesNotesInscrits(const TMessagesNotesInscrits&) = delete;
    TMessagesNotesInscrits& operator=(const TMessagesNotesInscrits&) = delete;

    TMessagesNotes* operator->() const { return Messages.get(); }

    const RefPtr<TMessagesNotes> Messages;

private:
    const RefPtr<TPileGestionMessageSimple> FPile;
};

}  // namespace vx::tests
