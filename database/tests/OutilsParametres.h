/*
 * Lets a test follow one parameter change from setter to publication. A setter prepares the
 * modification, assigns, then publishes an operation number with the named new value; the
 * persistence turns each published parameter into a line of text that a test can compare.
 */
#pragma once
// A group of base parameters for the tests (a size and a flag), the
// persistence that notes what it is asked to publish, and a publisher that
// never suspends its events.

#include <string>
#include <vector>

#include "database/parametres/ParametresBase.h"
#include "database/parametres/PublisherParametresBase.h"
#include "foundation/text/Utf.h"
#include "serialisation/parametres/Parametres.h"

namespace vx::tests {

class TParametresEssai : public TParametresBase {
public:
    std::int32_t Taille = 8;
    bool Actif = false;
    // How many times the state was saved for a rollback.
    int Sauvegardes = 0;

    void SetTaille(std::int32_t AValeur) {
        // Setting the current value again neither prepares nor publishes anything.
        if (AValeur == Taille) return;
        // Must precede the assignment, while the old value is still there to be saved.
        PreparerModification();
        Taille = AValeur;
        if (!SansPublication())
            PublierModification(1, {TParametreInteger::Creer(AValeur, u"ATaille")});
    }
    void SetActif(bool AValeur) {
        if (AValeur == Actif) return;
        PreparerModification();
        Actif = AValeur;
        // Operation 2 stands for Actif, as 1 does for Taille; with publication off, the value
        // still changes.
        if (!SansPublication())
            PublierModification(2, {TParametreBooleen::Creer(AValeur, u"AActif")});
    }

    void SerialiserEtat(IFormatter* AFormateur) override {
        AFormateur->WriteInteger(Taille);
        AFormateur->WriteBoolean(Actif);
    }
    // Reads in the order SerialiserEtat writes: the integer, then the flag.
    void DeserialiserEtat(IFormatter* AFormateur) override {
        Taille = AFormateur->ReadInteger();
        Actif = AFormateur->ReadBoolean();
    }
    void EcrireRollback(IFormatter* AFormateur) override {
        ++Sauvegardes;
        TParametresBase::EcrireRollback(AFormateur);
    }
    void AppliquerModification(std::int32_t, const TDictionnaireParametres&) override {}

protected:
    // Protected, so outside code can neither delete an instance directly nor put one on the stack.
    ~TParametresEssai() override = default;
};

class TPersistanceParametresEssai
    : public Implements<TObjetInterfacable, IPersistanceParametresBase> {
public:
    TPersistanceParametresEssai() : Implements(true) {}

    void PublierModification(std::int32_t AOperation, const TParametresModification& AParametres,
                             bool) override {
        // One line per parameter: operation 1 with ATaille gives "1 ATaille". The value is not
        // noted, and an empty list adds nothing.
        for (const auto& p : AParametres)
            Publications.push_back(std::to_string(AOperation) + " " + Utf16VersUtf8(p->GetNom()));
    }
    bool SansPublication() override { return NePasPublier; }
    std::int32_t GetGenreBase() override { return 0; }
    String GetNomFichier() override { return {}; }
    bool EstChargee() override { return true; }

    bool NePasPublier = false;
    std::vector<std::string> Publications;
};

class TPublisherParametresEssai : public TPublisherParametresBase {
public:
    bool EvenementsSuspendus() override { return false; }
};

}  // namespace vx::tests
